/*
 * Turns a fitted import into the summary shown in the window and on the command line. It rounds
 * the tempos, adds the speed change, and includes the source's tempo changes only where there are
 * any. It then lists one step for each nonzero count, in ImportStep's order. Dropped drum notes
 * and notes beneath come from the MIDI or MusicXML line's own facts; all other counts come from
 * the fitting report.
 */
#include "import/import_summary.h"

#include "codecs/overloaded.h"

#include <cmath>

namespace tw {

ImportSummary importSummary(const ImportedMelody& melody)
{
    const FittingReport& report = melody.fitted.report;
    ImportSummary summary;
    summary.tempo = report.tempo;
    summary.factor = report.factor;
    summary.sourceBpm = int(std::lround(report.sourceBpm));
    summary.speedPercent = speedChangePercent(report);
    if (report.tempoChanges > 0)
        summary.tempoChanges = SourceTempoChanges{report.tempoChanges, int(std::lround(report.slowestBpm)),
                                                  int(std::lround(report.fastestBpm))};
    summary.rows = report.rows;

    // A step whose count is zero is never listed, so a negative count such as an octave shift of
    // −1 is still listed.
    const auto add = [&](ImportStep step, int count) {
        if (count != 0)
            summary.steps.push_back({step, count, 0, {}, false});
    };
    std::visit(
        Overloaded{[&](const MidiLineFacts& facts) {
                       add(ImportStep::DrumNotesLeftOut, facts.drumNotes);
                       add(ImportStep::NotesBeneath, facts.notesBeneath);
                   },
                   [&](const MusicXmlLineFacts& facts) { add(ImportStep::NotesBeneath, facts.notesBeneath); },
                   [](const Ringtone&) {}},
        melody.source);
    add(ImportStep::ChordNotesJoined, report.chordNotesJoined);
    add(ImportStep::OctaveShift, report.octaveShift);
    add(ImportStep::NotesMovedByOctave, report.notesMovedByOctave);
    add(ImportStep::ShortValuesRounded, report.shortValuesRounded);
    add(ImportStep::NotesQuantised, report.notesQuantised);
    // back() is the quantising step here, since add has just pushed it for this same nonzero
    // count.
    if (report.notesQuantised > 0)
        summary.steps.back().milliseconds = report.timingErrorMs;
    add(ImportStep::NotesMerged, report.notesMerged);
    // Only the first kMaxMergedRowsNamed rows are copied, with moreRows telling that there are
    // others.
    if (report.notesMerged > 0) {
        summary.steps.back().rows = report.mergedRows;
        summary.steps.back().moreRows = report.moreMergedRows;
    }
    add(ImportStep::NotesLengthened, report.notesLengthened);
    add(ImportStep::NotesShortened, report.notesShortened);
    add(ImportStep::NotesCut, report.notesCut);
    // The report holds only a flag, so the step's count is the limit kMaxLineNotes itself, not a
    // count of unread notes.
    add(ImportStep::RestUnread, report.restUnread ? kMaxLineNotes : 0);
    return summary;
}

} // namespace tw
