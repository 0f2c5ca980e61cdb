#pragma once
// What an import did, as the command-line companion tells it on standard error.

#include "import/melody_import.h"

#include <QStringList>

namespace tw::cli {

//! One line per fact: where the line came from, then the tempo against the source's and the
//! steps that changed notes, the same steps with the same figures as the window's report.
QStringList importReportLines(const ImportedMelody& melody, const QString& title);

} // namespace tw::cli
