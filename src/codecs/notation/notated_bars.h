#pragma once
// A melody as notation writes it: 4/4 bars from the first beat on, each row a note or rest of
// its own value, and where a row crosses a bar line, pieces tied over it (notes) or set side by
// side (rests). The score and the MusicXML export both read the melody this way, so the page
// and the notation program show the same bars, ties, accidentals and beams.

#include "codecs/notation/pitch_spelling.h"
#include "codecs/score/tables.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace tw {

inline constexpr int kBeatSixteenths = 4;
inline constexpr int kBarSixteenths = 4 * kBeatSixteenths; //!< 4/4 time

enum class NoteType { Sixteenth, Eighth, Quarter, Half, Whole };

struct NoteValue {
    NoteType type = NoteType::Quarter;
    bool dotted = false;
    int sixteenths() const;
    friend bool operator==(const NoteValue&, const NoteValue&) = default;
};

//! The value of a note length index (0 to 7) of the length buttons.
NoteValue noteValueOfLength(int length);

//! The sign a note shows before its head: only where the bar has not already made it so.
enum class Accidental { None, Sharp, Natural };

//! A note's part in a beam, at one level (eighths, sixteenths), as notation programs name it.
enum class Beam { None, Begin, Continue, End, ForwardHook, BackwardHook };
inline constexpr int kBeamLevels = 2;

struct NotatedEvent {
    int at = 0; //!< sixteenths from the start of its bar
    NoteValue value;
    std::optional<int> key;        //!< nothing for a rest
    int row = 0;                   //!< the score row it writes, from 1
    bool tiedFromPrevious = false; //!< a later piece of a note split at a bar line
    bool tiedToNext = false;
    Accidental accidental = Accidental::None;
    std::array<Beam, kBeamLevels> beams{};
    bool isRest() const { return !key; }
    int end() const { return at + value.sixteenths(); }
    friend bool operator==(const NotatedEvent&, const NotatedEvent&) = default;
};

struct NotatedBar {
    std::vector<NotatedEvent> events; //!< in time order, filling the bar
    friend bool operator==(const NotatedBar&, const NotatedBar&) = default;
};

//! The rows as bars. Empty and pending rows take no time and are left out; the last bar is
//! filled with rests. A melody of nothing that takes time is one bar of a whole rest.
std::vector<NotatedBar> notatedBars(std::span<const RowCode> rows);

} // namespace tw
