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

//! " 000  " row number, mark, blank, pitch (eight blanks when empty), blank, length, CR LF.
QString composeRowText(int row, const RowFields& fields);

// Where the fields of a row text fall, in columns of the list's fixed-pitch font (an ASCII
// character is one column, a double-byte character two).
//! A note's pitch begins here: after the row number, its two-column mark and a blank.
inline constexpr int kPitchColumn = 9;
//! Every note and rest row ends here, so their lengths stand right-aligned against it.
inline constexpr int kRowTextEnd = 27;

} // namespace tw
