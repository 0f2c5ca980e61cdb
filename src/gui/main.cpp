// Tunewright: the start of the desktop editor. A second instance is refused
// before any window exists; then the splash comes and the window loads behind it.

#include "core/message_catalogue.h"
#include "gui/application_identity.h"
#include "gui/art/artwork.h"
#include "gui/message_boxes.h"
#include "gui/single_instance.h"
#include "gui/start_up.h"
#include "sound/fluidsynth_midi_out.h"

#include <QApplication>
#include <QTimer>

namespace {
//! Well after the splash has been painted, well before it goes.
constexpr int kPrepareBackgroundMs = 300;
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tw::gui::setUpApplication(app);

    tw::gui::SingleInstance instance;
    if (!instance.acquire()) {
        tw::gui::MessageBoxes().show({tw::msg::kAlreadyRunning});
        return 0;
    }

    tw::gui::StartUp start(std::make_unique<tw::FluidSynthMidiOut>());
    // The background picture is the costliest to draw; it is drawn while the
    // splash is on screen, so the main window appears at once when it is due.
    QTimer::singleShot(kPrepareBackgroundMs, [] { tw::art::background(); });
    return QApplication::exec();
}
