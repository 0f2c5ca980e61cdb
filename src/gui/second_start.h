#pragma once
// A start while the editor already runs: the file goes to the running window, which comes
// to the front, and this start ends.

#include <QString>
#include <optional>

namespace tw::gui {

//! The exit status of a second start.
enum class SecondStartStatus {
    Done = 0,        //!< the running editor took the file, or there was none
    Busy = 1,        //!< refused while it plays or sends or a box waits, or it did not answer
    FileUnusable = 2 //!< the file is not there, or is no file
};

//! Hands `file` to the editor running at `channelPath`. Without a file, the running window
//! only comes to the front and this start says `msg::kAlreadyRunning` as it always has;
//! what the running editor does with a file, or what is wrong with it, is told on standard
//! error.
SecondStartStatus runSecondStart(const QString& channelPath, const std::optional<QString>& file);

} // namespace tw::gui
