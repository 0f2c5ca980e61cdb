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

//! Rows named at most where the fitting merged notes for want of a sixteenth.
inline constexpr std::size_t kMergedRowsNamed = 5;

struct FittingReport {
    int tempo = 0;         //!< the tempo chosen, beats per minute
    ValueFactor factor;    //!< how the note values were scaled
    double sourceBpm = 0;  //!< the source's pace: its tempos weighed by how long each plays
    int tempoChanges = 0;  //!< changes of the source's tempo while the tune plays
    double slowestBpm = 0; //!< the range of the source's tempos while the tune plays
    double fastestBpm = 0;
    int octaveShift = 0;         //!< octaves the whole tune moved, upwards positive
    int notesMovedByOctave = 0;  //!< notes still off the keyboard after that, moved one by one
    int chordNotesJoined = 0;    //!< notes begun within a few ticks of another, one start with it
    int shortValuesRounded = 0;  //!< lone notes or rests shorter than a sixteenth, rounded to
                                 //!< none or one, the notes after them moving with them
    int notesQuantised = 0;      //!< note starts off the chosen sixteenths by a 32nd of one or
                                 //!< more, moved to a free one
    int notesMerged = 0;         //!< notes with no sixteenth left, merged into the note before
    std::vector<int> mergedRows; //!< the rows of the first kMergedRowsNamed notes merged into
    bool moreMergedRows = false; //!< notes merged into at further rows
    int notesLengthened = 0;     //!< notes shorter than half a sixteenth, given a sixteenth
    int notesShortened = 0;      //!< notes of no chip length, played at the next shorter one
                                 //!< with rests for the rest of their time
    int notesCut = 0;            //!< notes read but past the row limit, left out
    int rows = 0;
    bool rowsCut = false;           //!< the tune went on past row kMaxRows
    bool restUnread = false;        //!< the reader left the line's notes past kMaxLineNotes unread
    std::int64_t timingErrorMs = 0; //!< how far those starts moved in all, at the chosen
                                    //!< tempo's beat
    friend bool operator==(const FittingReport&, const FittingReport&) = default;
};

//! How much faster (above 0) or slower (below 0) the rows play than the source, in whole
//! percent of the source's speed.
int speedChangePercent(const FittingReport& report);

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
//! Time: one factor for the whole tune and one of the five tempos, chosen from the note starts
//! alone, so the same tune held longer or shorter, or played a few milliseconds early or late,
//! gives the same choice. The beat is the starts' own: notes begun within a few ticks of each
//! other are one start, and a lone grace note or 32nd is placed but never decides the factor.
//! A factor is the tune's own where at least kWholeShareOfOwnGrid of the intervals between
//! starts are whole sixteenths. Pace (factor × source bpm ÷ tempo) comes first: of the pairs
//! within about 15 % of the source's pace, one whose factor is the tune's own wins, and only
//! where none is does a pace further off keep the grid. Then the fewest values lost (notes
//! merged, intervals of no chip length), the nearest pace, where a pace within 2 % of the
//! nearest keeps the source's own values before it scales them, and the fewest rows.
//!
//! Lengths: a note lasts up to the next start unless it leaves a real gap, at least a quarter
//! of the interval; then it lasts the shortest chip length it was held for, and the gap is
//! rests. A note longer than any note length plays at the longest length it fills and the
//! remaining time is rests: a tie would strike the note again, which the tune does not do.
//! Rows stop at kMaxRows.
FittedMelody fitToChip(const Tune& tune);

} // namespace tw
