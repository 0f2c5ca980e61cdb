#include "start_up_bench.h"

#include "sound/fluidsynth_midi_out.h"
#include "gui/application_identity.h"
#include "gui/art/artwork.h"
#include "gui/main_window.h"
#include "gui/single_instance.h"
#include "gui/splash_window.h"
#include "gui/start_up.h"
#include "report.h"
#include "unattended_messages.h"
#include "statistics.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdio>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tw::bench {
namespace {

constexpr int kRuns = 5;
constexpr int kProcessTimeoutMs = 30000;

//! The moments the measured process notes, in order; the start of the process
//! is noted by the one that starts it.
constexpr std::array<const char*, 4> kSteps{"process start to main()", "QApplication and icon",
                                            "splash shown and painted", "main window loaded: MIDI, reset"};
//! The step at which the splash is on screen.
constexpr std::size_t kSplashStep = 2;

std::int64_t steadyNs(SteadyClock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

struct StartUp {
    std::array<double, kSteps.size()> stepMs{}; //!< each step's own time
    double splashMs = 0;                        //!< from the process start
    double loadedMs = 0;
    double soundfontMs = 0;
    QString midi; //!< "open", or why the output did not open
};

//! One start-up in a process of its own; `pulseServer`, when given, is the sound server it is pointed at.
std::optional<StartUp> runOnce(QString& failure, const QString& pulseServer = {})
{
    QProcess process;
    if (!pulseServer.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_SERVER"), pulseServer);
        process.setProcessEnvironment(environment);
    }
    const std::int64_t started = steadyNs(SteadyClock::now());
    process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kStartUpArgument)});
    if (!process.waitForFinished(kProcessTimeoutMs) || process.exitCode() != 0) {
        failure = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        if (failure.isEmpty())
            failure = QStringLiteral("the start-up process failed: %1").arg(process.errorString());
        return std::nullopt;
    }
    // One steady-clock time in ns per step, the soundfont load in us, the MIDI state.
    const QStringList fields = QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(u' ');
    if (fields.size() < qsizetype(kSteps.size()) + 2) {
        failure = QStringLiteral("the start-up process did not report its steps");
        return std::nullopt;
    }
    StartUp result;
    std::int64_t previous = started;
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        const std::int64_t at = fields[qsizetype(i)].toLongLong();
        result.stepMs[i] = double(at - previous) / 1e6;
        previous = at;
        if (i == kSplashStep)
            result.splashMs = double(at - started) / 1e6;
    }
    result.loadedMs = double(previous - started) / 1e6;
    result.soundfontMs = fields[qsizetype(kSteps.size())].toDouble() / 1000;
    result.midi = fields.mid(qsizetype(kSteps.size()) + 1).join(u' ');
    return result;
}

//! A socket that takes connections and never answers, as a frozen sound server does, for
//! as long as the object lives.
class FrozenServer {
public:
    explicit FrozenServer(const QString& path) : socket_(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::copy(name.begin(), name.end(), address.sun_path);
        listening_ = socket_ >= 0
            && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && ::listen(socket_, 8) == 0;
    }
    ~FrozenServer()
    {
        if (socket_ >= 0)
            ::close(socket_);
    }
    FrozenServer(const FrozenServer&) = delete;
    FrozenServer& operator=(const FrozenServer&) = delete;
    bool listening() const { return listening_; }

private:
    int socket_;
    bool listening_ = false;
};

//! The start-up against a sound server that never answers: the splash must not wait for it,
//! and the window comes once the output's bound has passed.
void benchFrozenServerStartUp()
{
    QTemporaryDir folder;
    const QString socket = folder.filePath(QStringLiteral("pulse.sock"));
    const FrozenServer frozen(socket);
    if (!frozen.listening()) {
        printNote("frozen sound server skipped: no socket to listen at");
        return;
    }
    QString failure;
    const auto run = runOnce(failure, QStringLiteral("unix:") + socket);
    if (!run) {
        printNote("frozen sound server skipped: " + failure.toStdString());
        return;
    }
    printTarget("start-up to splash, sound server frozen", format("%.0f ms", run->splashMs), "< 1000 ms",
                run->splashMs < 1000);
    printFigure("start-up to main window loaded, frozen", format("%.0f ms", run->loadedMs));
}

} // namespace

int startUpAndReport(int argc, char* argv[])
{
    std::array<std::int64_t, kSteps.size()> at{};
    std::size_t step = 0;
    const auto note = [&] { at[step++] = steadyNs(SteadyClock::now()); };
    note();

    // The steps of the editor's own start.
    QApplication app(argc, argv);
    gui::setUpApplication(app, desktopLanguage());
    note();

    gui::SingleInstance instance;
    if (!instance.acquire()) {
        std::fprintf(stderr, "Tunewright is running already; its start-up cannot be measured now\n");
        return 1;
    }
    auto midi = std::make_unique<FluidSynthMidiOut>();
    const FluidSynthMidiOut& synthesizer = *midi;
    gui::MainWindow::Services services;
    services.messages = std::make_unique<UnattendedMessages>();
    gui::StartUp start(std::move(midi), std::move(services));
    gui::SplashWindow& splash = start.splash();
    while (!splash.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    splash.repaint();
    note();
    // The output opens behind the splash; the window loads when it has.
    while (!start.loaded())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    note();

    for (std::int64_t time : at)
        std::printf("%lld ", static_cast<long long>(time));
    const QString state = !synthesizer.soundfont().isEmpty() ? QStringLiteral("open")
                                                             : synthesizer.lastError();
    std::printf("%lld %s\n", static_cast<long long>(synthesizer.soundfontLoadTime().count()),
                state.toUtf8().constData());
    return 0;
}

void benchStartUp()
{
    printHeading(format(
        "Start-up: process start to splash on screen and to main window loaded (median of %d)", kRuns));
    std::vector<StartUp> runs;
    for (int run = 0; run < kRuns; ++run) {
        QString failure;
        const auto result = runOnce(failure);
        if (!result) {
            printNote("skipped: " + failure.toStdString());
            return;
        }
        runs.push_back(*result);
    }
    const auto medianOf = [&](auto figure) {
        std::vector<double> values;
        for (const StartUp& run : runs)
            values.push_back(figure(run));
        return median(values);
    };
    const double splashMs = medianOf([](const StartUp& run) { return run.splashMs; });
    printTarget("start-up to splash on screen", format("%.0f ms", splashMs), "< 300 ms", splashMs < 300);
    printFigure("start-up to main window loaded",
                format("%.0f ms", medianOf([](const StartUp& run) { return run.loadedMs; })));
    for (std::size_t i = 0; i < kSteps.size(); ++i)
        printFigure(std::string("  ") + kSteps[i],
                    format("%.0f ms", medianOf([i](const StartUp& run) { return run.stepMs[i]; })));
    printFigure("soundfont load within it",
                format("%.1f ms", medianOf([](const StartUp& run) { return run.soundfontMs; })));
    if (runs.back().midi != QStringLiteral("open"))
        printNote("the MIDI output did not open: " + runs.back().midi.toStdString());
    benchFrozenServerStartUp();
}

} // namespace tw::bench
