#include "import/chip_fitting.h"

#include "codecs/midi/midi_messages.h"
#include "import/beat_placement.h"
#include "import/note_onsets.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace tw {
namespace {

// Paces this close to the nearest one count as equal: the source's own values win among them.
const double kNearEqualPace = std::log(1.02);
// "About 15 %": the widest gap between the chip's tempos at some factor is 15.5 % either way
// (a source at 104 lies between 90 and 120), so every source has a pair this near.
const double kPaceBand = std::log(1.16);
// A sounding length this much short of a chip length was held for that length: ends played
// a few milliseconds early.
constexpr double kHeldSlack = 0.25;
// A start moved by less than this was not moved to be heard: 4 ms at 120, the tick some
// programs put every note after its beat.
constexpr double kUnmoved = 1.0 / 32;

// The tune as it lies on the chip's sixteenths at one factor.
struct GridNote {
    std::int64_t start;  // in sixteenths
    std::int64_t length; // in sixteenths, at least 1, at most up to the next note
    int key;
    bool merges; // notes were merged into it
};

struct Layout {
    const BeatPlacement* placed = nullptr;
    std::vector<GridNote> notes;
    std::int64_t end = 0; // in sixteenths
    std::int64_t rows = 0;
    double error = 0; // sixteenths moved in all, by the starts counted as moved
    int quantised = 0;
    int merged = 0;
    int lengthened = 0;
    int shortened = 0;
};

constexpr int kShiftRange = 11; // octaves either way: more than MIDI's 128 notes span

bool onKeyboard(int key) { return key >= kFirstKey && key <= kLastKey; }

int keyOfNote(int midiNote) { return midiNote - kKeyToNote; }

int bestOctaveShift(const std::vector<TuneNote>& notes)
{
    int best = 0;
    int bestCount = -1;
    // From the smallest move outwards, so the first best count is the smallest move.
    for (int distance = 0; distance <= kShiftRange; ++distance)
        for (const int shift : {distance, -distance}) {
            const auto count = std::ranges::count_if(notes, [&](const TuneNote& note) {
                return onKeyboard(keyOfNote(note.midiNote) + 12 * shift);
            });
            if (count > bestCount) {
                best = shift;
                bestCount = int(count);
            }
        }
    return best;
}

// The longest note length of at most `sixteenths`, as its length index.
int longestNoteWithin(std::int64_t sixteenths)
{
    for (int length = kLengthCount - 1; length > 0; --length)
        if (NoteDurations[std::size_t(length)] <= sixteenths)
            return length;
    return 0;
}

// The length a note held for `held` sixteenths before a rest was written as: the shortest chip
// length it fills, as a note held for 80 or 90 % of its value is that value; beyond the
// longest, its own length.
std::int64_t heldValue(double held)
{
    const double least = held - kHeldSlack;
    for (int length = 0; length < kLengthCount; ++length)
        if (NoteDurations[std::size_t(length)] >= least)
            return NoteDurations[std::size_t(length)];
    return std::llround(held);
}

// The rest rows a silence of `sixteenths` takes: whole rests, then one of each shorter rest
// its remainder needs.
std::int64_t restRowCount(std::int64_t sixteenths)
{
    const int longest = RestDurations[kRestCount - 1];
    return sixteenths / longest + std::popcount(std::uint64_t(sixteenths % longest));
}

// A gap of at least a quarter of the interval between two starts is a rest; a shorter one is
// how the note was played.
bool leavesRest(std::int64_t start, std::int64_t end, std::int64_t next)
{
    return 4 * (next - end) >= next - start;
}

Layout layOut(const Tune& tune, const std::vector<NoteOnset>& onsets, const BeatPlacement& placed)
{
    Layout laid;
    laid.placed = &placed;
    // Onsets merged into a note: it sounds until the last of them ends, in the key of the one
    // held longest (the note a grace note leads to), the earlier of equals.
    struct Group {
        std::size_t first;
        std::int64_t end;
        std::int64_t held;
        int key;
        bool merges;
    };
    std::vector<Group> groups;
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        const NoteOnset& onset = onsets[i];
        const std::int64_t held = onset.end - onset.start;
        if (!placed.merged[i]) {
            groups.push_back({i, onset.end, held, onset.key, false});
            const double moved = std::abs(double(placed.positions[i]) - placed.targets[i]);
            if (moved >= kUnmoved) {
                laid.error += moved;
                ++laid.quantised;
            }
            continue;
        }
        Group& into = groups.back();
        into.end = std::max(into.end, onset.end);
        into.merges = true;
        if (held > into.held) {
            into.held = held;
            into.key = onset.key;
        }
        ++laid.merged;
    }

