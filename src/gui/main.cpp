// Tunewright: the start of the desktop editor. --help and --version are answered
// before anything needs a display. A second instance is refused before any window
// exists, handing the running one the file this start was given, if any; then the
// splash comes and the window loads behind it. The file given opens once the
// window is shown.

#include "gui/application_identity.h"
#include "gui/art/artwork.h"
#include "gui/instance_channel.h"
#include "gui/main_window.h"
#include "gui/second_start.h"
#include "gui/single_instance.h"
#include "gui/sound_watch.h"
#include "gui/start_options.h"
#include "gui/start_up.h"
#include "sound/fluidsynth_midi_out.h"
#include "sound/library_log.h"
#include "sound/rtmidi_input.h"

#include <QApplication>
#include <QTimer>

namespace {
//! Well after the splash has been painted, well before it goes.
constexpr int kPrepareBackgroundMs = 300;
} // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> answered = tw::gui::answerWithoutWindow(argc, argv))
        return *answered;
    QApplication app(argc, argv);
    tw::gui::setUpApplication(app, tw::gui::startLanguage(QApplication::arguments().sliced(1)));

    const std::optional<tw::gui::StartOptions> options = tw::gui::startOptions(app);
    if (!options)
        return tw::gui::kUsageStatus;
    tw::librarylog::show(options->verbose);
    const std::optional<QString>& file = options->file;

    tw::gui::SingleInstance instance;
    if (!instance.acquire())
        return int(tw::gui::runSecondStart(instance.channelPath(), file));

    tw::gui::MainWindow::Services services;
    services.midiIn = std::make_unique<tw::RtMidiInput>();
    auto output = std::make_unique<tw::FluidSynthMidiOut>();
    tw::FluidSynthMidiOut& synthesizer = *output;
    tw::gui::StartUp start(std::move(output), std::move(services));
    const tw::gui::SoundWatch watch(synthesizer, start);
    tw::gui::MainWindow& window = start.window();
    if (file)
        window.openWhenShown(*file);
    // A file a second start hands over waits, as the start's own does, until the window is
    // shown, which is after it has loaded.
    tw::gui::InstanceChannel channel(instance.channelPath(), [&window](const tw::gui::SecondStart& second) {
        return window.answerSecondStart(second.file);
    });
    // Without its door the editor still runs; a second start then only says that it does.
    channel.listen();
    // The background picture is the costliest to draw; it is drawn while the
    // splash is on screen, so the main window appears at once when it is due.
    QTimer::singleShot(kPrepareBackgroundMs, [] { tw::art::background(); });
    return QApplication::exec();
}
