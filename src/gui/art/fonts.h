#pragma once
// The window's two Japanese faces, both from the IPA fonts the package depends on.

#include <QFont>

namespace tw::art {

//! The fixed-pitch face of the score list and the title box: every full-width character is
//! exactly two ASCII columns wide, so the columns of the row texts line up.
QFont rowFont();

//! The proportional face of captions and labels at `pixels` pixels.
QFont captionFont(int pixels);

} // namespace tw::art
