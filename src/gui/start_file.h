#pragma once
// The one file the editor may be started with (`tunewright FILE`, as the desktop entry and
// the file manager start it).

#include <QApplication>
#include <QString>
#include <optional>

namespace tw::gui {

//! The file named on the command line as an absolute path, resolved against the folder the
//! editor was started in; nothing without one. A usage error ends the program with the
//! usage text.
std::optional<QString> startFile(const QApplication& app);

} // namespace tw::gui
