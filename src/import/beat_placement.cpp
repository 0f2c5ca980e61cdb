#include "import/beat_placement.h"

#include "codecs/score/tables.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tw {
namespace {

// A start this near a sixteenth lies on it: a start played ±8 ms off at 180 is within 0.1, the
// interval between two such starts within 0.2.
constexpr double kOnGrid = 0.25;
// A start this far off a sixteenth may be where the tune shifted: beyond the third of a
// sixteenth by which triplets lie off it.
constexpr double kShiftFrom = 0.35;
// The starts after one that must agree on its shift before the grid takes it over.
constexpr std::size_t kShiftWitnesses = 3;
// What moving an ornament costs against moving a note of the beat.
constexpr double kOrnamentWeight = 0.5;
// Merging a note loses it: dearer than moving it to either sixteenth beside it.
constexpr double kMergeCost = 2;
// Equal costs within this are equal: the earlier choice stays.
constexpr double kCostEpsilon = 1e-9;
// Ticks near the 64-bit limit are far past any tune; held here, sixteenths stay exact enough.
constexpr std::int64_t kFarTick = std::int64_t(1) << 40;

double offGrid(double sixteenths) { return sixteenths - std::round(sixteenths); }

bool isChipLength(std::int64_t sixteenths)
{
    const auto* end = NoteDurations.begin() + kLengthCount;
    return std::find(NoteDurations.begin(), end, sixteenths) != end;
}

class GridFollower {
public:
    GridFollower(const std::vector<NoteOnset>& onsets, BeatPlacement& placed)
        : onsets_(onsets),
          placed_(placed)
    {
    }

    void follow()
    {
        double phase = 0;
        for (std::size_t i = 0; i < onsets_.size(); ++i) {
            double x = at(i) - phase;
            if (!onsets_[i].ornament && std::abs(offGrid(x)) > kShiftFrom) {
                const double side = sideOf(i, x);
                if (agreeOnShift(i, phase + x - side)) {
                    phase += x - side;
                    x = side;
                    ++placed_.shifts;
                }
            }
            placed_.targets[i] = x;
            placed_.phases[i] = phase;
        }
    }

private:
    double at(std::size_t i) const { return placed_.at(onsets_[i].start); }

    // Which sixteenth a shifted start takes: the one that leaves the start before it the
    // interval nearest its own sounding length. A 32nd rest after a held note is dropped, a
    // 32nd note is given a sixteenth.
    double sideOf(std::size_t i, double x) const
    {
        const double lower = std::floor(x);
        if (i == 0)
            return lower;
        const double before = std::round(placed_.targets[i - 1]);
        if (lower <= before)
            return lower + 1;
        const NoteOnset& previous = onsets_[i - 1];
        const double held = std::max(1.0, double(previous.end - previous.start) * placed_.sixteenthsPerTick);
        return std::abs(lower - before - held) <= std::abs(lower + 1 - before - held) ? lower : lower + 1;
    }

    bool agreeOnShift(std::size_t i, double phase) const
    {
        std::size_t witnesses = 0;
        for (std::size_t j = i + 1; j < onsets_.size() && witnesses < kShiftWitnesses; ++j) {
            if (onsets_[j].ornament)
                continue;
            if (std::abs(offGrid(at(j) - phase)) > kOnGrid)
                return false;
            ++witnesses;
        }
        return witnesses > 0;
    }

    const std::vector<NoteOnset>& onsets_;
    BeatPlacement& placed_;
};

// The fewest sixteenths moved, weighed, with merges where no sixteenth is left: each onset
// takes one of the two sixteenths around its target after the one before it, or joins the
// note placed before it.
void placeInOrder(const std::vector<NoteOnset>& onsets, BeatPlacement& placed)
{
    struct State {
        std::int64_t last; // the sixteenth of the note placed last
        double cost;
        std::size_t from; // the state of the onset before
        bool placed;
    };
    std::vector<std::vector<State>> states(onsets.size());
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        const double weight = onsets[i].ornament ? kOrnamentWeight : 1.0;
        const double target = placed.targets[i];
        const auto base = std::int64_t(std::floor(target));
        std::vector<State>& next = states[i];
        const auto relax = [&](const State& state) {
            const auto same = std::ranges::find(next, state.last, &State::last);
            if (same == next.end())
                next.push_back(state);
            else if (state.cost < same->cost - kCostEpsilon)
                *same = state;
        };
        // The sixteenths either side of the target: a note on one stays there.
        const auto top = std::int64_t(std::ceil(target));
        const auto placeAfter = [&](std::int64_t last, double cost, std::size_t from) {
            for (std::int64_t at = std::max<std::int64_t>(base, 0); at <= std::max<std::int64_t>(top, 0);
                 ++at)
                if (at > last)
                    relax({at, cost + weight * std::abs(double(at) - target), from, true});
        };
        if (i == 0) {
            placeAfter(-1, 0, 0);
            continue;
        }
        const std::vector<State>& before = states[i - 1];
        for (std::size_t k = 0; k < before.size(); ++k) {
            placeAfter(before[k].last, before[k].cost, k);
            if (before[k].last >= base - 1)
                relax({before[k].last, before[k].cost + kMergeCost * weight, k, false});
        }
    }
    if (onsets.empty())
        return;
    std::size_t k = std::size_t(std::ranges::min_element(states.back(), {}, &State::cost)
                                - states.back().begin());
    for (std::size_t i = onsets.size(); i-- > 0;) {
        const State& state = states[i][k];
        placed.positions[i] = state.last;
        placed.merged[i] = !state.placed;
        k = state.from;
    }
}

void measure(const std::vector<NoteOnset>& onsets, BeatPlacement& placed)
{
    int intervals = 0;
    int whole = 0;
    std::optional<std::size_t> previous;       // the beat's onset before
    std::optional<std::size_t> previousPlaced; // and the one placed before, of the beat's
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        if (onsets[i].ornament)
            continue;
        if (previous) {
            const double interval = placed.targets[i] - placed.targets[*previous];
            ++intervals;
            whole += std::abs(offGrid(interval)) <= kOnGrid && std::round(interval) >= 1 ? 1 : 0;
        }
        previous = i;
        if (placed.merged[i]) {
            ++placed.lostValues;
            continue;
        }
        if (previousPlaced)
            placed.lostValues += isChipLength(placed.positions[i] - placed.positions[*previousPlaced]) ? 0
                                                                                                       : 1;
        previousPlaced = i;
    }
    placed.wholeShare = intervals > 0 ? double(whole) / intervals : 1.0;
}

} // namespace

double BeatPlacement::at(std::int64_t tick) const
{
    return double(std::clamp(tick, -kFarTick, kFarTick)) * sixteenthsPerTick;
}

BeatPlacement placeOnsets(const std::vector<NoteOnset>& onsets, int ticksPerQuarter, ValueFactor factor)
{
    BeatPlacement placed;
    placed.factor = factor;
    // A quarter note is four sixteenths of the source, each times / per of the chip's.
    placed.sixteenthsPerTick = 4.0 * factor.times / (double(ticksPerQuarter) * factor.per);
    placed.targets.resize(onsets.size());
    placed.positions.resize(onsets.size());
    placed.merged.resize(onsets.size());
    placed.phases.resize(onsets.size());
    GridFollower(onsets, placed).follow();
    placeInOrder(onsets, placed);
    measure(onsets, placed);
    return placed;
}

} // namespace tw
