#pragma once
// Fitting a tune to what the chip can play: 25 keys, five tempos, eight note lengths and five
// rests, 500 rows. The tune keeps its own note values wherever the chip has them; only its pace
// moves to one of the chip's tempos. Every step that changes the tune is counted in the report.

#include "codecs/score/tables.h"
#include "import/tune.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tw {

//! How many of the chip's sixteenths one sixteenth of the source becomes: times / per.
struct ValueFactor {
    int times = 1;
    int per = 1;
    friend bool operator==(const ValueFactor&, const ValueFactor&) = default;
};
//! The factors the fitting chooses from: quartered, halved, kept, doubled, quadrupled.
inline constexpr std::array<ValueFactor, 5> kValueFactors{{{1, 4}, {1, 2}, {1, 1}, {2, 1}, {4, 1}}};

struct FittingReport {
    int tempo = 0;                 //!< the tempo chosen, beats per minute
    ValueFactor factor;            //!< how the note values were scaled
    double sourceBpm = 0;          //!< the source's pace: its tempos weighed by how long each plays
    int octaveShift = 0;           //!< octaves the whole tune moved, upwards positive
    int notesMovedByOctave = 0;    //!< notes still off the keyboard after that, moved one by one
    int notesQuantised = 0;        //!< notes off the chosen sixteenths, moved to the nearest
    int notesMerged = 0;           //!< notes on another's sixteenth, merged into one with it
    int notesLengthened = 0;       //!< notes shorter than half a sixteenth, given a sixteenth
    int notesShortened = 0;        //!< notes of no chip length, played at the next shorter one
                                   //!< with rests for the rest of their time
    int notesCut = 0;              //!< notes read but past the row limit, left out
    int rows = 0;
    bool rowsCut = false;          //!< the tune went on past row kMaxRows
    bool restUnread = false;       //!< the reader left the line's notes past kMaxLineNotes unread
    std::int64_t timingErrorMs = 0;  //!< how far the rows' note starts and ends lie from the
                                     //!< tune's, at the chosen tempo's beat
    friend bool operator==(const FittingReport&, const FittingReport&) = default;
};

struct FittedMelody {
    std::vector<RowCode> rows;
    int tempo = 0;
    FittingReport report;
};

//! The rows that play `tune` most nearly.
//!
//! Keys: the whole tune moves by the octaves that put the most notes on the keyboard (keys
//! kFirstKey to kLastKey; of equal choices the smallest move), each note still off it by the
//! fewest octaves that bring it on.
//!
//! Time: one factor for the whole tune and one of the five tempos. Of the factors, those that
//! change the fewest notes are taken (a note moved onto the chip's sixteenths or lengthened to
//! one counts once; merged or shortened, twice, as its value is lost); of their pairs with a
//! tempo, the one whose pace (factor × source bpm ÷ tempo) is nearest the source's in ratio,
//! where a pace within 2 % of the nearest keeps the source's own values before it scales them.
//! The tune's own beats are the grid, so no error adds up from note to note: starts and ends
//! off that grid are rounded to the nearest sixteenth. A note longer than any note length (more
//! than a whole note, or between two lengths) plays at the longest length it fills and the
//! remaining time is rests: a tie would strike the note again, which the tune does not do.
//! Rows stop at kMaxRows.
FittedMelody fitToChip(const Tune& tune);

} // namespace tw
