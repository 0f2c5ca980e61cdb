// The score's layout: notes at their lines and spaces, stems and beams that agree, ties over
// line breaks, and a long melody spread over systems and pages that hold every bar once.

#include "engraving/score_layout.h"

#include <gtest/gtest.h>

namespace tw::engraving {
namespace {

constexpr double kSystemRoom = 100; // the page's width less its margins, in staff spaces

TEST(ScoreLayout, KeysSitOnTheirLinesAndSpaces)
{
    const struct {
        int key;
        double y;
    } cases[] = {{5, 3.5}, {6, 3.5}, {7, 3}, {11, 2}, {12, 1.5}, {17, 0}, {24, -2}, {28, -3}, {29, -3.5}};
    for (const auto& c : cases)
        EXPECT_EQ(staffY(c.key), c.y) << c.key;
}

std::vector<PlacedEvent> firstBar(std::vector<RowCode> rows)
{
    return layoutScore(QString(), 120, rows).pages.front().systems.front().bars.front().events;
}

TEST(ScoreLayout, StemsPointAwayFromTheMiddleLineAndBeamsTakeTheirGroupAlong)
{
    // F4 and C5 quarters, G4 and E5 eighths beamed together, a lone F4 eighth and a rest.
    const auto events = firstBar({53, 123, 71, 161, 51, 991});
    EXPECT_TRUE(events[0].stemUp);
    EXPECT_FALSE(events[1].stemUp);
    EXPECT_LT(events[0].stemTip, events[0].y - 3);
    EXPECT_GT(events[1].stemTip, events[1].y + 3);
    // E5 lies farther from the middle line than G4 does: the group's stems point down.
    EXPECT_FALSE(events[2].stemUp);
    EXPECT_FALSE(events[3].stemUp);
    EXPECT_FALSE(events[2].flagged);
    EXPECT_TRUE(events[4].flagged);
    const auto layout = layoutScore(QString(), 120, std::vector<RowCode>{53, 123, 71, 161, 51, 991});
    const PlacedBar& bar = layout.pages.front().systems.front().bars.front();
    ASSERT_EQ(bar.beams.size(), 1u);
    const PlacedBeam& beam = bar.beams.front();
    EXPECT_EQ(beam.first, 2u);
    EXPECT_EQ(beam.last, 3u);
    for (std::size_t i = beam.first; i <= beam.last; ++i)
        EXPECT_NEAR(events[i].stemTip, beam.yAt(events[i].x - 0.56), 1e-9) << i;
}

TEST(ScoreLayout, ANoteFarAboveTheStaffHasItsStemReachTheMiddleLine)
{
    const auto events = firstBar({293});
    EXPECT_FALSE(events[0].stemUp);
    EXPECT_EQ(events[0].stemTip, 2);
}

//! A quarter and then whole notes: every bar line is crossed by a tie.
std::vector<RowCode> tiedOverEveryBarLine(int bars)
{
    std::vector<RowCode> rows{53};
    for (int i = 0; i < bars; ++i)
        rows.push_back(noteCode(7 + i % 10, 7));
    return rows;
}

TEST(ScoreLayout, ATieOverALineBreakIsTwoArcs)
{
    const ScoreLayout layout = layoutScore(QString(), 120, tiedOverEveryBarLine(40));
    std::vector<const StaffSystem*> systems;
    for (const ScorePage& page : layout.pages)
        for (const StaffSystem& system : page.systems)
            systems.push_back(&system);
    ASSERT_GT(systems.size(), 2u);
    for (std::size_t i = 0; i + 1 < systems.size(); ++i) {
        const StaffSystem& before = *systems[i];
        const StaffSystem& after = *systems[i + 1];
        // The arc leaving the system runs to its end; the next one begins before its first bar.
        EXPECT_GT(before.ties.back().x1, before.bars.back().x + before.bars.back().width - 1) << i;
        EXPECT_LT(after.ties.front().x0, after.bars.front().x) << i;
        EXPECT_EQ(before.ties.back().y, after.ties.front().y) << i;
    }
}

TEST(ScoreLayout, ALongMelodyFillsSystemsAndPagesWithEveryBarOnce)
{
    std::vector<RowCode> rows;
    for (int i = 0; i < kMaxRows; ++i)
        rows.push_back(i % 9 == 8 ? restCode(i % kRestCount)
                                  : noteCode(kFirstKey + i * 7 % 25, i * 5 % kLengthCount));
    const ScoreLayout layout = layoutScore(QStringLiteral("500"), 150, rows);
    ASSERT_GT(layout.pages.size(), 2u);
    int bar = 0;
    double lastSystemWidth = 0;
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        const ScorePage& page = layout.pages[p];
        EXPECT_EQ(page.number, int(p) + 1);
        ASSERT_FALSE(page.systems.empty());
        for (const StaffSystem& system : page.systems) {
            EXPECT_LE(system.top + 8, layout.height - 10) << "page " << page.number;
            EXPECT_LE(system.width, kSystemRoom + 1e-9);
            for (const PlacedBar& placed : system.bars)
                EXPECT_EQ(placed.number, ++bar);
            // Every system but the last is stretched to the full width.
            if (!system.closing) {
                EXPECT_NEAR(system.width, kSystemRoom, 1e-9);
            }
            lastSystemWidth = system.width;
        }
    }
    EXPECT_EQ(std::size_t(bar), notatedBars(rows).size());
    EXPECT_LE(lastSystemWidth, kSystemRoom);
    EXPECT_TRUE(layout.pages.front().systems.front().opening);
    EXPECT_TRUE(layout.pages.back().systems.back().closing);
}

} // namespace
} // namespace tw::engraving
