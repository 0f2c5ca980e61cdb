#include "codecs/files/melody_file.h"

#include "codecs/files/cp932.h"
#include "codecs/files/title.h"
#include "support/fail_device.h"
#include "support/printers.h"
#include "support/case_name.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace tw {
namespace {

MelodyReadResult readBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    auto result = readMelodyFile(buffer);
    EXPECT_TRUE(result.has_value());
    return result.value_or(MelodyReadResult{});
}

QByteArray sjis(const QString& text) { return cp932::encode(text); }

QByteArray repeatLine(const QByteArray& line, int times) { return line.repeated(times); }

// What reading met that the open command tells the user of.
struct Met {
    bool titleCut = false;
    bool truncated = false;
    std::optional<QString> lastInvalidLine;
    friend bool operator==(const Met&, const Met&) = default;
};

void PrintTo(const Met& met, std::ostream* os)
{
    *os << (met.titleCut ? "title cut, " : "") << (met.truncated ? "truncated, " : "") << "last invalid line "
        << (met.lastInvalidLine ? met.lastInvalidLine->toStdString() : "none");
}

Met metIn(const MelodyReadResult& result)
{
    return {result.titleCut, result.truncated, result.lastInvalidLine};
}

const Met kNothing{};
const Met kTruncated{false, true, std::nullopt};

// The lines of a file, seen through the rows they make and the last line refused.
struct Lines {
    const char* name;
    QByteArray bytes;
    std::vector<RowCode> rows;
    std::optional<QString> lastInvalidLine;
};

void PrintTo(const Lines& lines, std::ostream* os) { *os << lines.name; }

class LineSplitting : public ::testing::TestWithParam<Lines> {};

TEST_P(LineSplitting, EndsLinesAtCrLfLoneCrAndLoneLf)
{
    const MelodyReadResult result = readBytes(GetParam().bytes);
    EXPECT_EQ(result.rows, GetParam().rows);
    EXPECT_EQ(result.lastInvalidLine, GetParam().lastInvalidLine);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LineSplitting,
    ::testing::Values(
        Lines{"Empty", "", {}, {}}, Lines{"CrLf", "R8\r\nR4\r\n", {991, 992}, {}},
        Lines{"LoneCr", "R8\rR4\r", {991, 992}, {}}, Lines{"LoneLf", "R8\nR4\n", {991, 992}, {}},
        Lines{"EveryKindInOneFile", "R8\r\nR4\rR2\nR1", {991, 992, 993, 994}, {}},
        Lines{"NoFinalLineEnd", "R8\r\nR4", {991, 992}, {}},
        Lines{"EachExtraCrLfIsAnEmptyRow", "R8\r\n\r\n\r\n", {991, 0, 0}, {}},
        Lines{"EachExtraLfIsAnEmptyRow", "R8\n\n\n", {991, 0, 0}, {}}, Lines{"OnlyALineEnd", "\r\n", {0}, {}},
        Lines{"CrBeforeCrLf", "\r\r\n", {0, 0}, {}}, Lines{"LfBeforeCrLf", "\n\r\n", {0, 0}, {}},
        Lines{"LfCrIsTwoLineEnds", "R8\n\rR4", {991, 0, 992}, {}},
        Lines{"InvalidByteBecomesReplacement", "R8\r\n\x80\r\nR4", {991, 992}, QStringLiteral("\uFFFD")},
        Lines{"BrokenLeadByteKeepsTheLineEnd", "O4C8.\x81\r\nR4", {122, 992}, {}},
        Lines{"BrokenLeadByteKeepsALoneLf", "O4C8.\x81\nR4", {122, 992}, {}}),
    test::caseName);

// A file's text as a text editor of Linux saves it, or as this program writes it.
struct Encoded {
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
    std::optional<QString> title;
    std::vector<RowCode> rows;
    std::optional<QString> lastInvalidLine;
};

void PrintTo(const Encoded& file, std::ostream* os) { *os << file.name; }

class Encodings : public ::testing::TestWithParam<Encoded> {};

