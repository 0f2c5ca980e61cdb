#include "engraving/score_layout.h"

#include <algorithm>
#include <cmath>

namespace tw::engraving {
namespace {

// The page: margins all round, the title's block above the first system, the page number's
// line below the last.
constexpr double kMargin = 10;
constexpr double kTitleBlock = 12;
constexpr double kPageNumberLine = 3;
// A system reaches above its staff for the upper ledger lines and the bar numbers, and below
// it for stems and ties; systems follow each other at this distance.
constexpr double kAboveStaff = 5;
constexpr double kBelowStaff = 4;
constexpr double kSystemDistance = kAboveStaff + 4 + kBelowStaff;

// Across a system: the clef at its start, the time signature after it in the first system.
constexpr double kClefBlock = 4.4;
constexpr double kTimeBlock = 3.2;
constexpr double kBarLead = 1.2; // after a bar line, before the bar's first note
constexpr double kBarTail = 0.4; // after its last note's slot, before its bar line

// Room a note's slot needs beyond its value's own: a sign before it, a dot or a flag after it.
constexpr double kAccidentalRoom = 1.3;
constexpr double kDotRoom = 0.7;
constexpr double kFlagRoom = 0.7;
constexpr double kHeadHalf = 0.62; // of a note head's width
constexpr double kStemX = 0.56;    // a stem's middle from its head's middle

constexpr double kMiddleLine = 2;
constexpr double kStem = 3.5;
constexpr double kBeamedStem = 3.0; // to the nearest beam: beams take room of their own
constexpr double kSecondBeamRoom = 0.75;
constexpr double kMostBeamRise = 1.0;
// A last system shorter than this share of the width keeps its natural spacing.
constexpr double kStretchLastFrom = 0.7;

// The width of a note or rest of `sixteenths` apart from what stands beside its head: longer
// values take more room, as the square root of their time.
double valueSpace(int sixteenths) { return 1.4 + 1.3 * std::sqrt(double(sixteenths)); }

bool isFlagValue(const NotatedEvent& event)
{
    return event.value.type == NoteType::Eighth || event.value.type == NoteType::Sixteenth;
}

struct Slot {
    double fixed = 0;  // beside the head: sign, dot, flag
    double space = 0;  // the value's own, which stretches
    double before = 0; // of the fixed room, what lies before the head
};

Slot slotOf(const NotatedEvent& event, bool flagged)
{
    Slot slot{0, valueSpace(event.value.sixteenths()), 0};
    if (event.accidental != Accidental::None)
        slot.before = kAccidentalRoom;
    slot.fixed = slot.before + (event.value.dotted ? kDotRoom : 0) + (flagged ? kFlagRoom : 0);
    return slot;
}

bool isBeamed(const NotatedEvent& event) { return event.beams[0] != Beam::None; }

struct MeasuredBar {
    const NotatedBar* bar;
    std::vector<Slot> widths; // by event
    double fixed = kBarLead + kBarTail;
    double space = 0;
    double natural() const { return fixed + space; }
};

MeasuredBar measure(const NotatedBar& bar)
{
    MeasuredBar measured{&bar, {}};
    for (const NotatedEvent& event : bar.events) {
        const Slot slot = slotOf(event, !event.isRest() && isFlagValue(event) && !isBeamed(event));
        measured.widths.push_back(slot);
        measured.fixed += slot.fixed;
        measured.space += slot.space;
    }
    return measured;
}

double restY(const NotatedEvent& event)
{
    // A whole rest hangs from the fourth line, a half rest sits on the middle one.
    return event.value.type == NoteType::Whole ? 1 : kMiddleLine;
}

void placeStems(PlacedBar& bar)
{
    for (PlacedEvent& placed : bar.events) {
        if (placed.event.isRest() || placed.event.value.type == NoteType::Whole) {
            placed.stemTip = placed.y;
            continue;
        }
        placed.stemUp = placed.y > kMiddleLine;
        placed.flagged = isFlagValue(placed.event) && !isBeamed(placed.event);
        const double length = kStem
            + (placed.flagged && placed.event.value.type == NoteType::Sixteenth ? 0.5 : 0);
        // A note far off the staff has its stem reach the middle line.
        placed.stemTip = placed.stemUp ? std::min(placed.y - length, kMiddleLine)
                                       : std::max(placed.y + length, kMiddleLine);
    }
}

double stemX(const PlacedEvent& placed) { return placed.x + (placed.stemUp ? kStemX : -kStemX); }

void placeBeams(PlacedBar& bar)
{
    auto& events = bar.events;
    for (std::size_t first = 0; first < events.size(); ++first) {
        if (events[first].event.beams[0] != Beam::Begin)
            continue;
        std::size_t last = first;
        while (last + 1 < events.size() && events[last].event.beams[0] != Beam::End)
            ++last;
        // The note farthest from the middle line turns the group's stems.
        const auto farthest = std::ranges::max_element(
            events.begin() + std::ptrdiff_t(first), events.begin() + std::ptrdiff_t(last) + 1, {},
            [](const PlacedEvent& e) { return std::abs(e.y - kMiddleLine); });
        const bool up = farthest->y > kMiddleLine;
        bool sixteenths = false;
        for (std::size_t i = first; i <= last; ++i) {
            events[i].stemUp = up;
            sixteenths = sixteenths || events[i].event.beams[1] != Beam::None;
        }
        PlacedBeam beam{first, last, up};
        beam.x0 = stemX(events[first]);
        beam.x1 = stemX(events[last]);
        const double rise = std::clamp((events[last].y - events[first].y) / 2, -kMostBeamRise, kMostBeamRise);
        const double slope = beam.x1 > beam.x0 ? rise / (beam.x1 - beam.x0) : 0;
        const double length = kBeamedStem + (sixteenths ? kSecondBeamRoom : 0);
        double offset = up ? 1e9 : -1e9;
        for (std::size_t i = first; i <= last; ++i) {
            const double along = slope * (stemX(events[i]) - beam.x0);
            offset = up ? std::min(offset, events[i].y - length - along)
                        : std::max(offset, events[i].y + length - along);
        }
        beam.y0 = offset;
        beam.y1 = offset + slope * (beam.x1 - beam.x0);
        for (std::size_t i = first; i <= last; ++i)
            events[i].stemTip = beam.yAt(stemX(events[i]));
        bar.beams.push_back(beam);
        first = last;
    }
}

PlacedBar placeBar(const MeasuredBar& measured, int number, double x, double stretch)
{
    PlacedBar bar{number, x, measured.fixed + measured.space * stretch, {}, {}};
    const auto& events = measured.bar->events;
    const bool barRest = events.size() == 1 && events.front().isRest();
    double at = x + kBarLead;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const NotatedEvent& event = events[i];
        const Slot& slot = measured.widths[i];
        PlacedEvent placed{event};
        placed.x = barRest ? x + bar.width / 2 : at + slot.before + kHeadHalf;
        placed.y = event.isRest() ? restY(event) : staffY(*event.key);
        bar.events.push_back(placed);
        at += slot.fixed + slot.space * stretch;
    }
    placeStems(bar);
    placeBeams(bar);
    return bar;
}

//! The arcs of the ties, within each system and over its line breaks.
void placeTies(std::vector<StaffSystem>& systems)
{
    constexpr double kBesideHead = 0.75;
    constexpr double kOffHead = 0.7;
    // The note a tie leaves from, until its next piece comes.
    struct Open {
        bool waiting = false;
        std::size_t system = 0;
        double x = 0;
        double y = 0;
        bool above = false;
    };
    Open open;
    for (std::size_t s = 0; s < systems.size(); ++s) {
        StaffSystem& system = systems[s];
        for (const PlacedBar& bar : system.bars)
            for (const PlacedEvent& placed : bar.events) {
                if (placed.event.isRest())
                    continue;
                if (placed.event.tiedFromPrevious && open.waiting) {
                    if (open.system == s) {
                        system.ties.push_back({open.x, placed.x - kBesideHead, open.y, open.above});
                    } else {
                        StaffSystem& before = systems[open.system];
                        before.ties.push_back({open.x, before.width - 0.3, open.y, open.above});
                        system.ties.push_back({kClefBlock - 0.6, placed.x - kBesideHead, open.y, open.above});
                    }
                    open.waiting = false;
                }
                if (placed.event.tiedToNext) {
                    // The arc lies on the side away from the stem.
                    const bool above = !placed.stemUp && placed.event.value.type != NoteType::Whole;
                    open = Open{true, s, placed.x + kBesideHead, placed.y + (above ? -kOffHead : kOffHead),
                                above};
                }
            }
    }
}

} // namespace

