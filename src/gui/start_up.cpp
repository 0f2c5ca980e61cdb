#include "gui/start_up.h"

#include "gui/early_midi_out.h"
#include "gui/splash_window.h"

#include <QTimer>

namespace tw::gui {

StartUp::StartUp(std::unique_ptr<MidiOutPort> output, MainWindow::Services services)
{
    auto early = std::make_unique<EarlyMidiOut>(std::move(output));
    EarlyMidiOut& opening = *early;
    // Connected before the open starts: building the window may let events through, and
    // the end of a quick open must not pass unheard.
    QObject::connect(&opening, &EarlyMidiOut::firstOpenEnded, &opening, [this] {
        openEnded_ = true;
        loadWhenReady();
    });
    opening.startOpening();
    services.midi = std::move(early);

    window_ = std::make_unique<MainWindow>(std::move(services));
    splash_ = std::make_unique<SplashWindow>(*window_);
    splash_->awaitLoading();
    splash_->show();
    // From the event loop, never inside this constructor: the load may show a message box.
    QTimer::singleShot(0, window_.get(), [this] { loadWhenReady(); });
}

void StartUp::loadWhenReady()
{
    if (!openEnded_ || !splash_ || loaded_)
        return;
    loaded_ = true;
    window_->load();
    splash_->mainWindowLoaded();
}

// The splash goes before the window it would show.
StartUp::~StartUp() { splash_.reset(); }

} // namespace tw::gui
