#include "import/chip_fitting.h"

#include "codecs/midi/midi_messages.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace tw {
namespace {

// Paces this close to the nearest one count as equal: the source's own values win among them.
const double kNearEqualPace = std::log(1.02);

// The tune as it lies on the chip's sixteenths at one factor.
struct GridNote {
    std::int64_t start;       // in sixteenths
    std::int64_t length;      // in sixteenths, at least 1, at most up to the next note
    std::int64_t sourceEnd;   // the tick its length was taken from
    int key;
    bool moved;               // its source note lay off the grid
};

struct Placement {
    ValueFactor factor;
    std::vector<GridNote> notes;
    std::int64_t end = 0;     // in sixteenths
    std::int64_t rows = 0;
    double error = 0;         // sixteenths between the rows' starts and ends and the tune's
    int quantised = 0;
    int merged = 0;
    int lengthened = 0;
    int shortened = 0;
    int changed = 0;          // notes any of these steps changed, each counted once
    // A note merged away or cut short loses its value; one moved onto the grid or lengthened
    // to a sixteenth keeps it. Where every factor changes every note, as in a played
    // performance, a grid that loses values is not the tune's.
    int cost() const { return changed + merged + shortened; }
};

// Ticks as the chip's sixteenths at one factor: a sixteenth of the source is a quarter of
// ticksPerQuarter, and becomes times / per sixteenths of the chip.
class Grid {
public:
    Grid(int ticksPerQuarter, ValueFactor factor)
        : times_(4 * std::int64_t(factor.times)), per_(std::int64_t(ticksPerQuarter) * factor.per)
    {
    }
    std::int64_t nearest(std::int64_t tick) const { return (2 * held(tick) * times_ + per_) / (2 * per_); }
    bool on(std::int64_t tick) const { return held(tick) * times_ % per_ == 0; }
    double distance(std::int64_t sixteenths, std::int64_t tick) const
    {
        return double(std::abs(sixteenths * per_ - held(tick) * times_)) / double(per_);
    }

private:
    // A file's delta times can add up to ticks near the 64-bit limit, far past any tune; they
    // are held at this far tick, so the grid's products stay well inside 64 bits.
    static constexpr std::int64_t kFarTick = std::int64_t(1) << 40;
    static std::int64_t held(std::int64_t tick) { return std::clamp(tick, -kFarTick, kFarTick); }

    std::int64_t times_;
    std::int64_t per_;
};

constexpr int kShiftRange = 11;  // octaves either way: more than MIDI's 128 notes span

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

// The rest rows a silence of `sixteenths` takes: whole rests, then one of each shorter rest
// its remainder needs.
std::int64_t restRowCount(std::int64_t sixteenths)
{
    const int longest = RestDurations[kRestCount - 1];
    return sixteenths / longest + std::popcount(std::uint64_t(sixteenths % longest));
}

Placement place(const Tune& tune, const std::vector<int>& keys, ValueFactor factor)
{
    const Grid grid(tune.ticksPerQuarter, factor);
    Placement placed;
    placed.factor = factor;
    for (std::size_t i = 0; i < tune.notes.size(); ++i) {
        const TuneNote& note = tune.notes[i];
        const bool moved = !grid.on(note.start) || !grid.on(note.end);
        placed.quantised += moved ? 1 : 0;
        placed.changed += moved ? 1 : 0;
        const std::int64_t start = grid.nearest(note.start);
        const std::int64_t length = grid.nearest(note.end) - start;
        placed.error += grid.distance(start, note.start);
        if (!placed.notes.empty() && placed.notes.back().start == start) {
            // Notes on one sixteenth become one: the highest key for as long as the longest.
            ++placed.merged;
            placed.changed += moved ? 0 : 1;
            GridNote& into = placed.notes.back();
            into.key = std::max(into.key, keys[i]);
            if (length > into.length) {
                into.length = length;
                into.sourceEnd = note.end;
            }
            continue;
        }
        placed.notes.push_back({start, length, note.end, keys[i], moved});
    }
    // Each note's end, now that the next note's start is known.
    std::int64_t at = 0;
    for (std::size_t i = 0; i < placed.notes.size(); ++i) {
        GridNote& note = placed.notes[i];
        placed.rows += restRowCount(note.start - at);
        const bool lengthened = note.length < 1;
        if (lengthened) {
            note.length = 1;
            ++placed.lengthened;
        }
        if (i + 1 < placed.notes.size())
            note.length = std::min(note.length, placed.notes[i + 1].start - note.start);
        const std::int64_t playable = NoteDurations[std::size_t(longestNoteWithin(note.length))];
        const bool shortened = playable != note.length;
        placed.shortened += shortened ? 1 : 0;
        placed.changed += (lengthened || shortened) && !note.moved ? 1 : 0;
        note.length = playable;
        placed.error += grid.distance(note.start + note.length, note.sourceEnd);
        placed.rows += 1;
        at = note.start + note.length;
    }
    placed.end = std::max(at, grid.nearest(tune.end));
    placed.rows += restRowCount(placed.end - at);
    return placed;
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

void appendRests(std::vector<RowCode>& rows, std::int64_t sixteenths)
{
    for (int rest = kRestCount - 1; rest >= 0 && rows.size() < std::size_t(kMaxRows); --rest)
        while (sixteenths >= RestDurations[std::size_t(rest)] && rows.size() < std::size_t(kMaxRows)) {
            rows.push_back(restCode(rest));
            sixteenths -= RestDurations[std::size_t(rest)];
        }
}

} // namespace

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

