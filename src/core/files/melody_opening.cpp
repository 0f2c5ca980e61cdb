/*
 * Turns a melody file into an OpenedMelody. openMelodyFile checks the path before opening it
 * read-only, while readOpenedMelody takes a device that is already open. Both read through
 * readMelodyFile and pass a success through opened(), which builds the messages and picks the
 * closing one. putRows later copies the rows into a Document.
 */
#include "core/files/melody_opening.h"

#include "codecs/files/melody_file.h"
#include "codecs/files/title.h"
#include "core/message_catalogue.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

namespace tw {
namespace {

OpenedMelody opened(MelodyReadResult read)
{
    const msg::ReadingReport report = msg::readingReport(read);
    // titleNeedsReplacing is true only when there is a title and titleAsStored changes it.
    OpenedMelody melody{
        std::move(read.rows), read.title,          read.title && titleAsStored(*read.title) != *read.title,
        read.tempo,           report.whileReading, std::nullopt,
        std::nullopt};
    // The closing word is one or the other: lines left out, or the plain confirmation.
    (read.lastInvalidLine ? melody.invalidLines : melody.opened) = report.closing;
    return melody;
}

std::unexpected<OpenFailure> unreadable(ReadFailure reason)
{
    return std::unexpected(OpenFailure{OpenFailure::Kind::Unreadable, reason});
}

} // namespace

void OpenedMelody::putRows(Document& document) const
{
    // Rows are written from index 1, leaving entry 0 alone, so ScoreData must hold at least
    // rows.size() + 1 entries. Three rows fill 1 to 3 and set EndRow to 4.
    std::ranges::transform(rows, document.ScoreData.begin() + 1, [](RowCode code) { return Row{code}; });
    document.EndRow = int(rows.size()) + 1;
}

Message openFailureMessage(const QString& path, const OpenFailure& failure)
{
    // A missing file carries no reason, so its message leaves the path out.
    if (failure.kind == OpenFailure::Kind::Missing)
        return {msg::kMissingFile};
    return msg::readFailure(path, failure.reason);
}

std::expected<OpenedMelody, OpenFailure> openMelodyFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::unexpected(OpenFailure{OpenFailure::Kind::Missing});
    if (info.isDir())
        return unreadable({ReadFailure::Kind::Folder});
    if (!info.isFile())
        return unreadable({ReadFailure::Kind::NotAFile});
    // Refused before a byte is read: a file of gigabytes would take minutes to go through.
    if (info.size() > kMaxMelodyFileBytes)
        return unreadable({ReadFailure::Kind::TooLarge});

    QFile file(path);
    // Cleared so that a failed open that sets no errno reports EIO rather than a leftover value.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return unreadable({ReadFailure::Kind::System, errno ? errno : EIO});
    auto melody = readMelodyFile(file);
    if (!melody)
        return unreadable(melody.error());
    return opened(*std::move(melody));
}

std::expected<OpenedMelody, ReadFailure> readOpenedMelody(QIODevice& device)
{
    auto melody = readMelodyFile(device);
    if (!melody)
        return std::unexpected(melody.error());
    return opened(*std::move(melody));
}

} // namespace tw
