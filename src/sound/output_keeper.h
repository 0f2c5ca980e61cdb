#pragma once
// Keeps the MIDI output sounding through a sound server that stalls, goes away or is
// replaced by another. Asked now and then by its owner, it tells when the output's sound
// stopped coming and when it came back; while the output is silent or closed and a sound
// server answers, it opens the output anew on a thread of its own, so that a server that
// restarted, or one that came up after the start, plays the keys again by itself. After a
// stall it opens it anew as well: what was sent meanwhile is not played late.

#include "sound/fluidsynth_midi_out.h"

#include <chrono>
#include <future>

namespace tw {

class OutputKeeper {
public:
    enum class Change {
        None,
        Lost, //!< the output's sound stopped coming, or never came
        Back, //!< it comes again
    };

    //! The output renders periods a few milliseconds apart: none for this long means the
    //! sound server holds it, or went away.
    static constexpr std::chrono::milliseconds kQuiet{1000};
    //! How long the server may take to answer before an open is tried.
    static constexpr std::chrono::milliseconds kAsk{500};
    //! Between two tries.
    static constexpr std::chrono::milliseconds kRetry{1000};

    explicit OutputKeeper(FluidSynthMidiOut& output) : output_(output) {}
    //! Waits for an open in flight, which works on the output; it is bounded in time.
    ~OutputKeeper();
    OutputKeeper(const OutputKeeper&) = delete;
    OutputKeeper& operator=(const OutputKeeper&) = delete;

    //! From the owner's thread: what changed since the last call.
    Change check();

private:
    using Clock = std::chrono::steady_clock;

    //! Opens the output anew on a thread of its own, asking first whether a server answers
    //! where `ask` says so.
    void reopen(bool ask);

    FluidSynthMidiOut& output_;
    bool lost_ = false;
    //! An open in flight, and whether it put a new synthesizer in place.
    std::future<bool> reopening_;
    bool replaced_ = false;
    Clock::time_point lastTry_{};
};

} // namespace tw
