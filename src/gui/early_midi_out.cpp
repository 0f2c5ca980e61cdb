#include "gui/early_midi_out.h"

namespace tw::gui {

EarlyMidiOut::EarlyMidiOut(std::unique_ptr<MidiOutPort> output) : output_(std::move(output)) {}

EarlyMidiOut::~EarlyMidiOut()
{
    if (first_.valid())
        first_.wait();
}

void EarlyMidiOut::startOpening()
{
    first_ = std::async(std::launch::async, [this] {
        auto opened = output_->open();
        // Posted before the result is ready, so the destructor's wait covers it.
        QMetaObject::invokeMethod(this, &EarlyMidiOut::firstOpenEnded, Qt::QueuedConnection);
        return opened;
    });
}

std::expected<void, OutputFailure> EarlyMidiOut::open()
{
    if (first_.valid())
        return first_.get();
    return output_->open();
}

} // namespace tw::gui
