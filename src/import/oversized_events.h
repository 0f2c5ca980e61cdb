#pragma once
// portSMF grows an event's buffer 128 bytes at a time and copies it each time, so a single
// text or system-exclusive event of megabytes costs minutes. No melody needs such an event:
// before the parser sees the file, every one is cut to its first kMaxEventBytes.

#include "import/import_failure.h"

#include <QByteArray>
#include <expected>

namespace tw {

//! More than any track name, tempo or time signature takes.
inline constexpr int kMaxEventBytes = 1024;

//! The MIDI file with each meta and system-exclusive event longer than kMaxEventBytes cut to
//! that length and its track's length told again; the bytes themselves where none is longer
//! or where the tracks cannot be walked (the parser then says what is wrong). Fails for a long
//! event that runs past the end of its track, which the parser would read to the file's end.
std::expected<QByteArray, ImportFailure> withOversizedEventsCut(const QByteArray& bytes);

} // namespace tw