TEST_P(Encodings, ReadsUtf8WithTextBeyondAsciiAndEverythingElseAsCodePage932)
{
    const MelodyReadResult result = readBytes(GetParam().bytes);
    EXPECT_EQ(result.encoding, GetParam().encoding);
    EXPECT_EQ(result.title, GetParam().title);
    EXPECT_EQ(result.rows, GetParam().rows);
    EXPECT_EQ(result.lastInvalidLine, GetParam().lastInvalidLine);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Encodings,
    ::testing::Values(
        Encoded{"Utf8",
                "'title=\xE6\xAD\x93\xE5\x96\x9C\xE3\x81\xAE\xE6\xAD\x8C\nO4E4\n",
                TextEncoding::Utf8,
                QStringLiteral("歓喜の歌"),
                {163},
                {}},
        Encoded{"Utf8InvalidLine", "R4\n\xE3\x81\x82\n", TextEncoding::Utf8, {}, {992}, QStringLiteral("あ")},
        Encoded{"Utf8BeyondCodePage932",
                "'title=\xF0\x9F\x8E\xB5 \xED\x95\x9C\n",
                TextEncoding::Utf8,
                QStringLiteral("\U0001F3B5 한"),
                {},
                {}},
        Encoded{"ByteOrderMarkDropped",
                "\xEF\xBB\xBF'title=x\r\nR4\r\n",
                TextEncoding::Utf8,
                QStringLiteral("x"),
                {992},
                {}},
        Encoded{"CodePage932",
                "'title=" + sjis(QStringLiteral("歓喜の歌")) + "\r\nO4E4\r\n",
                TextEncoding::CodePage932,
                QStringLiteral("歓喜の歌"),
                {163},
                {}},
        Encoded{"AsciiIsCodePage932",
                "'title=Ode\r\nO4E4\r\n",
                TextEncoding::CodePage932,
                QStringLiteral("Ode"),
                {163},
                {}},
        // One byte that is no UTF-8, even the very last, makes the whole file code page 932.
        Encoded{"Utf8WithABrokenLastByte",
                "'title=\xE6\xAD\x93\nR4\n\xE6",
                TextEncoding::CodePage932,
                cp932::decode("\xE6\xAD\x93"),
                {992},
                QStringLiteral("\uFFFD")}),
    test::caseName);

// A device that hands out one byte per read, so every line end and every double-byte
// character of a file is cut between two reads somewhere.
class OneByteAtATime : public QIODevice {
public:
    explicit OneByteAtATime(QByteArray content) : content_(std::move(content))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64) override
    {
        if (next_ == content_.size())
            return 0;
        *data = content_[next_++];
        return 1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray content_;
    qsizetype next_ = 0;
};

TEST(ReadMelodyFile, ReadsTheSameWhateverPiecesTheBytesArriveIn)
{
    const QByteArray codePage = "'title=" + sjis(QStringLiteral("①髙～")) + "\r'tempo=150\r\nO4C8\r\n\r\n"
        + "R8\nx\r\x81\r\nO5F1\r\n\r\n";
    const QByteArray unicode =
        QStringLiteral("\uFEFF'title=①髙～\r'tempo=150\r\nO4C8\n\nR8\nx\r\n\U0001F3B5\nO5F1\r\n\n").toUtf8();
    for (const QByteArray& bytes : {codePage, unicode}) {
        OneByteAtATime device(bytes);
        const auto trickled = readMelodyFile(device);
        ASSERT_TRUE(trickled.has_value());
        const MelodyReadResult whole = readBytes(bytes);
        EXPECT_EQ(trickled->rows, whole.rows);
        EXPECT_EQ(trickled->title, whole.title);
        EXPECT_EQ(trickled->tempo, whole.tempo);
        EXPECT_EQ(trickled->lastInvalidLine, whole.lastInvalidLine);
        EXPECT_EQ(trickled->encoding, whole.encoding);
        EXPECT_EQ(metIn(*trickled), metIn(whole));

        EXPECT_EQ(whole.rows, (std::vector<RowCode>{121, 0, 991, 297, 0}));
        EXPECT_EQ(whole.title, QStringLiteral("①髙～"));
        EXPECT_EQ(whole.tempo, 150);
    }
    EXPECT_EQ(readBytes(codePage).lastInvalidLine, QStringLiteral("\uFFFD"));
    EXPECT_EQ(readBytes(unicode).lastInvalidLine, QStringLiteral("\U0001F3B5"));
}

TEST(ReadMelodyFile, StopsAt500RowsAndSaysSo)
{
    const MelodyReadResult result = readBytes("'tempo=60\r\n" + repeatLine("O4C8\r\n", 600)
                                              + "'title=late\r\n'tempo=180\r\n");
    EXPECT_EQ(result.rows, std::vector<RowCode>(500, 121));
    EXPECT_TRUE(result.truncated);
    EXPECT_EQ(result.tempo, 60);
    EXPECT_EQ(result.title, std::nullopt);
    EXPECT_EQ(metIn(result), kTruncated);
}

