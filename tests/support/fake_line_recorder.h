#pragma once
// Where a send listens to itself: a recorder that records the sources it was
// started on and, when stopped, hands back the recording it was given, or a
// recording made while the send played (`whilePlaying` in the fake transfer).

#include "core/ports.h"

#include <functional>
#include <optional>
#include <vector>

namespace tw::test {

class FakeLineRecorder final : public LineRecorderPort {
public:
    std::expected<void, std::optional<ServerFault>> start(const ListenSource& source) override
    {
        started.push_back(source);
        recording_ = startResult;
        if (!startResult)
            return std::unexpected(startFault);
        return {};
    }

    std::optional<LineRecording> stop() override
    {
        ++stops;
        if (!std::exchange(recording_, false))
            return std::nullopt;
        return heard ? heard() : std::nullopt;
    }

    bool startResult = true;
    std::optional<ServerFault> startFault; //!< why it does not start, where the server is to blame
    //! What the line carried, asked for when the recording stops.
    std::function<std::optional<LineRecording>()> heard;
    std::vector<ListenSource> started;
    int stops = 0;

private:
    bool recording_ = false;
};

} // namespace tw::test
