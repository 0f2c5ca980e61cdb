#pragma once
// Where the play command starts, as the start option `optPlayStart` shows it.

namespace tw {

//! At the first row, or at the current row: after a stop, the row it stopped at.
enum class PlayStart { FromTop, FromRow };

} // namespace tw
