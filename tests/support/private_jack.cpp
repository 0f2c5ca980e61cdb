#include "support/private_jack.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <atomic>

namespace tw::test {
namespace {

constexpr int kAnswerWithinMs = 5000;

//! Whether a server of this name answers: jack_lsp connects without starting one.
bool answers(const QString& name)
{
    QProcess lsp;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("JACK_DEFAULT_SERVER"), name);
    env.insert(QStringLiteral("JACK_NO_START_SERVER"), QStringLiteral("1"));
    lsp.setProcessEnvironment(env);
    lsp.start(QStringLiteral("jack_lsp"), {});
    return lsp.waitForFinished(2000) && lsp.exitStatus() == QProcess::NormalExit && lsp.exitCode() == 0;
}

} // namespace

PrivateJackServer::PrivateJackServer()
{
    static std::atomic<int> count{0};
    name_ = QStringLiteral("tunewright-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(count++);
    // No real-time scheduling (a test has no such rights). A MIDI port carries a third as many
    // events a second as the sample rate, so 96000 carries a flood of 10,000 notes a second
    // (20,000 events) whole. In its own time a client late for its cycle would lose what it
    // played in it; on a busy machine that is a note-off now and then, and a key left held.
    // Synchronous, the server waits for the late client instead (up to 2 s).
    jackd_.setProcessChannelMode(QProcess::MergedChannels);
    jackd_.start(QStringLiteral("jackd"),
                 {QStringLiteral("--no-realtime"), QStringLiteral("--sync"), QStringLiteral("--timeout"),
                  QStringLiteral("2000"), QStringLiteral("-n"), name_, QStringLiteral("-d"),
                  QStringLiteral("dummy"), QStringLiteral("-r"), QStringLiteral("96000"),
                  QStringLiteral("-p"), QStringLiteral("512")});
    if (!jackd_.waitForStarted()) {
        whyNot_ = QStringLiteral("jackd did not start: %1").arg(jackd_.errorString());
        return;
    }
    const QDeadlineTimer deadline(kAnswerWithinMs);
    while (!answers(name_)) {
        if (jackd_.state() != QProcess::Running || deadline.hasExpired()) {
            whyNot_ = QStringLiteral("jackd did not answer: %1")
                          .arg(QString::fromLocal8Bit(jackd_.readAll()).trimmed());
            jackd_.kill();
            jackd_.waitForFinished();
            return;
        }
        QThread::msleep(50);
    }
    if (qEnvironmentVariableIsSet("JACK_DEFAULT_SERVER"))
        previousServer_ = qgetenv("JACK_DEFAULT_SERVER");
    qputenv("JACK_DEFAULT_SERVER", name_.toLocal8Bit());
}

PrivateJackServer::~PrivateJackServer()
{
    if (previousServer_)
        qputenv("JACK_DEFAULT_SERVER", *previousServer_);
    else
        qunsetenv("JACK_DEFAULT_SERVER");
    if (jackd_.state() == QProcess::NotRunning)
        return;
    jackd_.terminate();
    if (!jackd_.waitForFinished(5000)) {
        jackd_.kill();
        jackd_.waitForFinished();
    }
}

} // namespace tw::test
