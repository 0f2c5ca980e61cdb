#pragma once
// Recording what a send played, from the sound server: the monitor of the
// default output (what left the program) or an input by its name. The sound
// is taken as it arrives, with the time it arrived, so a server that held it
// back for a while shows as a stall even where it then made up the time.

#include "core/ports.h"

#include <chrono>
#include <memory>

namespace tw {

class PulseLineRecorder final : public LineRecorderPort {
public:
    struct Options {
        //! How long connecting, and the first sound after it, may take.
        std::chrono::milliseconds serverLimit{2000};
        //! How long stopping waits for the last sound to come through.
        std::chrono::milliseconds margin{200};
    };

    PulseLineRecorder();
    explicit PulseLineRecorder(Options options);
    ~PulseLineRecorder() override;

    static constexpr int kRate = 48000;

    std::expected<void, std::optional<ServerFault>> start(const ListenSource& source) override;
    std::optional<LineRecording> stop() override;

private:
    struct Capture;
    Options options_;
    std::unique_ptr<Capture> capture_;
};

} // namespace tw
