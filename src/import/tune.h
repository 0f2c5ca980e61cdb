#pragma once
// A melody read from another program's file, before it is fitted to the chip: one line of
// notes where the source writes them, in its own beats, with the tempo the source plays them at.

#include "codecs/score/tables.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace tw {

//! Notes read of one line at most. A note takes a row of its own unless it shares a sixteenth
//! with another, so these cover the first kMaxRows rows many times over; the readers leave the
//! rest of a longer line unread, which keeps a file of millions of notes cheap.
inline constexpr int kMaxLineNotes = 16 * kMaxRows;

//! The latest tick a reader hands on: years at any sensible resolution, far past any tune.
//! A file's delta times add up to any number at all; held within this, every tick and length
//! of a tune, even four times over, stays well inside 64 bits.
inline constexpr std::int64_t kMaxTuneTicks = std::int64_t(1) << 36;

struct TuneNote {
    std::int64_t start = 0; //!< in ticks, 0 to kMaxTuneTicks
    std::int64_t end = 0;   //!< in ticks, not before start and not past kMaxTuneTicks
    int midiNote = 0;       //!< 60 is middle C
    friend bool operator==(const TuneNote&, const TuneNote&) = default;
};

//! From `tick` on, the source plays `bpm` quarter notes a minute.
struct TempoChange {
    std::int64_t tick = 0;
    double bpm = 120;
    friend bool operator==(const TempoChange&, const TempoChange&) = default;
};

struct Tune {
    QString title;               //!< the name the file gives the tune; empty for none
    std::vector<TuneNote> notes; //!< one line: by start, none overlapping the next
    std::int64_t end = 0;        //!< where the source ends, in ticks: at its last note's end or later
    int ticksPerQuarter = 96;
    std::vector<TempoChange> tempos{TempoChange{}}; //!< by tick, the first at tick 0
    bool restUnread = false;                        //!< the line went on past kMaxLineNotes notes
};

} // namespace tw
