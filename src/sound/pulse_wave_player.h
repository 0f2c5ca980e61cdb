#pragma once
// The WAV player on Linux: libpulse's asynchronous API, which PipeWire desktops
// serve as well. The whole signal is queued before it starts, so a busy machine
// cannot let the stream run dry halfway; the drain returns only when the sound
// has really been heard to the end, so the sending window closes after the chip
// got the last burst. How far it came is what the server reports as played,
// never the clock: a server that stops playing stops the progress.

#include "sound/wave_player.h"

#include <chrono>

namespace tw {

class PulseWavePlayer final : public WavePlayerPort {
public:
    struct Options {
        //! How long connecting may wait for the sound server, and how long the
        //! server may go without playing on before playing counts as broken off.
        std::chrono::milliseconds serverLimit{2000};
        //! How often the server is asked how far it played.
        std::chrono::milliseconds progressInterval{100};
    };

    PulseWavePlayer();
    explicit PulseWavePlayer(Options options);

    //! Reads and checks the whole file first (see `readPlayableWave`), then
    //! connects, queues every sample and drains.
    std::expected<void, PlayFailure> play(const QString& path, const ProgressReport& progress) override;

private:
    Options options_;
};

} // namespace tw
