/*
 * Starts a private PulseAudio server through the pulse-test-server script and records its sink's
 * monitor with parec. The constructor calls start(), which takes the server's address from the
 * script's output, and only then points PULSE_SERVER at it. stop() and startAgain() reuse the same
 * temporary folder, and freeze() signals the process whose id pid() reads from that folder.
 * MonitorRecorder's worker thread adds bytes and arrival times under the mutex. start() waits on a
 * promise that the thread fulfils at its first bytes, and stop() joins the thread before it
 * converts the bytes.
 */
#include "support/private_pulse.h"

#include <QFile>
#include <QProcess>
#include <QtEndian>
#include <algorithm>

#include <signal.h>

namespace tw::test {
namespace {

// Used for both the script and pactl, so a hung child counts as a failure instead of blocking the
// test.
constexpr auto kScriptTimeoutMs = 15000;

QString script() { return QStringLiteral(TUNEWRIGHT_SOURCE_DIR "/tools/pulse-test-server"); }

} // namespace

PrivatePulseServer::PrivatePulseServer()
{
    if (!dir_.isValid()) {
        whyNot_ = QStringLiteral("no temporary folder for the private sound server");
        return;
    }
    if (!start())
        return;
    // Saved before it is overwritten, so the destructor can restore it, or unset it when it was
    // not set.
    if (qEnvironmentVariableIsSet("PULSE_SERVER"))
        previousServer_ = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", server_);
}

bool PrivatePulseServer::start()
{
    QProcess starting;
    starting.start(script(), {QStringLiteral("start"), dir_.path()});
    if (!starting.waitForFinished(kScriptTimeoutMs) || starting.exitStatus() != QProcess::NormalExit
        || starting.exitCode() != 0) {
        // The script's standard error is used when it said anything; otherwise QProcess's own
        // error string, for instance when the script could not be run at all.
        const QString said = QString::fromLocal8Bit(starting.readAllStandardError()).trimmed();
        whyNot_ = said.isEmpty()
            ? QStringLiteral("pulse-test-server did not start: %1").arg(starting.errorString())
            : said;
        return false;
    }
    running_ = true;
    const QByteArray line = starting.readAllStandardOutput().trimmed();
    // Keeps what follows the first '=', so "name=address" gives "address"; a line without '='
    // makes indexOf return -1 and keeps the whole line.
    server_ = line.mid(line.indexOf('=') + 1);
    return true;
}

bool PrivatePulseServer::startAgain()
{
    stop();
    return start();
}

void PrivatePulseServer::freeze(bool frozen)
{
    // pid() is 0 when the server is not running or its pid file cannot be read, so no signal is
    // sent then.
    if (const qint64 process = pid())
        ::kill(pid_t(process), frozen ? SIGSTOP : SIGCONT);
}

PrivatePulseServer::~PrivatePulseServer()
{
    stop();
    if (previousServer_)
        qputenv("PULSE_SERVER", *previousServer_);
    else
        qunsetenv("PULSE_SERVER");
}

void PrivatePulseServer::stop()
{
    if (!running_)
        return;
    // A frozen server would take its TERM only when it ran again.
    freeze(false);
    // Cleared after freeze(false), which still needs pid() to see the server running; afterwards a
    // second stop() returns at once.
    running_ = false;
    QProcess::execute(script(), {QStringLiteral("stop"), dir_.path()});
}

qint64 PrivatePulseServer::pid() const
{
    if (!running_)
        return 0;
    QFile file(dir_.filePath(QStringLiteral("pulseaudio.pid")));
    // An unreadable or unparsable pid file gives 0.
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

std::optional<QString> PrivatePulseServer::pactl(const QStringList& arguments) const
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), arguments);
    if (!pactl.waitForFinished(kScriptTimeoutMs) || pactl.exitStatus() != QProcess::NormalExit
        || pactl.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(pactl.readAllStandardOutput());
}

MonitorRecorder::~MonitorRecorder() { stop(); }

bool MonitorRecorder::start()
{
    std::promise<bool> started;
    std::future<bool> firstBytes = started.get_future();
    thread_ = std::thread(&MonitorRecorder::run, this, std::move(started));
    // On a timeout or a false result, stop() sets stopping_ and joins the thread, so no recorder
    // outlives a failed start.
    if (firstBytes.wait_for(std::chrono::seconds(3)) == std::future_status::ready && firstBytes.get())
        return true;
    stop();
    return false;
}

void MonitorRecorder::run(std::promise<bool> started)
{
    QProcess parec;
    parec.start(QStringLiteral("parec"),
                {QStringLiteral("-d"), QStringLiteral("test_sink.monitor"),
                 QStringLiteral("--latency-msec=10"), QStringLiteral("--format=s16le"),
                 QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--channels=1"),
                 QStringLiteral("--raw")});
    bool promised = false;
    if (parec.waitForStarted()) {
        while (!stopping_) {
            // The 20 ms poll lets the loop notice stopping_ even when parec sends nothing.
            if (!parec.waitForReadyRead(20)) {
                if (parec.state() != QProcess::Running)
                    break;
                continue;
            }
            const QByteArray piece = parec.readAllStandardOutput();
            const auto arrived = SteadyClock::now();
            std::lock_guard lock(mutex_);
            bytes_ += piece;
            // The whole samples recorded so far, at two bytes each: 960 bytes in all are noted as
            // 480.
            arrivals_.emplace_back(std::size_t(bytes_.size() / 2), arrived);
            if (!promised && !piece.isEmpty()) {
                started.set_value(true);
                promised = true;
            }
        }
        parec.terminate();
        if (!parec.waitForFinished(2000))
            parec.kill();
        parec.waitForFinished(2000);
    }
    // Also reached when parec never started or ended before any bytes came, so start() learns of
    // it before its 3 s pass.
    if (!promised)
        started.set_value(false);
}

std::vector<float> MonitorRecorder::stop()
{
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
    std::lock_guard lock(mutex_);
    // An odd trailing byte is left out by the division.
    std::vector<float> samples(std::size_t(bytes_.size() / 2));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(bytes_.constData() + 2 * i) / 32768.0f;
    return samples;
}

SteadyClock::time_point MonitorRecorder::heardNoLaterThan(std::size_t index) const
{
    std::lock_guard lock(mutex_);
    auto bound = SteadyClock::time_point::max();
    // A piece ending at sample count-1 bounds sample index by count-1-index samples before its
    // arrival: count 480, index 0 gives 479/48000 s, about 10 ms, earlier. With no such piece, the
    // bound stays at time_point::max().
    for (const auto& [count, arrived] : arrivals_) {
        if (count <= index)
            continue;
        const auto after = std::chrono::duration_cast<SteadyClock::duration>(
            std::chrono::duration<double>(double(count - 1 - index) / kRate));
        bound = std::min(bound, arrived - after);
    }
    return bound;
}

double MonitorRecorder::samplesPerSecond() const
{
    std::lock_guard lock(mutex_);
    if (arrivals_.size() < 100)
        return kRate;
    // Least squares of sample count over arrival time: each piece comes a
    // little late, but over seconds of pieces the slope is the sink's rate.
    const SteadyClock::time_point first = arrivals_.front().second;
    double n = 0, st = 0, ss = 0, stt = 0, sts = 0;
    for (const auto& [count, arrived] : arrivals_) {
        const double t = std::chrono::duration<double>(arrived - first).count();
        const double c = double(count);
        n += 1;
        st += t;
        ss += c;
        stt += t * t;
        sts += t * c;
    }
    // The least-squares slope of sample count over seconds since the first piece.
    return (n * sts - st * ss) / (n * stt - st * st);
}

} // namespace tw::test
