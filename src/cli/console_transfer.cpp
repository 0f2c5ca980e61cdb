/*
 * Plays the transfer WAV through the wave player and draws a sending bar while it sounds. The
 * file's length is read first to scale the bar. The player runs on a worker thread and stores the
 * heard time in an atomic, which a 100 ms timer in a local event loop reads to redraw. The loop
 * quits when the thread ends, and a failure is printed and its server fault returned.
 */
#include "cli/console_transfer.h"

#include "cli/console.h"
#include "codecs/transfer/playable_wave.h"
#include "core/transfer/temp_wave_file.h"

#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>

namespace tw::cli {
namespace {

using std::chrono::milliseconds;

constexpr int kBarWidth = 30;
constexpr int kPlainSteps = 10;
constexpr milliseconds kRedrawInterval{100};

//! How long the file sounds; zero when it cannot be read (the player then says why).
milliseconds soundLength(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return milliseconds::zero();
    const auto wave = readPlayableWave(file);
    if (!wave)
        return milliseconds::zero();
    // The length in milliseconds is the sample count times 1000 over the rate, so 88200 samples at
    // 44100 Hz give 2000 ms.
    return milliseconds(qint64(wave->samples.size()) * 1000 / wave->sampleRate);
}

} // namespace

ConsoleTransfer::ConsoleTransfer(std::unique_ptr<WavePlayerPort> player) : player_(std::move(player)) {}

std::optional<QString> ConsoleTransfer::tempFolder() const { return transferFolder(); }

std::expected<void, std::optional<ServerFault>> ConsoleTransfer::playWave(const QString& path)
{
    const milliseconds total = soundLength(path);
    // The bar shows what the sound server says it has played, never the clock: a
    // server that stops playing stops the bar.
    std::atomic<qint64> heardMs = 0;
    std::expected<void, PlayFailure> played;
    QEventLoop loop;
    // The play call blocks, so it runs off this thread while this thread's event loop keeps firing
    // the redraw timer.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        played = player_->play(path, [&](const PlayProgress& progress) { heardMs = progress.heard.count(); });
    }));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer redraw;
    QObject::connect(&redraw, &QTimer::timeout, &loop,
                     [&] { showProgress(milliseconds(heardMs.load()), total); });
    showProgress(milliseconds::zero(), total);
    redraw.start(kRedrawInterval);
    worker->start();
    loop.exec();
    // Waiting ensures the thread has ended before `played` is read and the QThread destroyed.
    worker->wait();
    // Only a finished play fills the bar, and a failed one stays where the server stopped.
    if (played)
        showProgress(total, total);
    line_.finish();
    if (!played) {
        printMessage(QStringLiteral("the transfer signal was not played: ") + played.error().reason);
        return std::unexpected(played.error().fault);
    }
    return {};
}

void ConsoleTransfer::showProgress(milliseconds heard, milliseconds total)
{
    const milliseconds done = std::min(heard, total);
    // `heard` is clamped to `total`: 1500 of 6000 ms gives 25%, and a zero total shows 0%.
    const int percent = total.count() > 0 ? int(done * 100 / total) : 0;
    // Off a terminal, a line is written only when the percent enters a new tenth, since 25% is
    // step 2.
    if (!line_.onTerminal()) {
        const int step = percent * kPlainSteps / 100;
        if (step == plainStep_)
            return;
        plainStep_ = step;
    }
    // With 30 cells, 25% fills 7 with '#' and 23 with '-'.
    const int filled = percent * kBarWidth / 100;
    line_.show(QStringLiteral("sending [%1%2] %3%  %4 left")
                   .arg(QString(filled, u'#'), QString(kBarWidth - filled, u'-'))
                   .arg(percent, 3)
                   .arg(minutesSeconds(total - done)));
}

} // namespace tw::cli
