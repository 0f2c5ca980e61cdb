#include "codecs/files/melody_file.h"

#include "codecs/files/cp932.h"
#include "codecs/files/note_text.h"
#include "codecs/files/title.h"
#include "codecs/files/utf8.h"
#include "codecs/overloaded.h"

#include <QFileDevice>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <variant>

namespace tw {
namespace {

constexpr qint64 kPieceSize = 64 * 1024;

bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

// Cuts decoded text into lines. CR LF, a lone CR and a lone LF each end a line: the files of
// Windows, of old Macs and of the text editors of Linux. Text arrives in pieces, so a CR at
// the end of one piece may meet its LF in the next.
class LineSplitter {
public:
    // Hands each finished line to `take`, which answers whether to go on.
    template <typename Take> bool feed(QStringView text, Take&& take)
    {
        qsizetype pos = 0;
        if (afterCr_ && !text.isEmpty()) {
            afterCr_ = false;
            if (text.front() == u'\n')
                pos = 1;
        }
        for (;;) {
            const qsizetype end = std::find_if(text.begin() + pos, text.end(), isLineEnd) - text.begin();
            if (end == text.size()) {
                keep(text.sliced(pos));
                return true;
            }
            keep(text.sliced(pos, end - pos));
            if (!take(std::exchange(line_, {})))
                return false;
            pos = end + 1;
            if (text[end] == u'\n')
                continue;
            if (pos == text.size())
                afterCr_ = true;
            else if (text[pos] == u'\n')
                ++pos;
        }
    }

    // The end of the text: a last line without line end still counts, but a line end at the
    // very end makes no further empty line.
    template <typename Take> void finish(Take&& take)
    {
        if (!line_.isEmpty())
            take(std::exchange(line_, {}));
    }

private:
    // One character past the longest line read is kept: enough to know the line is too long.
    void keep(QStringView part)
    {
        line_.append(part.first(std::min(part.size(), kMaxLineLength + 1 - line_.size())));
    }

    QString line_;
    bool afterCr_ = false;
};

// Acts on the verdict of each line as the open command does, and collects its messages.
class MelodyCollector {
public:
    // Answers whether reading goes on.
    bool take(const QString& line)
    {
        if (line.size() > kMaxLineLength) {
            result_.lastInvalidLine = line;
            return true;
        }
        return std::visit(Overloaded{
                              [this](const line::EmptyRow&) { return addRow(kEmptyRow); },
                              [this](const line::Row& row) { return addRow(row.code); },
                              [this](const line::Tempo& tempo) {
                                  result_.tempo = tempo.bpm;
                                  return true;
                              },
                              [this](const line::Title& title) {
                                  takeTitle(title.text);
                                  return true;
                              },
                              [this, &line](const line::Invalid&) {
                                  result_.lastInvalidLine = line;
                                  return true;
                              },
                              [](const line::Comment&) { return true; },
                          },
                          ParseMmlLine(line));
    }

    MelodyReadResult finish() && { return std::move(result_); }

private:
    void takeTitle(QStringView title)
    {
        if (titleTooWide(title))
            result_.titleCut = true;
        result_.title = cutTitleToLimit(title);
    }

    bool addRow(RowCode code)
    {
        result_.rows.push_back(code);
        if (result_.rows.size() < std::size_t(kMaxRows))
            return true;
        result_.truncated = true;
        return false;
    }

    MelodyReadResult result_;
};

// The bytes read in one encoding: its decoder, the lines of its text and what they make.
template <typename Decoder> struct Reading {
    Decoder decoder;
    LineSplitter lines;
    MelodyCollector melody;
    bool going = true; //!< no line so far has stopped the reading

    void feed(QByteArrayView bytes)
    {
        if (going)
            going = lines.feed(decoder.decode(bytes), take());
    }

    // The end of the bytes: the decoder's last word and a last line without line end.
    void finish()
    {
        if (going && lines.feed(decoder.finish(), take()))
            lines.finish(take());
    }

    auto take()
    {
        return [this](const QString& line) { return melody.take(line); };
    }
};

// Which encoding a file is in shows only at its end: a byte that is no UTF-8 may come last.
// So the bytes are read in both at once, and the UTF-8 reading is dropped as soon as it fails.
std::expected<MelodyReadResult, ReadFailure> readLines(QIODevice& device)
{
    Reading<cp932::Decoder> codePage;
    std::optional<Reading<utf8::Decoder>> unicode(std::in_place);
    const auto dropUnlessUtf8 = [&unicode] {
        if (unicode && !unicode->decoder.valid())
            unicode.reset();
    };

    QByteArray piece(kPieceSize, Qt::Uninitialized);
    qint64 total = 0;
    while (codePage.going || (unicode && unicode->going)) {
        errno = 0;
        const qint64 count = device.read(piece.data(), piece.size());
        if (count < 0)
            return std::unexpected(ReadFailure{
                ReadFailure::Kind::System, qobject_cast<QFileDevice*>(&device) && errno != 0 ? errno : EIO});
        if (count == 0)
            break;
        total += count;
        if (total > kMaxMelodyFileBytes)
            return std::unexpected(ReadFailure{ReadFailure::Kind::TooLarge});
        const QByteArrayView bytes(piece.data(), count);
        codePage.feed(bytes);
        if (unicode)
            unicode->feed(bytes);
        dropUnlessUtf8();
    }
    codePage.finish();
    if (unicode)
        unicode->finish();
    dropUnlessUtf8();

    // Text of ASCII alone reads the same either way; the code page stays the rule.
    if (unicode && unicode->decoder.beyondAscii()) {
        MelodyReadResult result = std::move(unicode->melody).finish();
        result.encoding = TextEncoding::Utf8;
        return result;
    }
    return std::move(codePage.melody).finish();
}

} // namespace

std::expected<MelodyReadResult, ReadFailure> readMelodyFile(QIODevice& device)
{
    // Text mode would drop every CR, and with it the line ends the file is split at.
    const bool textMode = device.isTextModeEnabled();
    device.setTextModeEnabled(false);
    auto result = readLines(device);
    device.setTextModeEnabled(textMode);
    return result;
}

} // namespace tw
