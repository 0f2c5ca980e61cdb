#pragma once
// The melody as MusicXML 4.0, the file notation programs exchange scores in: one part in
// partwise form, the title as the work's title, the tempo as a metronome mark that also sets
// the playing tempo, and the bars as notation writes them (a quarter note is four divisions,
// so every row lies on whole divisions).

#include "codecs/files/write_error.h"
#include "codecs/score/tables.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <expected>
#include <span>

namespace tw {

//! Divisions of a quarter note in the file: a sixteenth is one.
inline constexpr int kMusicXmlDivisions = 4;

//! The name of the field of the file's miscellaneous facts that tells in quarter notes where the
//! melody ends. Notation fills the last bar with rests; this tells a reader which of them are
//! the melody's own, so a melody that ends in rests comes back with them.
inline constexpr char kMelodyLengthField[] = "tunewright-melody-quarters";

//! The file's bytes, in UTF-8. `tempo` is one of the tempo list's beats per minute.
QByteArray musicXmlBytes(const QString& title, int tempo, std::span<const RowCode> rows);

//! Writes musicXmlBytes() into the device, failing as the melody file writer does.
std::expected<void, WriteError> writeMusicXml(QIODevice& device, const QString& title, int tempo,
                                              std::span<const RowCode> rows);

} // namespace tw
