// Rows as 4/4 bars: values, pieces over bar lines with their ties, the filled last bar, the
// accidentals a bar needs and the beams within a beat.

#include "codecs/notation/notated_bars.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace tw {
namespace {

// NoteValue types count up from the sixteenth, so 16 >> type gives 16, 8, 4, 2 and 1. A dotted
// eighth reads "8.".
QString valueName(NoteValue value)
{
    return QString::number(16 >> int(value.type)) + (value.dotted ? QStringLiteral(".") : QString());
}

//! Bars as "at:value pitch" words, "~" on the side of a tie, "|" between bars: "0:4F#4~".
std::string described(const std::vector<NotatedBar>& bars)
{
    QStringList words;
    for (const NotatedBar& bar : bars) {
        if (!words.isEmpty())
            words << QStringLiteral("|");
        for (const NotatedEvent& event : bar.events) {
            // Rests print as "r", and any nonzero alter prints as "#".
            QString pitch = QStringLiteral("r");
            if (event.key) {
                const Pitch p = pitchOfKey(*event.key);
                pitch = QChar::fromLatin1(p.step) + (p.alter ? QStringLiteral("#") : QString())
                    + QString::number(p.octave);
            }
            // A tie from the previous piece marks the front of the pitch, a tie to the next piece
            // its back. "0:4~A4" continues a note, and "8:2A4~" goes on into the next bar.
            words << QStringLiteral("%1:%2%3%4%5")
                         .arg(event.at)
                         .arg(valueName(event.value),
                              event.tiedFromPrevious ? QStringLiteral("~") : QString(), pitch,
                              event.tiedToNext ? QStringLiteral("~") : QString());
        }
    }
    // Bars are split by a lone "|" word, so the joined text reads "… | …".
    return words.join(u' ').toStdString();
}

// Positions count sixteenths within a bar. For {53, 77} the quarter takes 0 to 4, and the whole
// note's first 12 sixteenths fit as a dotted half tied over. Its last 4 open bar 2, and a quarter
// rest and a half rest fill 4 to 16. In the off-beat case the whole note from 13 becomes 1 + 2
// sixteenths up to the beat, then a dotted half, then 1.
TEST(NotatedBars, EachRowIsItsOwnValueAndTheBarsSplitWhatCrossesThem)
{
    const struct {
        const char* what;
        std::vector<RowCode> rows;
        const char* bars;
    } cases[] = {
        {"every length at its own value, split where it crosses a bar line",
         {50, 101, 162, 73, 124, 65, 96, 77},
         "0:16F4 1:8A#4 3:8.E5 6:4G4 10:4.C5 | 0:2F#4 8:2A4~ | 0:4~A4 4:2.G4~ | 0:4~G4 4:4r 8:2r"},
        {"every rest",
         {990, 991, 992, 993, 994},
         "0:16r 1:8r 3:4r 7:2r 15:16r | 0:2r 8:4r 12:8r 14:16r 15:16r"},
        {"a whole note after a quarter: a dotted half on beat 2, tied over",
         {53, 77},
         "0:4F4 4:2.G4~ | 0:4~G4 4:4r 8:2r"},
        {"a piece ending off the beat shows the beats it reaches",
         {50, 56, 77},
         "0:16F4 1:2.F4 13:16G4~ 14:8~G4~ | 0:2.~G4~ 12:16~G4 13:16r 14:8r"},
        {"a rest over a bar line is split without dots", {56, 994}, "0:2.F4 12:4r | 0:2r 8:4r 12:4r"},
        {"empty and pending rows take no time", {0, 999, 53, 0}, "0:4F4 4:4r 8:2r"},
        {"nothing that takes time is one bar's rest", {0}, "0:1r"},
        {"the keyboard's lowest and highest keys", {53, 293}, "0:4F4 4:4F6 8:2r"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(described(notatedBars(c.rows)), c.bars) << c.what;
}

// Rows count from 1 and include empty and pending rows, so 53 at index 1 is row 2 and 77 at index
// 3 is row 4. The tied continuation in bar 2 keeps row 4.
TEST(NotatedBars, EventsKnowTheirRows)
{
    const auto bars = notatedBars(std::vector<RowCode>{0, 53, 999, 77});
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].events[0].row, 2);
    EXPECT_EQ(bars[0].events[1].row, 4);
    EXPECT_EQ(bars[1].events[0].row, 4);
    EXPECT_EQ(bars[1].events[1].row, 0); // the rests that fill the bar belong to no row
}

TEST(NotatedBars, ABarShowsASignOnlyWhereItChangesALineOrSpace)
{
    // F#4, F4, F#4, F#5, F#4 tied over the bar line, then F#4 and F4 in the next bar.
    const auto bars = notatedBars(std::vector<RowCode>{63, 53, 63, 181, 64, 61, 51});
    // Rests carry no sign and are left out, so the list holds the eight pitched pieces. The F#4
    // tied over the bar line counts once for each of its two pieces.
    std::vector<Accidental> signs;
    for (const NotatedBar& bar : bars)
        for (const NotatedEvent& event : bar.events)
            if (!event.isRest())
                signs.push_back(event.accidental);
    using enum Accidental;
    // The tied F#4 shows none, and leaves the next bar natural: its next F#4 shows the sharp again.
    EXPECT_EQ(signs, (std::vector{Sharp, Natural, Sharp, Sharp, None, None, Sharp, Natural}));
}

// Each event has kBeamLevels entries, the first for the eighth beam and the second for the
// sixteenth beam. In the last case the second eighth runs from sixteenth 3 to 5, over the beat at
// 4, so it gets no beam.
TEST(NotatedBars, EighthsAndSixteenthsWithinABeatShareABeam)
{
    using enum Beam;
    using Levels = std::array<Beam, kBeamLevels>;
    const struct {
        const char* what;
        std::vector<RowCode> rows;
        std::vector<Levels> beams; // of the first bar's events
    } cases[] = {
        {"two eighths", {51, 51, 53}, {{Begin, None}, {End, None}, {None, None}, {None, None}}},
        {"a dotted eighth and a sixteenth",
         {52, 50, 53},
         {{Begin, None}, {End, BackwardHook}, {None, None}, {None, None}}},
        {"a sixteenth and a dotted eighth",
         {50, 52, 53},
         {{Begin, ForwardHook}, {End, None}, {None, None}, {None, None}}},
        {"four sixteenths",
         {50, 50, 50, 50, 53},
         {{Begin, Begin},
          {Continue, Continue},
          {Continue, Continue},
          {End, End},
          {None, None},
          {None, None}}},
        {"a sixteenth, an eighth and a sixteenth",
         {50, 51, 50, 53},
         {{Begin, ForwardHook}, {Continue, None}, {End, BackwardHook}, {None, None}, {None, None}}},
        {"a rest parts them", {51, 991, 53}, {{None, None}, {None, None}, {None, None}, {None, None}}},
        {"an eighth over a beat has its own flag",
         {50, 51, 51, 52},
         {{Begin, ForwardHook}, {End, None}, {None, None}, {None, None}, {None, None}}},
    };
    for (const auto& c : cases) {
        const auto bars = notatedBars(c.rows);
        std::vector<Levels> beams;
        // Only the first bar is compared; the quarter and the rests that fill that bar give the
        // trailing {None, None} entries.
        for (const NotatedEvent& event : bars.front().events)
            beams.push_back(event.beams);
        // On failure the bars are printed in described form, to show which pieces the beams
        // joined.
        EXPECT_EQ(beams, c.beams) << c.what << ": " << described(bars);
    }
}

} // namespace
} // namespace tw
