#include "import/note_onsets.h"

#include <algorithm>

namespace tw {
namespace {

// Ornaments closer than this many starts to another short note are a rhythm of the tune.
constexpr std::size_t kOrnamentSpacing = 3;

// A 32nd: grace notes and the odd 32nd of a plain tune are at most this long.
constexpr int kShortPerQuarter = 8;

} // namespace

NoteOnsets noteOnsets(const std::vector<TuneNote>& notes, const std::vector<int>& keys, int ticksPerQuarter)
{
    NoteOnsets result;
    auto& onsets = result.onsets;
    const std::int64_t spread = ticksPerQuarter / kChordSpreadPerQuarter;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const TuneNote& note = notes[i];
        if (!onsets.empty() && note.start - onsets.back().start <= spread) {
            NoteOnset& chord = onsets.back();
            chord.end = std::max(chord.end, note.end);
            chord.key = std::max(chord.key, keys[i]);
            ++result.notesJoined;
            continue;
        }
        onsets.push_back({note.start, note.end, keys[i], false});
    }

    const std::int64_t shortest = ticksPerQuarter / kShortPerQuarter;
    const auto interval = [&](std::size_t i) { return onsets[i + 1].start - onsets[i].start; };
    std::vector<bool> isShort(onsets.size(), false);
    for (std::size_t i = 0; i + 1 < onsets.size(); ++i) {
        const std::int64_t own = interval(i);
        isShort[i] = own <= shortest && (i == 0 || 2 * own <= interval(i - 1))
            && (i + 2 >= onsets.size() || 2 * own <= interval(i + 1));
    }
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        if (!isShort[i])
            continue;
        const std::size_t from = i >= kOrnamentSpacing ? i - kOrnamentSpacing : 0;
        const std::size_t to = std::min(onsets.size(), i + kOrnamentSpacing + 1);
        bool lone = true;
        for (std::size_t j = from; j < to; ++j)
            lone = lone && (j == i || !isShort[j]);
        onsets[i].ornament = lone;
    }
    return result;
}

} // namespace tw
