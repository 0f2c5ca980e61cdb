#pragma once
// The melody laid out as a printed score: one treble staff in systems on A4 pages, its bars
// spaced by their notes' values and stretched to the width of the page, each note and rest
// placed with its stem, beam, flag, dot, tie, accidental and ledger lines. Lengths are in staff
// spaces, from the page's top left corner across and down; within a system, from its left edge
// across and from its staff's top line down (the lines lie at 0 to 4).
//
// Ledger lines serve the upper octave of the keyboard rather than an ottava line: the lowest
// key, F4, sits in the staff's first space and the highest, F6, above three ledger lines, so
// every note is read at its own pitch, with no passage that changes octave in mid-line.

#include "codecs/notation/notated_bars.h"
#include "codecs/score/tables.h"

#include <QString>
#include <span>
#include <vector>

namespace tw::engraving {

//! A staff space on paper: a staff 7 mm high, as melodies for one instrument are printed.
inline constexpr double kStaffSpaceMm = 1.75;
inline constexpr double kA4WidthMm = 210;
inline constexpr double kA4HeightMm = 297;

//! How far below its staff's top line a note's line or space lies: 0 is F5, 4 is E4.
double staffY(int key);

struct PlacedEvent {
    NotatedEvent event;
    double x = 0; //!< the middle of the note head, or of the rest
    double y = 0; //!< the head's line or space; a rest's place in the staff
    bool stemUp = true;
    double stemTip = 0;   //!< where the stem ends, under the beam where there is one
    bool flagged = false; //!< an eighth or sixteenth of its own, with a flag on its stem
};

//! One beam from the first note of a group to the last; a second beam of sixteenths follows
//! the notes' own beam marks at the same slope.
struct PlacedBeam {
    std::size_t first = 0; //!< events of the bar
    std::size_t last = 0;
    bool up = true;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0; //!< the line along the stems' tips
    double yAt(double x) const { return x1 == x0 ? y0 : y0 + (y1 - y0) * (x - x0) / (x1 - x0); }
};

struct PlacedBar {
    int number = 0;   //!< from 1
    double x = 0;     //!< where it begins, just after the bar line before it
    double width = 0; //!< to its closing bar line
    std::vector<PlacedEvent> events;
    std::vector<PlacedBeam> beams;
};

//! A tie as an arc between two note heads of one system, or from a head to the system's end
//! or from its start, where the tie crosses a line break.
struct PlacedTie {
    double x0 = 0, x1 = 0;
    double y = 0;       //!< the arc's ends, beside the heads
    bool above = false; //!< the arc bends up, for notes whose stems point down
};

struct StaffSystem {
    double top = 0;  //!< its staff's top line, from the page's top
    double left = 0; //!< its left edge, from the page's left
    double width = 0;
    bool opening = false; //!< the score's first: with the time signature after the clef
    std::vector<PlacedBar> bars;
    std::vector<PlacedTie> ties;
    bool closing = false; //!< the score's last: its last bar line is the final one
};

struct ScorePage {
    int number = 0; //!< from 1
    std::vector<StaffSystem> systems;
};

struct ScoreLayout {
    QString title;
    int tempo = 120;
    double width = kA4WidthMm / kStaffSpaceMm;
    double height = kA4HeightMm / kStaffSpaceMm;
    std::vector<ScorePage> pages;
};

//! The score of the rows with its title and tempo, the title above the first system.
ScoreLayout layoutScore(const QString& title, int tempo, std::span<const RowCode> rows);

} // namespace tw::engraving
