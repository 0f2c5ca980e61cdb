#pragma once
// The text with which a row is shown in the score list.

#include "codecs/score/tables.h"

namespace tw {

//! The three variable fields of a row text.
struct RowFields {
    QString mark;
    QString pitch;
    QString length;
};

//! Fields by row code: empty row, note (code below 990) or rest (990 and above).
RowFields fieldsForCode(RowCode code);

//! The row number as the row text shows it: at least three digits, with leading zeros.
QString rowNumberText(int row);

//! A blank, the row number's text, two blanks, mark, blank, pitch (eight blanks when empty),
//! blank, length: the row text without its line end.
QString rowLine(const QString& number, const RowFields& fields);

//! " 000  " row number, mark, blank, pitch (eight blanks when empty), blank, length, CR LF.
QString composeRowText(int row, const RowFields& fields);

// Where the fields of a row text fall, in columns of the list's fixed-pitch font (an ASCII
// character is one column, a double-byte character two).
//! A note's octave mark follows the row number and two blanks.
inline constexpr int kMarkColumn = 6;
//! A note's pitch, three double-byte characters, begins after the row number, the two-column
//! mark and a blank, and ends before the blank that separates it from the length.
inline constexpr int kPitchColumn = 9;
inline constexpr int kPitchEnd = 15;
//! A note's length, blank-padded on the left, fills the columns after that blank to the row's
//! end; every rest row ends there too, so the lengths stand right-aligned against it.
inline constexpr int kLengthColumn = 16;
inline constexpr int kRowTextEnd = 27;

} // namespace tw