TEST(ReadMelodyFile, SaysSoAlsoWhenTheFileEndsAtThe500thRow)
{
    const MelodyReadResult exactly = readBytes(repeatLine("R4\r\n", 499) + "bad\r\n\r\n");
    EXPECT_EQ(exactly.rows.size(), 500u);
    EXPECT_EQ(metIn(exactly), (Met{false, true, QStringLiteral("bad")}));

    const MelodyReadResult fewer = readBytes(repeatLine("R4\r\n", 499));
    EXPECT_FALSE(fewer.truncated);
    EXPECT_EQ(metIn(fewer), kNothing);
}

TEST(ReadMelodyFile, ClosingMessageNamesTheLastInvalidLine)
{
    const MelodyReadResult result = readBytes("O4C8\r\nfirst bad\r\nR4\r\n'a comment\r\nO4H8\r\nO3F4\r\n");
    EXPECT_EQ(result.rows, (std::vector<RowCode>{121, 992, 53}));
    EXPECT_EQ(result.lastInvalidLine, QStringLiteral("O4H8"));
    EXPECT_EQ(metIn(result), (Met{false, false, QStringLiteral("O4H8")}));
}

TEST(ReadMelodyFile, FileWithoutRowsIsOpened)
{
    for (const QByteArray& bytes : {QByteArray(), QByteArray("'one\r\n'two")}) {
        const MelodyReadResult result = readBytes(bytes);
        EXPECT_TRUE(result.rows.empty());
        EXPECT_EQ(result.title, std::nullopt);
        EXPECT_EQ(result.tempo, std::nullopt);
        EXPECT_EQ(metIn(result), kNothing);
    }
}

TEST(ReadMelodyFile, LastTitleAndTempoWin)
{
    const MelodyReadResult result = readBytes(
        "'title=first\r\n'tempo=60\r\nR1\r\n'Title=  second \r\n'TEMPO=100\r\n");
    EXPECT_EQ(result.title, QStringLiteral("second"));
    EXPECT_EQ(result.tempo, 90);
}

// A file may hold any number of long title lines: each is cut as the title box cuts it, and
// that one was cut is reported once for the file.
TEST(ReadMelodyFile, ReportsATitleCutAndCutsEveryTitleLikeTheTitleBox)
{
    const QString tooWide = QString(u'曲').repeated(37);
    const QString huge = QString(u'x').repeated(int(kMaxLineLength) - 7);
    const QByteArray titles = "'title=" + sjis(tooWide) + "\r\n'title=" + sjis(huge) + "\r\n";

    const MelodyReadResult longLast = readBytes("R4\r\n" + titles + repeatLine("R8\r\n", 600));
    EXPECT_EQ(longLast.title, cutTitleToLimit(huge));
    EXPECT_EQ(metIn(longLast), (Met{true, true, std::nullopt}));

    const MelodyReadResult shortLast = readBytes(titles + "'title=short\r\nbad\r\n");
    EXPECT_EQ(shortLast.title, QStringLiteral("short"));
    EXPECT_EQ(metIn(shortLast), (Met{true, false, QStringLiteral("bad")}));

    const MelodyReadResult fits = readBytes("'title=" + sjis(QString(u'曲').repeated(32)) + "\r\n");
    EXPECT_EQ(metIn(fits), kNothing);
}

