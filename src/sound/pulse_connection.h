#pragma once
// A connection to the sound server through libpulse's asynchronous API, with a
// threaded main loop of its own. Every wait for the server has a deadline: a
// server that stops answering costs the caller the deadline, never a hang, and
// what was made is freed without asking the server anything.

#include "core/ports.h"

#include <pulse/context.h>
#include <pulse/thread-mainloop.h>

#include <QString>
#include <chrono>
#include <expected>
#include <functional>
#include <memory>

namespace tw {

//! Why the server could not be reached: the fault, and libpulse's words for it.
struct ServerError {
    ServerFault fault = ServerFault::Unreachable;
    QString reason;
};

class PulseConnection {
public:
    using Clock = std::chrono::steady_clock;

    //! Connects to the default server, waiting `limit` at most; why not otherwise.
    static std::expected<std::unique_ptr<PulseConnection>, ServerError> open(std::chrono::milliseconds limit);
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    pa_context* context() const { return context_.get(); }
    pa_threaded_mainloop* loop() const { return loop_.get(); }

    //! Holds the main loop's lock: callbacks do not run meanwhile.
    class Lock {
    public:
        explicit Lock(const PulseConnection& connection) : loop_(connection.loop())
        {
            pa_threaded_mainloop_lock(loop_);
        }
        ~Lock() { pa_threaded_mainloop_unlock(loop_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* loop_;
    };

    //! With the lock held: waits until `done` holds (checked whenever a callback
    //! wakes the waiter) or `deadline` passes; whether it held.
    bool waitUntil(const std::function<bool()>& done, Clock::time_point deadline) const;
    //! For callbacks: wakes whoever waits.
    void wake() const { pa_threaded_mainloop_signal(loop_.get(), 0); }
    //! Why the server refused or went away, as libpulse says it.
    QString lastError() const;

private:
    struct LoopDeleter {
        void operator()(pa_threaded_mainloop* loop) const;
    };
    struct ContextDeleter {
        void operator()(pa_context* context) const;
    };

    PulseConnection();

    std::unique_ptr<pa_threaded_mainloop, LoopDeleter> loop_;
    std::unique_ptr<pa_context, ContextDeleter> context_;
};

//! The bytes of `duration` of sound in `spec`.
std::uint32_t bytesOf(std::chrono::microseconds duration, const pa_sample_spec& spec);

} // namespace tw
