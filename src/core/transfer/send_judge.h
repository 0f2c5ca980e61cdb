#pragma once
// What a recording of a send says about it: the rows and the tempo decoded from
// it are compared with what was sent, and the level and the timing of the
// recording tell why they differ where they do.

#include "codecs/score/tables.h"
#include "core/ports.h"
#include "core/send_verdict.h"

#include <chrono>
#include <span>

namespace tw {

//! Peaks below this are too weak for the chip: the output's volume under about half.
inline constexpr double kQuietPeakDbfs = -20;
//! Below this, and with no preamble among it, nothing was heard of the signal.
inline constexpr double kHeardPeakDbfs = -45;
//! Full scale is 1. A sound server's volume goes up to about 150 %, and a mix of a few loud
//! streams past that; a sample beyond this (20 dB over full scale) comes from no sound.
inline constexpr float kMostPlausibleSample = 10;
//! A stall shorter than this is taken up by the sound card's own buffer; on a busy machine
//! the recorder itself may wait half as long for its turn.
inline constexpr std::chrono::milliseconds kStallLimit{250};

//! Where the recording came from, for what its timing can tell.
enum class HeardAt {
    //! The monitor of the output played on: the server fills in after a stall what the
    //! sound card could not play meanwhile, so only the stalls tell of the gap.
    OutputMonitor,
    //! An input: a stall of the server leaves its gap in the sound itself, while an
    //! input's own chain (a loopback, a USB card) may deliver in bursts that are no fault.
    Input,
};

//! The verdict on a send of `sentRows` (score rows 1 to 127 at most, empty rows
//! included as the list has them) at the tempo of `tempoItemData`, from `heard`.
SendVerdict judgeSend(std::span<const RowCode> sentRows, int tempoItemData, const LineRecording& heard,
                      HeardAt at = HeardAt::OutputMonitor);

} // namespace tw
