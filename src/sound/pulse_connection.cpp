/*
 * Connects to the sound server through a libpulse context on its own threaded main loop, waiting
 * with a deadline for the context to be ready or to fail. The context's state callback and a
 * one-off timer both call wake, which signals the loop so that waitUntil checks its condition
 * again. Destruction drops the context under the loop's lock, then stops and frees the loop.
 */
#include "sound/pulse_connection.h"

#include <pulse/error.h>
#include <pulse/rtclock.h>
#include <pulse/timeval.h>

namespace tw {

void PulseConnection::LoopDeleter::operator()(pa_threaded_mainloop* loop) const
{
    pa_threaded_mainloop_stop(loop);
    pa_threaded_mainloop_free(loop);
}

void PulseConnection::ContextDeleter::operator()(pa_context* context) const
{
    // Unref drops the reference that making the context gave.
    pa_context_disconnect(context);
    pa_context_unref(context);
}

PulseConnection::PulseConnection() : loop_(pa_threaded_mainloop_new()) {}

PulseConnection::~PulseConnection()
{
    // The context goes under the lock while the loop still runs; the loop goes after.
    if (context_) {
        const Lock lock(*this);
        // Disconnecting changes the state, which would otherwise call wake on an object being
        // destroyed.
        pa_context_set_state_callback(context_.get(), nullptr, nullptr);
        context_.reset();
    }
}

std::expected<std::unique_ptr<PulseConnection>, ServerError>
PulseConnection::open(std::chrono::milliseconds limit)
{
    const auto unreachable = [](const QString& reason) {
        return std::unexpected(ServerError{ServerFault::Unreachable, reason});
    };
    // Taken before anything is made, so the whole open counts against the limit.
    const auto deadline = Clock::now() + limit;
    // Not make_unique: the constructor is private.
    std::unique_ptr<PulseConnection> connection(new PulseConnection);
    if (!connection->loop_)
        return unreachable(QStringLiteral("cannot make a main loop for the sound server"));
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Tunewright");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "org.tunewright.Tunewright");
    connection->context_.reset(pa_context_new_with_proplist(pa_threaded_mainloop_get_api(connection->loop()),
                                                            "Tunewright", properties));
    pa_proplist_free(properties);
    if (!connection->context_)
        return unreachable(QStringLiteral("cannot make a context for the sound server"));

    pa_context_set_state_callback(
        connection->context(), [](pa_context*, void* self) { static_cast<PulseConnection*>(self)->wake(); },
        connection.get());
    // NOAUTOSPAWN: where no server runs, none is started; the connect fails instead.
    if (pa_context_connect(connection->context(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return unreachable(
            QStringLiteral("cannot connect to the sound server: %1").arg(connection->lastError()));
    // Until the loop runs no other thread touches the context, so the calls above need no lock.
    if (pa_threaded_mainloop_start(connection->loop()) < 0)
        return unreachable(QStringLiteral("cannot start the main loop for the sound server"));

    const Lock lock(*connection);
    // Connecting, authorizing and naming keep the wait going; ready, failed or terminated end it.
    const auto settled = [&] {
        return !PA_CONTEXT_IS_GOOD(pa_context_get_state(connection->context()))
            || pa_context_get_state(connection->context()) == PA_CONTEXT_READY;
    };
    // False only when the deadline passed with the context still connecting.
    if (!connection->waitUntil(settled, deadline))
        return std::unexpected(
            ServerError{ServerFault::NotAnswering,
                        QStringLiteral("the sound server did not answer within %1 ms").arg(limit.count())});
    if (pa_context_get_state(connection->context()) != PA_CONTEXT_READY)
        return unreachable(
            QStringLiteral("cannot connect to the sound server: %1").arg(connection->lastError()));
    return connection;
}

bool PulseConnection::waitUntil(const std::function<bool()>& done, Clock::time_point deadline) const
{
    // A timer of the main loop wakes the waiter at the deadline, should nothing else.
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
    // Clamped at zero, so a deadline already past fires at once; 500 ms left sets the alarm 500000
    // µs after now.
    pa_time_event* alarm = pa_context_rttime_new(
        context(), pa_rtclock_now() + pa_usec_t(std::max<std::int64_t>(left.count(), 0)),
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
            static_cast<const PulseConnection*>(self)->wake();
        },
        const_cast<PulseConnection*>(this));
    // Checked before the first wait: a state that settled already sends no further signal.
    bool held = done();
    while (!held && Clock::now() < deadline) {
        pa_threaded_mainloop_wait(loop());
        held = done();
    }
    if (alarm)
        pa_threaded_mainloop_get_api(loop())->time_free(alarm);
    return held;
}

QString PulseConnection::lastError() const
{
    return QString::fromUtf8(pa_strerror(pa_context_errno(context())));
}

std::uint32_t bytesOf(std::chrono::microseconds duration, const pa_sample_spec& spec)
{
    // pa_usec_to_bytes rounds down to whole frames: 10 ms of 48000 Hz stereo float is 480 frames
    // of 8 bytes, 3840 bytes.
    return std::uint32_t(pa_usec_to_bytes(pa_usec_t(duration.count()), &spec));
}

} // namespace tw
