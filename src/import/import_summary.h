#pragma once
// What an import did, once, for the window's report and the command line alike: the tempo
// against the source's, the source's tempo changes, and each step that changed notes, so both
// tell the same steps with the same figures.

#include "import/melody_import.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tw {

//! The steps that change notes, in the order the import takes them.
enum class ImportStep {
    DrumNotesLeftOut,   //!< notes on channel 10
    NotesBeneath,       //!< notes under a higher note of the voice
    ChordNotesJoined,   //!< notes begun within a few ticks of another, one start with it
    OctaveShift,        //!< the whole tune moved: `count` octaves, upwards positive
    NotesMovedByOctave, //!< notes moved onto the keyboard one by one
    ShortValuesRounded, //!< lone notes or rests shorter than a sixteenth rounded
    NotesQuantised,     //!< starts moved onto a sixteenth, `milliseconds` in all
    NotesMerged,        //!< notes merged for want of a sixteenth, into the `rows` named
    NotesLengthened,    //!< notes shorter than half a sixteenth given one
    NotesShortened,     //!< notes of no chip length played shorter, rests after them
    NotesCut,           //!< notes past the row limit
    RestUnread,         //!< the notes past kMaxLineNotes left unread
};

struct ImportStepDone {
    ImportStep step;
    int count = 0;
    std::int64_t milliseconds = 0;
    std::vector<int> rows; //!< the first rows it took place at, where it names them
    bool moreRows = false; //!< it took place at more rows than those
    friend bool operator==(const ImportStepDone&, const ImportStepDone&) = default;
};

//! The source's tempos while the tune plays, where they change.
struct SourceTempoChanges {
    int count = 0;
    int slowest = 0; //!< beats per minute, rounded
    int fastest = 0;
    friend bool operator==(const SourceTempoChanges&, const SourceTempoChanges&) = default;
};

struct ImportSummary {
    int tempo = 0;        //!< the tempo chosen
    ValueFactor factor;   //!< and the note values
    int sourceBpm = 0;    //!< the source's pace, rounded: its mean where it changes
    int speedPercent = 0; //!< how much faster (above 0) or slower the rows play
    std::optional<SourceTempoChanges> tempoChanges;
    std::vector<ImportStepDone> steps; //!< those that changed notes
    int rows = 0;
    friend bool operator==(const ImportSummary&, const ImportSummary&) = default;
};

ImportSummary importSummary(const ImportedMelody& melody);

} // namespace tw
