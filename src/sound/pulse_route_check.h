#pragma once
// What the sound server says of its default output: libpulse's introspection,
// which PipeWire's PulseAudio server answers as well. Asked just before a send
// and bounded in time: a server that does not answer quickly is told as one that
// does not answer.

#include "core/ports.h"

#include <chrono>
#include <vector>

namespace tw {

//! A source of the sound server that is not the monitor of an output.
struct ServerInput {
    QString name;
    QString description;
};

//! The server's inputs, in its order; none when it cannot be asked within `limit`.
std::vector<ServerInput> serverInputs(std::chrono::milliseconds limit);

class PulseRouteCheck final : public RouteCheckPort {
public:
    PulseRouteCheck() = default;
    explicit PulseRouteCheck(std::chrono::milliseconds limit) : limit_(limit) {}

    RouteAnswer defaultOutput() override;

    //! Half a second: the user waits for it before the send's question, without a sign.
    static constexpr std::chrono::milliseconds kLimit{500};

private:
    std::chrono::milliseconds limit_ = kLimit;
};

} // namespace tw
