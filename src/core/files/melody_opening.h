#pragma once
// A melody file taken in as the open command takes it: read to its end before
// anything of the document changes, with what reading met told as messages in
// the order the command tells them. The window's Open and the command line's
// verbs both start here; each puts the melody where it keeps one.

#include "codecs/files/read_failure.h"
#include "codecs/score/row.h"
#include "core/message.h"
#include "core/score/document.h"

#include <QIODevice>
#include <QString>
#include <expected>
#include <optional>
#include <vector>

namespace tw {

struct OpenedMelody {
    std::vector<RowCode> rows;
    //! The last title line's title, cut to the limit; nothing leaves the title a reset gives.
    std::optional<QString> title;
    //! The title holds characters a melody file cannot, which the title box turns into "?".
    bool titleNeedsReplacing = false;
    //! The last tempo line's tempo; nothing leaves the tempo a reset gives.
    std::optional<int> tempo;
    //! Told once the rows are in: the title limit, then the row limit.
    std::vector<Message> whileReading;
    //! The closing word where lines of the file are no rows, with the last of them.
    std::optional<Message> invalidLines;
    //! The plain closing word where every line came across.
    std::optional<Message> opened;

    //! Rows 1 to the end line of `document` become the file's rows.
    void putRows(Document& document) const;
};

//! Why a melody file could not be opened: nothing is at the path, or what is there cannot be read.
struct OpenFailure {
    enum class Kind { Missing, Unreadable };
    Kind kind = Kind::Missing;
    ReadFailure reason{ReadFailure::Kind::System}; //!< for Unreadable
};

//! The message the open command shows for `failure` of the file at `path`.
Message openFailureMessage(const QString& path, const OpenFailure& failure);

//! The melody of the file at `path`. A folder, a device or a pipe is refused before it is
//! opened: a device or a pipe may block the open or never end. So is a file larger than
//! kMaxMelodyFileBytes.
std::expected<OpenedMelody, OpenFailure> openMelodyFile(const QString& path);

//! The melody from the device's position to its end, for a reader that opened the file
//! itself; fails as the reading of the file failed.
std::expected<OpenedMelody, ReadFailure> readOpenedMelody(QIODevice& device);

} // namespace tw
