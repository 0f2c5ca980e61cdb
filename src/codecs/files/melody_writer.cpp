/*
 * Builds the whole text in memory (title line, tempo line, then one note-text line per row) and
 * hands its code page 932 encoding to writeAll at once.
 */
#include "codecs/files/melody_file.h"

#include "codecs/files/cp932.h"
#include "codecs/files/note_text.h"

#include <QFileDevice>
#include <cerrno>

namespace tw {
namespace {

QString melodyText(const QString& title, const QString& tempoText, std::span<const RowCode> rows)
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString text = QStringLiteral("'title=") + title + lineEnd + QStringLiteral("'tempo=") + tempoText
        + lineEnd;
    // An empty row's note text is "", so it writes a bare CR LF, which the reader reads back as an
    // empty row.
    for (const RowCode code : rows)
        text += CodeToMml(code) + lineEnd;
    return text;
}

} // namespace

std::expected<void, WriteError> writeMelodyFile(QIODevice& device, const QString& title,
                                                const QString& tempoText, std::span<const RowCode> rows)
{
    return writeAll(device, cp932::encode(melodyText(title, tempoText, rows)));
}

} // namespace tw