    const double tuneEnd = placed.at(tune.end);
    // The tune's end counts from the sixteenth it nearly reaches: a file's end a moment after
    // the last bar adds no rest.
    const std::int64_t endSixteenth = onsets.empty()
        ? 0
        : std::int64_t(std::floor(tuneEnd - placed.phases.back() + kHeldSlack));
    std::int64_t at = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const Group& group = groups[g];
        const NoteOnset& first = onsets[group.first];
        const std::int64_t start = placed.positions[group.first];
        const double held = double(group.end - first.start) * placed.sixteenthsPerTick;
        std::int64_t length = 0;
        bool fromHeld = false;
        if (g + 1 < groups.size()) {
            const std::int64_t nextTick = onsets[groups[g + 1].first].start;
            const std::int64_t room = placed.positions[groups[g + 1].first] - start;
            fromHeld = leavesRest(first.start, group.end, nextTick);
            length = fromHeld ? std::clamp<std::int64_t>(heldValue(held), 1, room) : room;
        } else {
            // The last note: as held, whatever follows it. Files end at the last note's
            // release, at the bar's end or after another voice's last note.
            fromHeld = true;
            length = std::max<std::int64_t>(heldValue(held), 1);
        }
        laid.lengthened += fromHeld && held < 0.5 ? 1 : 0;
        const std::int64_t playable = NoteDurations[std::size_t(longestNoteWithin(length))];
        laid.shortened += playable != length ? 1 : 0;
        laid.rows += restRowCount(start - at) + 1;
        laid.notes.push_back({start, playable, group.key, group.merges});
        at = start + playable;
    }
    laid.end = std::max(at, endSixteenth);
    laid.rows += restRowCount(laid.end - at);
    return laid;
}

// The source's pace in quarters a minute: the mean of its tempos in ratio, each weighed by how
// long it plays within the tune.
double sourcePace(const Tune& tune)
{
    const std::int64_t end = tune.notes.empty() ? tune.end : std::max(tune.end, tune.notes.back().end);
    double seconds = 0;
    double weighedLog = 0;
    for (std::size_t i = 0; i < tune.tempos.size(); ++i) {
        const std::int64_t from = std::min(tune.tempos[i].tick, end);
        const std::int64_t to = i + 1 < tune.tempos.size() ? std::min(tune.tempos[i + 1].tick, end) : end;
        const double playing = double(to - from) / tune.ticksPerQuarter * 60 / tune.tempos[i].bpm;
        seconds += playing;
        weighedLog += playing * std::log(tune.tempos[i].bpm);
    }
    return seconds > 0 ? std::exp(weighedLog / seconds) : tune.tempos.front().bpm;
}

// The source's tempos while the tune plays: how often it changes and between which.
void describeTempos(const Tune& tune, FittingReport& report)
{
    const std::int64_t end = tune.notes.empty() ? tune.end : std::max(tune.end, tune.notes.back().end);
    report.slowestBpm = report.fastestBpm = tune.tempos.front().bpm;
    for (std::size_t i = 1; i < tune.tempos.size() && tune.tempos[i].tick < end; ++i) {
        const double bpm = tune.tempos[i].bpm;
        report.tempoChanges += bpm != tune.tempos[i - 1].bpm ? 1 : 0;
        report.slowestBpm = std::min(report.slowestBpm, bpm);
        report.fastestBpm = std::max(report.fastestBpm, bpm);
    }
}

void appendRests(std::vector<RowCode>& rows, std::int64_t sixteenths)
{
    for (int rest = kRestCount - 1; rest >= 0 && rows.size() < std::size_t(kMaxRows); --rest)
        while (sixteenths >= RestDurations[std::size_t(rest)] && rows.size() < std::size_t(kMaxRows)) {
            rows.push_back(restCode(rest));
            sixteenths -= RestDurations[std::size_t(rest)];
        }
}

struct Choice {
    const Layout* laid;
    int tempo;
    double paceDistance; // |ln(factor × source bpm ÷ tempo)|
    double scaling;      // |ln factor|: 0 keeps the source's values
    int tier;            // 0 near the pace on the tune's own grid, 1 on it further off,
                         // 2 near the pace off it, 3 neither
};