// A line is read as what it says up to kMaxLineLength characters; a longer one is invalid
// however it begins, and no more of it is kept than shows that.
TEST(ReadMelodyFile, ALineLongerThanAnyMelodyNeedsIsInvalid)
{
    const auto longest = [](const QByteArray& start) { return start.leftJustified(kMaxLineLength, 'x'); };
    const QByteArray overlong = longest("O4C8.") + 'x';
    const struct {
        const char* name;
        QByteArray line;
        std::vector<RowCode> rows;
        bool invalid;
    } cases[] = {
        {"a note of the longest length", longest("O4C8."), {122}, false},
        {"a comment of the longest length", longest("'remark"), {}, false},
        {"a note one character longer", overlong, {}, true},
        {"a title line one character longer", longest("'title=") + 'x', {}, true},
        {"a comment one character longer", longest("'remark") + 'x', {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MelodyReadResult result = readBytes(c.line + "\r\nR4\r\n");
        std::vector<RowCode> rows = c.rows;
        rows.push_back(992);
        EXPECT_EQ(result.rows, rows);
        EXPECT_EQ(result.title, std::nullopt);
        EXPECT_EQ(result.lastInvalidLine.has_value(), c.invalid);
    }

    // A line of nearly the most a file may hold is kept only as far as it shows it is too long.
    const MelodyReadResult huge = readBytes("R8\r\n" + QByteArray(kMaxMelodyFileBytes - 8, 'x') + "\r\nR4");
    EXPECT_EQ(huge.rows, (std::vector<RowCode>{991, 992}));
    EXPECT_EQ(huge.lastInvalidLine, QString(kMaxLineLength + 1, u'x'));
    EXPECT_EQ(readBytes(overlong).lastInvalidLine, QString::fromLatin1(overlong));
}

// The reading stops at kMaxMelodyFileBytes: a device that holds more before its 500th row is
// refused, whatever it holds; one whose 500th row comes first is read as always.
TEST(ReadMelodyFile, RefusesMoreBytesThanAMelodyFileHolds)
{
    const QByteArray comment = "'" + QByteArray(98, 'c') + "\r\n";
    const QByteArray fills = comment.repeated(int(kMaxMelodyFileBytes / comment.size()));
    const QByteArray atTheLimit = fills + QByteArray(kMaxMelodyFileBytes - fills.size() - 2, 'R') + "\r\n";
    ASSERT_EQ(atTheLimit.size(), kMaxMelodyFileBytes);

    QBuffer fits;
    fits.setData(atTheLimit);
    fits.open(QIODevice::ReadOnly);
    const auto read = readMelodyFile(fits);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->rows.empty());

    QBuffer tooLarge;
    tooLarge.setData(atTheLimit + "R8");
    tooLarge.open(QIODevice::ReadOnly);
    const auto refused = readMelodyFile(tooLarge);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(), ReadFailure{ReadFailure::Kind::TooLarge});

    const MelodyReadResult rowsFirst = readBytes(repeatLine("R8\r\n", 500) + atTheLimit);
    EXPECT_TRUE(rowsFirst.truncated);
}

TEST(ReadMelodyFile, ReadsCrLfEvenFromADeviceInTextMode)
{
    QBuffer buffer;
    buffer.setData("R8\r\nR4\r\n");
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    const auto result = readMelodyFile(buffer);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->rows, (std::vector<RowCode>{991, 992}));
    EXPECT_TRUE(buffer.isTextModeEnabled());
}

TEST(ReadMelodyFile, ReportsADeviceThatFailsWhileReading)
{
    FailDevice device(6, "R8\r\nR4\r\nR2\r\n");
    const auto result = readMelodyFile(device);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), (ReadFailure{ReadFailure::Kind::System, EIO}));
}

// The melody files that come with the program and its tests, written with CR LF in code page
// 932 as the save writes them. None of them passes for UTF-8 and none has a lone LF, so each
// reads exactly as it did when a lone LF stayed in its line. Two seeds of the fuzz corpus are
// crafted to hold what the save never writes: a lone LF, and the text of a Linux text editor.
TEST(ReadMelodyFile, TheMelodyFilesWeShipStillReadAsCodePage932)
{
    const QStringList crafted{QStringLiteral("lines.tun"), QStringLiteral("text-editor.tun")};
    const QString root = QStringLiteral(TUNEWRIGHT_SOURCE_DIR);
    QStringList files;
    for (const char* folder : {"/examples", "/fuzz/corpus/melody_reader"}) {
        QDirIterator found(root + QLatin1String(folder), {QStringLiteral("*.tun")}, QDir::Files);
        while (found.hasNext())
            files << found.next();
    }
    ASSERT_GE(files.size(), 6);
    static const QRegularExpression loneLf(QStringLiteral("(?<!\r)\n"));
    for (const QString& path : files) {
        if (crafted.contains(QFileInfo(path).fileName()))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        const MelodyReadResult result = readBytes(bytes);
        EXPECT_EQ(result.encoding, TextEncoding::CodePage932) << path.toStdString();
        EXPECT_FALSE(QString::fromLatin1(bytes).contains(loneLf)) << path.toStdString();
        if (path.endsWith(QStringLiteral("/ode-to-joy.tun"))) {
            EXPECT_EQ(result.title, QStringLiteral("歓喜の歌"));
            EXPECT_EQ(metIn(result), kNothing);
        }
    }
}

// What the save writes, the open reads back: the rows, the tempo and the title without its
// surrounding blanks.
TEST(MelodyFileRoundTrip, ReadsBackWhatWasWritten)
{
    std::vector<RowCode> rows{0, 50, 297, 990, 994, 0, 173, 1, 351};
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    ASSERT_TRUE(writeMelodyFile(buffer, QStringLiteral(" ①の曲 "), QStringLiteral("150"), rows));
    buffer.seek(0);
    const auto result = readMelodyFile(buffer);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->rows, rows);
    EXPECT_EQ(result->title, QStringLiteral("①の曲"));
    EXPECT_EQ(result->tempo, 150);
    EXPECT_EQ(metIn(*result), kNothing);
}

} // namespace
} // namespace tw
