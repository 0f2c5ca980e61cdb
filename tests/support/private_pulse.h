#pragma once
// A private PulseAudio server (tools/pulse-test-server) for tests that listen to
// what the program plays, and a recorder of its null sink's monitor.
//
// While a PrivatePulseServer lives, PULSE_SERVER points this process and the
// programs it starts at the private server; the previous value comes back
// with its end.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tw::test {

using SteadyClock = std::chrono::steady_clock;

class PrivatePulseServer {
public:
    PrivatePulseServer();
    ~PrivatePulseServer();
    PrivatePulseServer(const PrivatePulseServer&) = delete;
    PrivatePulseServer& operator=(const PrivatePulseServer&) = delete;

    //! Empty when the server runs; otherwise why it could not start (for TW_CANNOT_HEAR).
    const QString& whyNotRunning() const { return whyNot_; }
    //! Stops the server now, as a crash of the user's sound server would.
    void stop();
    //! Starts a new server on the same socket, as a session restarts its sound server;
    //! false when it did not start.
    bool startAgain();
    //! Stops the server's process from running (SIGSTOP), as a server that hangs, or lets it
    //! run on (SIGCONT).
    void freeze(bool frozen);
    //! The server's process, for freezing it with SIGSTOP; 0 when it does not run.
    qint64 pid() const;
    //! Runs pactl against the server; its standard output, or nothing when it failed.
    std::optional<QString> pactl(const QStringList& arguments) const;

private:
    bool start();

    QTemporaryDir dir_;
    QString whyNot_;
    std::optional<QByteArray> previousServer_;
    QByteArray server_; //!< its address, for PULSE_SERVER
    bool running_ = false;
};

//! Records the private server's sink as 16-bit mono at 48000 samples a second,
//! noting when each piece of the recording arrived.
class MonitorRecorder {
public:
    static constexpr int kRate = 48000;

    ~MonitorRecorder();

    //! Starts the recorder and waits (up to 3 s) for its first bytes; false when
    //! none came. Play nothing before this returned true.
    bool start();
    //! Stops recording; the samples from the first byte on, full scale at 1.
    std::vector<float> stop();

    //! A time no earlier than the moment sample `index` of the recording was
    //! heard in the sink: each piece arrives after its last sample was heard.
    SteadyClock::time_point heardNoLaterThan(std::size_t index) const;

    //! Samples the sink played per second of the monotonic clock, fitted to
    //! when the pieces arrived; a sink's clock need not run with this one.
    //! The nominal rate while too few pieces came to fit.
    double samplesPerSecond() const;

private:
    void run(std::promise<bool> started);

    std::thread thread_;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    QByteArray bytes_;
    //! Sample count after each piece, and when that piece arrived.
    std::vector<std::pair<std::size_t, SteadyClock::time_point>> arrivals_;
};

//! Whether a test that cannot hear the private server must fail rather than skip: under CI
//! (CI set), which must not stay green after losing its only check of what comes out.
inline bool mustHear() { return !qEnvironmentVariableIsEmpty("CI"); }

} // namespace tw::test

//! Ends a test that cannot hear, because the private server or its recorder did not start:
//! skipped on a machine without them, failed under CI.
#define TW_CANNOT_HEAR(why)                                                                                  \
    do {                                                                                                     \
        if (::tw::test::mustHear())                                                                          \
            GTEST_FAIL() << (why);                                                                           \
        GTEST_SKIP() << (why);                                                                               \
    } while (false)