Choice choose(const std::vector<Layout>& layouts, double pace)
{
    std::vector<Choice> choices;
    for (const Layout& laid : layouts) {
        const double factor = double(laid.placed->factor.times) / laid.placed->factor.per;
        const bool ownGrid = laid.placed->wholeShare >= kWholeShareOfOwnGrid;
        for (const TempoItem& item : TempoItems) {
            const double distance = std::abs(std::log(factor * pace / item.bpm));
            const int tier = (ownGrid ? 0 : 2) + (distance <= kPaceBand ? 0 : 1);
            choices.push_back({&laid, item.bpm, distance, std::abs(std::log(factor)), tier});
        }
    }
    const int tier = std::ranges::min(choices, {}, &Choice::tier).tier;
    std::erase_if(choices, [&](const Choice& c) { return c.tier != tier; });
    const int lost = std::ranges::min(choices, {}, [](const Choice& c) {
                         return c.laid->placed->lostValues;
                     }).laid->placed->lostValues;
    std::erase_if(choices, [&](const Choice& c) { return c.laid->placed->lostValues != lost; });
    const double nearest = std::ranges::min(choices, {}, &Choice::paceDistance).paceDistance;
    return std::ranges::min(choices, {}, [&](const Choice& c) {
        return std::tuple(c.paceDistance > nearest + kNearEqualPace, c.scaling, c.paceDistance, c.laid->rows);
    });
}

} // namespace

int speedChangePercent(const FittingReport& report)
{
    const double played = double(report.tempo) * report.factor.per / report.factor.times;
    return report.sourceBpm > 0 ? int(std::lround(100 * (played / report.sourceBpm - 1))) : 0;
}

FittedMelody fitToChip(const Tune& tune)
{
    FittedMelody fitted;
    FittingReport& report = fitted.report;

    report.octaveShift = bestOctaveShift(tune.notes);
    std::vector<int> keys;
    keys.reserve(tune.notes.size());
    for (const TuneNote& note : tune.notes) {
        int key = keyOfNote(note.midiNote) + 12 * report.octaveShift;
        if (!onKeyboard(key))
            ++report.notesMovedByOctave;
        while (key < kFirstKey)
            key += 12;
        while (key > kLastKey)
            key -= 12;
        keys.push_back(key);
    }

    const NoteOnsets found = noteOnsets(tune.notes, keys, tune.ticksPerQuarter);
    std::vector<BeatPlacement> placements;
    placements.reserve(kValueFactors.size());
    for (const ValueFactor factor : kValueFactors)
        placements.push_back(placeOnsets(found.onsets, tune.ticksPerQuarter, factor));
    std::vector<Layout> layouts;
    layouts.reserve(placements.size());
    for (const BeatPlacement& placed : placements)
        layouts.push_back(layOut(tune, found.onsets, placed));

    const double pace = sourcePace(tune);
    const Choice best = choose(layouts, pace);
    const Layout& laid = *best.laid;

    report.tempo = fitted.tempo = best.tempo;
    report.factor = laid.placed->factor;
    report.sourceBpm = pace;
    describeTempos(tune, report);
    report.chordNotesJoined = found.notesJoined;
    report.shortValuesRounded = laid.placed->shifts;
    report.timingErrorMs = std::llround(laid.error * 15000.0 / best.tempo);
    report.notesQuantised = laid.quantised;
    report.notesMerged = laid.merged;
    report.notesLengthened = laid.lengthened;
    report.notesShortened = laid.shortened;
    report.restUnread = tune.restUnread;

    std::int64_t at = 0;
    int notesPlaced = 0;
    for (const GridNote& note : laid.notes) {
        appendRests(fitted.rows, note.start - at);
        if (fitted.rows.size() >= std::size_t(kMaxRows))
            break;
        fitted.rows.push_back(noteCode(note.key, longestNoteWithin(note.length)));
        if (note.merges && report.mergedRows.size() < kMergedRowsNamed)
            report.mergedRows.push_back(int(fitted.rows.size()));
        else if (note.merges)
            report.moreMergedRows = true;
        ++notesPlaced;
        at = note.start + note.length;
    }
    if (notesPlaced == int(laid.notes.size()))
        appendRests(fitted.rows, laid.end - at);
    report.notesCut = int(laid.notes.size()) - notesPlaced;
    report.rowsCut = laid.rows > kMaxRows || tune.restUnread;
    report.rows = int(fitted.rows.size());
    return fitted;
}

} // namespace tw
