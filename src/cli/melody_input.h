#pragma once
// A melody file named on the command line, read as the open command reads it.
// The file is opened as the shell names it, a pipe or /dev/stdin included, so a
// script can hand a melody through; errors are the companion's own lines.

#include "codecs/score/tables.h"
#include "core/files/melody_opening.h"

#include <QString>
#include <expected>

namespace tw::cli {

//! The melody in the file at `path`; an error names the path and the reason.
std::expected<OpenedMelody, QString> readMelodyInput(const QString& path);

//! The tempo list's entry the melody's tempo line chooses; the default one without a line.
const TempoItem& tempoItemOf(const OpenedMelody& melody);

} // namespace tw::cli