    std::vector<Placement> placements;
    for (const ValueFactor factor : kValueFactors)
        placements.push_back(place(tune, keys, factor));
    const auto leastCost = std::ranges::min(placements, {}, &Placement::cost).cost();

    struct Choice {
        const Placement* placed;
        int tempo;
        double paceDistance;   // |ln(factor × source bpm ÷ tempo)|
        double scaling;        // |ln factor|: 0 keeps the source's values
    };
    const double pace = sourcePace(tune);
    std::vector<Choice> choices;
    for (const Placement& placed : placements) {
        if (placed.cost() != leastCost)
            continue;
        const double factor = double(placed.factor.times) / placed.factor.per;
        for (const TempoItem& item : TempoItems)
            choices.push_back({&placed, item.bpm, std::abs(std::log(factor * pace / item.bpm)),
                               std::abs(std::log(factor))});
    }
    const double nearest = std::ranges::min(choices, {}, &Choice::paceDistance).paceDistance;
    const Choice& best = std::ranges::min(choices, {}, [&](const Choice& c) {
        return std::tuple(c.paceDistance > nearest + kNearEqualPace, c.scaling, c.paceDistance, c.placed->rows);
    });

    const Placement& placed = *best.placed;
    report.tempo = fitted.tempo = best.tempo;
    report.factor = placed.factor;
    report.sourceBpm = pace;
    report.timingErrorMs = std::llround(placed.error * 15000.0 / best.tempo);
    report.notesQuantised = placed.quantised;
    report.notesMerged = placed.merged;
    report.notesLengthened = placed.lengthened;
    report.notesShortened = placed.shortened;
    report.restUnread = tune.restUnread;

    std::int64_t at = 0;
    int notesPlaced = 0;
    for (const GridNote& note : placed.notes) {
        appendRests(fitted.rows, note.start - at);
        if (fitted.rows.size() >= std::size_t(kMaxRows))
            break;
        fitted.rows.push_back(noteCode(note.key, longestNoteWithin(note.length)));
        ++notesPlaced;
        at = note.start + note.length;
    }
    if (notesPlaced == int(placed.notes.size()))
        appendRests(fitted.rows, placed.end - at);
    report.notesCut = int(placed.notes.size()) - notesPlaced;
    report.rowsCut = placed.rows > kMaxRows || tune.restUnread;
    report.rows = int(fitted.rows.size());
    return fitted;
}

} // namespace tw
