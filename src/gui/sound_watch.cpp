#include "gui/sound_watch.h"

#include "core/editor/session.h"
#include "core/message_catalogue.h"
#include "gui/start_up.h"

namespace tw::gui {

SoundWatch::SoundWatch(FluidSynthMidiOut& output, StartUp& start) : start_(start), keeper_(output)
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { check(); });
    timer_.start(kInterval);
}

void SoundWatch::check()
{
    // Until the load the start-up's own open runs, and its message tells what went wrong.
    if (!start_.loaded())
        return;
    MainWindow& window = start_.window();
    switch (keeper_.check()) {
    case OutputKeeper::Change::None:
        return;
    case OutputKeeper::Change::Lost:
        // Without sound since the start, the start-up's message has told so already.
        if (window.session().voice.MidiReady())
            window.noteOver(msg::soundLost());
        return;
    case OutputKeeper::Change::Back:
        window.session().midiOutputReturned();
        window.noteOver(msg::kSoundBack);
        return;
    }
}

} // namespace tw::gui
