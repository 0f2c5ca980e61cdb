#pragma once
// The window's watch over its MIDI output: a sound server that stalls or goes away while
// the editor runs is told in a short note over the keyboard, and when it answers again,
// or another takes its place, the output opens again by itself and the note says so. An
// editor that started without sound gets it then: the keys sound and Play is offered
// again. Nothing of the document changes, and no box takes the focus.

#include "sound/output_keeper.h"

#include <QTimer>

namespace tw::gui {

class StartUp;

class SoundWatch {
public:
    //! How often the output is looked at.
    static constexpr std::chrono::milliseconds kInterval{250};

    //! Watches `output`, the one `start` opened, once the window has loaded.
    SoundWatch(FluidSynthMidiOut& output, StartUp& start);

private:
    void check();

    StartUp& start_;
    OutputKeeper keeper_;
    QTimer timer_;
};

} // namespace tw::gui
