#pragma once
// Melody files (.tun): code page 932 text with CR LF line ends, a title line, a tempo line
// and one note-text line per row. Read and written through a QIODevice, so the commands hand
// in a file and tests a buffer or a failing device. A file typed in a text editor of Linux,
// in UTF-8 with LF line ends, is read too; what is written is always code page 932 and CR LF.

#include "codecs/files/read_failure.h"
#include "codecs/files/write_error.h"
#include "codecs/score/tables.h"

#include <QIODevice>
#include <QString>
#include <expected>
#include <optional>
#include <span>
#include <vector>

namespace tw {

//! The encoding a melody file was read in.
enum class TextEncoding { CodePage932, Utf8 };

//! The most a melody file is read for. 500 rows take a few kilobytes, and even 500 rows of
//! lines at kMaxLineLength stay within it: a larger file holds something else.
inline constexpr qint64 kMaxMelodyFileBytes = 1024 * 1024;

//! The longest line read as what it says. The longest line a melody needs, the title line of
//! the widest title, has 71 characters; a longer line is invalid however it begins, so a line
//! of any length costs no more than this.
inline constexpr qsizetype kMaxLineLength = 1024;

struct MelodyReadResult {
    std::vector<RowCode> rows;              //!< at most 500, in file order
    std::optional<QString> title;           //!< the last title line's title, already cut to the limit
    bool titleCut = false;                  //!< a title line was too wide and had to be cut
    std::optional<int> tempo;               //!< the last tempo line's tempo: 60 to 180 beats per minute
    bool truncated = false;                 //!< the 500th row stopped the reading
    std::optional<QString> lastInvalidLine; //!< at most kMaxLineLength characters and one more
    TextEncoding encoding = TextEncoding::CodePage932;
};

//! Reads a melody file from the device's current position to its end, line by line: CR LF, a
//! lone CR or a lone LF ends a line. Bytes that are all well-formed UTF-8, with at least one
//! beyond ASCII, are read as UTF-8 (a byte-order mark dropped); any other bytes as code page
//! 932. The device is read in pieces, so memory holds only what is kept (the rows, the title,
//! the last invalid line), whatever the file's size.
//! The bytes are read as they are, even from a device opened in text mode.
//! Fails when the device cannot be read (with the read's errno, or EIO for a device that sets
//! none), and as TooLarge when it holds more than kMaxMelodyFileBytes before its 500th row.
std::expected<MelodyReadResult, ReadFailure> readMelodyFile(QIODevice& device);

//! Writes the title line, the tempo line and one note-text line per row, each ended by CR LF,
//! in code page 932 ("?" for what it cannot represent). The title is written unchanged.
//! A file device is flushed, so a full disk shows here. A device that takes fewer bytes than
//! given fails with the kind of errno for a file device, and as Other with code EIO otherwise.
std::expected<void, WriteError> writeMelodyFile(QIODevice& device, const QString& title,
                                                const QString& tempoText, std::span<const RowCode> rows);

} // namespace tw
