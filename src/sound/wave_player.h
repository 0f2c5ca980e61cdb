#pragma once
// Plays a WAV file through the sound output, to its end. The send command plays
// the transfer signal through it; each platform has its own adapter.

#include "core/ports.h"

#include <QString>
#include <chrono>
#include <expected>
#include <functional>

namespace tw {

//! How much of the sound has been heard, as the sound server tells it.
struct PlayProgress {
    std::chrono::milliseconds heard{0};
    std::chrono::milliseconds length{0};
};

//! Why a file was not played: in words, and the sound server's fault where it was its doing.
struct PlayFailure {
    QString reason;
    std::optional<ServerFault> fault;
};

class WavePlayerPort {
public:
    using ProgressReport = std::function<void(const PlayProgress&)>;

    virtual ~WavePlayerPort() = default;
    //! Plays the file and returns when its last sample has been heard; the
    //! reason when it cannot be read or played, or playing broke off. While it
    //! plays, `progress` (when set) hears now and then how far it came, from
    //! the thread that called.
    virtual std::expected<void, PlayFailure> play(const QString& path, const ProgressReport& progress) = 0;
};

} // namespace tw
