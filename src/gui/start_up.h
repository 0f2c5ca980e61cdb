#pragma once
// The editor's start once it is the only instance: the MIDI output starts opening on a
// thread of its own, the splash comes, and the main window is built and loaded hidden
// behind it. The load runs when the open has ended, so a sound server that does not
// answer holds neither the splash nor its painting; the sound-device message, when there
// is one, still comes before the main window. Two seconds after the splash came, or once
// the load has ended if that is later, the main window is shown and the splash closes.

#include "gui/main_window.h"

#include <memory>

namespace tw::gui {

class EarlyMidiOut;
class SplashWindow;

class StartUp {
public:
    //! Starts: `output` opens, the splash shows. `services.midi` is replaced by `output`.
    StartUp(std::unique_ptr<MidiOutPort> output, MainWindow::Services services = {});
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    MainWindow& window() { return *window_; }
    SplashWindow& splash() { return *splash_; }
    //! Whether the window has been loaded (the output's open has ended).
    bool loaded() const { return loaded_; }

private:
    //! Loads the window once the open has ended and the splash is up, once.
    void loadWhenReady();

    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<SplashWindow> splash_;
    bool openEnded_ = false;
    bool loaded_ = false;
};

} // namespace tw::gui
