/*
 * Sorts the notes by start, the higher first where starts match, then walks them once against the
 * last note kept; a later note cuts that one short, follows it, or is counted as beneath it.
 */
#include "import/melody_line.h"

#include <algorithm>

namespace tw {
namespace {

bool isLegatoOverlap(const TuneNote& sounding, const TuneNote& next)
{
    const std::int64_t overlap = sounding.end - next.start;
    // Overlap must fit in a quarter of both notes: sounding 0–100 and next 80–160 overlap by 20,
    // and 4 × 20 = 80 is within 100 and 80, so legato.
    return 4 * overlap <= sounding.end - sounding.start && 4 * overlap <= next.end - next.start;
}

} // namespace

MelodyLine highestLine(std::vector<TuneNote> notes)
{
    std::ranges::sort(notes, [](const TuneNote& a, const TuneNote& b) {
        return a.start != b.start ? a.start < b.start : a.midiNote > b.midiNote;
    });
    MelodyLine line;
    for (const TuneNote& note : notes) {
        if (line.notes.empty() || line.notes.back().end <= note.start) {
            line.notes.push_back(note);
            continue;
        }
        TuneNote& sounding = line.notes.back();
        const bool wins = note.start != sounding.start
            && (note.midiNote >= sounding.midiNote || isLegatoOverlap(sounding, note));
        if (!wins) {
            ++line.notesBeneath;
            continue;
        }
        sounding.end = note.start;
        ++line.notesCutShort;
        line.notes.push_back(note);
    }
    return line;
}

} // namespace tw