double staffY(int key)
{
    // E4, on the bottom line, is 4 spaces below the top line; each step up is half a space.
    constexpr int kBottomLineStep = 4 * 7 + 2;
    return 4 - (pitchOfKey(key).staffStep() - kBottomLineStep) / 2.0;
}

ScoreLayout layoutScore(const QString& title, int tempo, std::span<const RowCode> rows)
{
    ScoreLayout layout;
    layout.title = title;
    layout.tempo = tempo;
    const double systemWidth = layout.width - 2 * kMargin;

    const std::vector<NotatedBar> notated = notatedBars(rows);
    std::vector<MeasuredBar> bars;
    bars.reserve(notated.size());
    for (const NotatedBar& bar : notated)
        bars.push_back(measure(bar));

    // Bars into systems: as many as fit at their natural width.
    std::vector<StaffSystem> systems;
    for (std::size_t first = 0; first < bars.size();) {
        const bool opening = systems.empty();
        const double room = systemWidth - kClefBlock - (opening ? kTimeBlock : 0);
        double natural = bars[first].natural();
        std::size_t end = first + 1;
        while (end < bars.size() && natural + bars[end].natural() <= room)
            natural += bars[end++].natural();
        const bool closing = end == bars.size();
        double fixed = 0;
        double space = 0;
        for (std::size_t i = first; i < end; ++i) {
            fixed += bars[i].fixed;
            space += bars[i].space;
        }
        const bool stretch = !closing || natural >= kStretchLastFrom * room;
        const double factor = stretch && space > 0 ? std::max(1.0, (room - fixed) / space) : 1.0;

        StaffSystem system;
        system.left = kMargin;
        system.opening = opening;
        system.closing = closing;
        double x = kClefBlock + (opening ? kTimeBlock : 0);
        for (std::size_t i = first; i < end; ++i) {
            system.bars.push_back(placeBar(bars[i], int(i) + 1, x, factor));
            x += system.bars.back().width;
        }
        system.width = x;
        systems.push_back(std::move(system));
        first = end;
    }
    placeTies(systems);

    // Systems onto pages: the first page holds the title above its systems.
    const double bottom = layout.height - kMargin - kPageNumberLine;
    for (StaffSystem& system : systems) {
        if (layout.pages.empty()) {
            layout.pages.push_back({1, {}});
            system.top = kMargin + kTitleBlock + kAboveStaff;
        } else {
            system.top = layout.pages.back().systems.back().top + kSystemDistance;
            if (system.top + 4 + kBelowStaff > bottom) {
                layout.pages.push_back({int(layout.pages.size()) + 1, {}});
                system.top = kMargin + kAboveStaff;
            }
        }
        layout.pages.back().systems.push_back(std::move(system));
    }
    return layout;
}

} // namespace tw::engraving
