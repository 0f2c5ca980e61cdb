#pragma once
// The MIDI output whose first open starts as early as the program does, on a thread of its
// own. Opening loads the soundfont and waits for the sound server, which a frozen server
// makes last seconds; meanwhile the splash is on screen and the window is built. The
// editor's start-up then asks for the open as always and finds it done (or waits for its
// end), so the sound-device message still comes before the main window.

#include "core/ports.h"

#include <QObject>
#include <future>
#include <memory>

namespace tw::gui {

class EarlyMidiOut final : public QObject, public MidiOutPort {
    Q_OBJECT
public:
    explicit EarlyMidiOut(std::unique_ptr<MidiOutPort> output);
    //! Waits for an open still running: the output must not go while it opens.
    ~EarlyMidiOut() override;

    //! Starts the first open on a thread of its own; `firstOpenEnded` follows on this
    //! object's thread when it has ended, whatever its result.
    void startOpening();

    //! The first call gives the started open's result, waiting for it if it still runs;
    //! any other opens the output here and now.
    std::expected<void, OutputFailure> open() override;
    void shortMessage(std::uint32_t message) override { output_->shortMessage(message); }
    void close() override { output_->close(); }
    void setMelodyPlaying(bool playing) override { output_->setMelodyPlaying(playing); }

signals:
    void firstOpenEnded();

private:
    std::unique_ptr<MidiOutPort> output_;
    std::future<std::expected<void, OutputFailure>> first_;
};

} // namespace tw::gui
