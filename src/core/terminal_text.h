#pragma once
// Text from files on a terminal. A title, an invalid line or a path can hold ESC, BEL or NUL,
// and on a terminal those would move the cursor, clear the screen or retitle the window: the
// command-line companion and a second start of the editor print such text escaped.

#include <QString>
#include <QStringView>

namespace tw {

//! `text` with every control character (C0, DEL and C1, line breaks included) written as
//! an escape such as "\x1b": it shows on a terminal as one line and does nothing there.
QString terminalSafe(QStringView text);

//! A message as the window shows it, for a terminal: its line breaks stay and every other
//! control character becomes an escape.
QString terminalLines(const QString& message);

} // namespace tw
