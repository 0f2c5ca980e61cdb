/*
 * Asks the sound server, over a fresh connection, for its default sink's name and then for that
 * sink's details, which become an OutputRoute. It also lists the server's sources that are not
 * monitors. One deadline, taken before connecting, bounds the connection and every query together.
 * Each query's callback sets a flag and wakes the waiter; answered() waits for that flag, cancels
 * and releases the operation, and clears the flag so the same Asking can serve the next query.
 */
#include "sound/pulse_route_check.h"

#include "sound/pulse_connection.h"

#include <pulse/introspect.h>
#include <pulse/volume.h>

namespace tw {
namespace {

struct Asking {
    const PulseConnection& connection;
    QByteArray defaultSink;
    std::optional<OutputRoute> route;
    // Set by a callback and cleared by answered() after each wait.
    bool answered = false;
};

OutputRoute routeOf(const pa_sink_info& sink)
{
    OutputRoute route;
    route.description = QString::fromUtf8(sink.description);
    route.muted = sink.mute != 0;
    // Rounds the loudest channel to the nearest percent of PA_VOLUME_NORM. With a norm of 65536, a
    // maximum of 32768 gives (3276800 + 32768) / 65536 = 50.
    route.volumePercent = int((pa_cvolume_max(&sink.volume) * 100 + PA_VOLUME_NORM / 2) / PA_VOLUME_NORM);
    if (sink.active_port) {
        route.activePort = QString::fromUtf8(sink.active_port->name);
        // Only a port that is explicitly unavailable is marked; an unknown availability counts as
        // available.
        route.portUnavailable = sink.active_port->available == PA_PORT_AVAILABLE_NO;
    }
    if (const char* bus = pa_proplist_gets(sink.proplist, PA_PROP_DEVICE_BUS))
        route.bus = QString::fromUtf8(bus);
    return route;
}

//! Waits for the operation's answer; false when it did not come in time.
bool answered(Asking& asking, pa_operation* operation, PulseConnection::Clock::time_point deadline)
{
    // A null operation means the request was never sent.
    if (!operation)
        return false;
    const bool done = asking.connection.waitUntil([&] { return asking.answered; }, deadline);
    // Cancelling even after an answer stops a late callback from writing into the Asking on the
    // caller's stack.
    pa_operation_cancel(operation);
    pa_operation_unref(operation);
    asking.answered = false;
    return done;
}

} // namespace

RouteAnswer PulseRouteCheck::defaultOutput()
{
    // Taken before connecting, so both queries share whatever time the connection left.
    const auto deadline = PulseConnection::Clock::now() + limit_;
    auto connection = PulseConnection::open(limit_);
    if (!connection)
        return std::unexpected(connection.error().fault);
    Asking asking{**connection, {}, std::nullopt};
    const PulseConnection::Lock lock(**connection);
    pa_context* context = (*connection)->context();

    pa_operation* server = pa_context_get_server_info(
        context,
        [](pa_context*, const pa_server_info* info, void* self) {
            auto& asked = *static_cast<Asking*>(self);
            if (info && info->default_sink_name)
                asked.defaultSink = info->default_sink_name;
            asked.answered = true;
            asked.connection.wake();
        },
        &asking);
    // Connected, it stopped answering: told as a server that does not answer.
    if (!answered(asking, server, deadline))
        return std::unexpected(ServerFault::NotAnswering);
    // A server without a default sink gives no route, which is not a fault.
    if (asking.defaultSink.isEmpty())
        return std::nullopt;

    pa_operation* sink = pa_context_get_sink_info_by_name(
        context, asking.defaultSink.constData(),
        [](pa_context*, const pa_sink_info* info, int eol, void* self) {
            auto& asked = *static_cast<Asking*>(self);
            if (info)
                asked.route = routeOf(*info);
            // The callback runs once per entry and then once with eol set, so the route stays
            // empty when the sink was not found.
            if (eol != 0) {
                asked.answered = true;
                asked.connection.wake();
            }
        },
        &asking);
    if (!answered(asking, sink, deadline))
        return std::unexpected(ServerFault::NotAnswering);
    return asking.route;
}

// Every failure gives an empty list, which looks the same as a server without inputs.
std::vector<ServerInput> serverInputs(std::chrono::milliseconds limit)
{
    const auto deadline = PulseConnection::Clock::now() + limit;
    auto connection = PulseConnection::open(limit);
    if (!connection)
        return {};
    struct Listing {
        const PulseConnection& connection;
        std::vector<ServerInput> inputs;
        bool answered = false;
    } listing{**connection, {}};
    const PulseConnection::Lock lock(**connection);
    pa_operation* sources = pa_context_get_source_info_list(
        (*connection)->context(),
        [](pa_context*, const pa_source_info* info, int eol, void* self) {
            auto& listed = *static_cast<Listing*>(self);
            // Monitors of sinks carry a valid sink index here and are left out.
            if (info && info->monitor_of_sink == PA_INVALID_INDEX)
                listed.inputs.push_back(
                    {QString::fromUtf8(info->name), QString::fromUtf8(info->description)});
            if (eol != 0) {
                listed.answered = true;
                listed.connection.wake();
            }
        },
        &listing);
    if (!sources)
        return {};
    const bool answered = listing.connection.waitUntil([&] { return listing.answered; }, deadline);
    pa_operation_cancel(sources);
    pa_operation_unref(sources);
    // A list that did not finish within the deadline is discarded.
    return answered ? listing.inputs : std::vector<ServerInput>{};
}

} // namespace tw
