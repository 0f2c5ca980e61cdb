#pragma once
// A melody file named on the command line, read as the open command reads it.

#include "codecs/score/tables.h"
#include "core/files/melody_opening.h"
#include "core/ports.h"

#include <QString>
#include <expected>
#include <optional>

namespace tw::cli {

//! The melody in the file at `path`, opened as the shell names it, a pipe or /dev/stdin
//! included, so a script can hand a melody through; an error names the path and the reason.
std::expected<OpenedMelody, QString> readMelodyInput(const QString& path);

//! The melody in the file at `path` as the editor's Open takes it in, for a verb that does
//! what the window does: what the open tells goes to `messages` in the window's order, but
//! for the plain confirmation, which tells a script nothing. Nothing when the file could not
//! be opened (that too is told).
std::optional<OpenedMelody> openAsEditor(const QString& path, MessageBoxPort& messages);

//! The tempo list's entry the melody's tempo line chooses; the default one without a line.
const TempoItem& tempoItemOf(const OpenedMelody& melody);

} // namespace tw::cli
