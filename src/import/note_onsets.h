#pragma once
// The starts of a line's notes as the beat hears them: notes of a chord spread over a few ticks
// are one start, and a lone short note (a grace note, a lone 32nd) is marked as an ornament,
// which is placed with the others but never decides the beat.

#include "import/tune.h"

#include <cstdint>
#include <vector>

namespace tw {

struct NoteOnset {
    std::int64_t start = 0; //!< in ticks: the first of its notes
    std::int64_t end = 0;   //!< in ticks: the latest end of its notes
    int key = 0;            //!< the highest of its notes, as the line keeps the top of a chord
    bool ornament = false;  //!< a lone short note before the next start
};

struct NoteOnsets {
    std::vector<NoteOnset> onsets;
    int notesJoined = 0; //!< notes that began within a few ticks of another, joined to it
};

//! Starts within this part of a quarter note of the first are one chord: a 96th, 21 ms at 120.
inline constexpr int kChordSpreadPerQuarter = 24;

//! The onsets of `notes` (one line, by start) with the keys they play. A note is an ornament
//! when it lasts at most a 32nd up to the next start, at most half as long as the starts on
//! either side, and no other such note lies within three starts of it.
NoteOnsets noteOnsets(const std::vector<TuneNote>& notes, const std::vector<int>& keys, int ticksPerQuarter);

} // namespace tw
