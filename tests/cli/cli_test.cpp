// tunewright-cli as a script sees it: its output, its exit status, the files it writes.

#include "codecs/files/cp932.h"
#include "codecs/midi/midi_file_writer.h"
#include "codecs/musicxml/musicxml_writer.h"
#include "codecs/transfer/wave_file.h"
#include "cli/cli_run.h"
#include "support/printers.h"
#include "support/special_files.h"
#include "tunewright/version.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace tw {
namespace {

// Each test gets its own fresh QTemporaryDir, which Qt removes with everything in it when the
// fixture is destroyed. Every input and output the tests name lives inside it, so no test sees
// another's files.
class CliTest : public testing::Test {
protected:
    // An empty name yields the temporary directory itself. UsageAndFileErrorsExitWith2 relies on
    // this to make a subfolder and to list what is left afterwards.
    QString path(const QString& name) const { return dir_.filePath(name); }

    //! A melody file of these lines, each ended by CR LF, in code page 932.
    QString melodyFile(const QString& name, const QStringList& lines) const
    {
        // The join puts CR LF between lines, and the appended CR LF ends the last one too. For
        // example, {"O4C8"} becomes "O4C8\r\n", and two empty strings become "\r\n\r\n", which is
        // two empty rows. The text is then encoded to code page 932 bytes before it is written.
        return file(name, cp932::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    // Writes the bytes exactly as given, with no encoding, so tests can plant UTF-8, binary noise
    // or control characters. A failed open only marks the test failed and returns the path anyway.
    // The QFile closes when it goes out of scope, so the bytes are on disk before the command line
    // program runs.
    QString file(const QString& name, const QByteArray& bytes) const
    {
        QFile out(path(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    }

    // Returns an empty array when the file cannot be opened. An output that was never written
    // therefore compares as empty instead of stopping the test.
    static QByteArray contents(const QString& path)
    {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

private:
    // Created in the fixture's constructor; all of path(), file() and melodyFile() resolve against
    // it.
    QTemporaryDir dir_;
};

//! A usage error: what is wrong in one line, then where the help is.
const QString kUsage = QStringLiteral(
    "tunewright-cli: %1\nTry 'tunewright-cli --help' for more information.\n");

//! A usage error of a verb, with the verb's help to read.
QString verbUsage(const char* verb, const QString& problem)
{
    // Both %1 markers take the verb and %2 takes the problem. For example, ("show", "missing
    // FILE.tun") gives "tunewright-cli: show: missing FILE.tun" followed by the line pointing at
    // "tunewright-cli show --help".
    return QStringLiteral("tunewright-cli: %1: %2\nTry 'tunewright-cli %1 --help' for more information.\n")
        .arg(QLatin1StringView(verb), problem);
}

// Builds one expected line per row, numbered first through last inclusive. The number is padded to
// three digits with zeros, so rowLines(1, 2, f) gives " 001  f\n 002  f\n".
QString rowLines(int first, int last, const QString& fields)
{
    QString lines;
    for (int row = first; row <= last; ++row)
        lines += QStringLiteral(" %1  ").arg(row, 3, 10, QLatin1Char('0')) + fields + u'\n';
    return lines;
}

// The expected output shows several things. The blanks around the title are dropped. The tempo 100
// is shown as 90. The empty line becomes the empty row 002. The comment line takes no row, which
// is why O5F1 is row 004 with its octave mark.
TEST_F(CliTest, ShowPrintsWhatTheEditorShowsAfterOpening)
{
    const QString melody = melodyFile(QStringLiteral("song.tun"),
                                      {QStringLiteral("'title=  テスト曲 "), QStringLiteral("'tempo=100"),
                                       QStringLiteral("O4C4."), QString(), QStringLiteral("R4"),
                                       QStringLiteral("'a remark"), QStringLiteral("O5F1")});
    const CliRun run = runCli({QStringLiteral("show"), melody});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.toStdString(),
              QStringLiteral("title: テスト曲\n"
                             "tempo: 90\n"
                             " 001  　 ド　　 付点4分音符\n"
                             " 002            \n"
                             " 003                4分休符\n"
                             " 004  ↑ ファ　      全音符\n")
                  .toStdString());
    EXPECT_EQ(run.err.toStdString(), "ファイルを開きました。\n");
}

// O6C8 and O4H8 get no row, so the three valid lines are numbered 1 to 3. Standard error names
// only the last invalid line, after a blank line, and the exit status stays 0.
TEST_F(CliTest, ShowEndsItsMessagesWithTheLastInvalidLine)
{
    const QString melody = melodyFile(QStringLiteral("bad.tun"),
                                      {QStringLiteral("O4C8"), QStringLiteral("O6C8"), QStringLiteral("R8"),
                                       QStringLiteral("O4H8"), QStringLiteral("O4D8")});
    const CliRun run = runCli({QStringLiteral("show"), melody});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.toStdString(),
              QStringLiteral("title: 無題\n"
                             "tempo: 120\n"
                             " 001  　 ド　　     8分音符\n"
                             " 002                8分休符\n"
                             " 003  　 レ　　     8分音符\n")
                  .toStdString());
    EXPECT_EQ(run.err.toStdString(), "ファイルに不正な行が含まれています。\n\nO4H8\n");
}

// The catalogue's messages, the rows and the untitled melody's name speak the desktop's first
// language where the program has it, Japanese otherwise, or the language --lang names; the
// program's own words ("title:", "tempo:") stay English.
TEST_F(CliTest, ShowSpeaksTheDesktopsLanguageOrTheOneAsked)
{
    // The same melody, with one invalid line, is run under every locale case. Both the rows and
    // the error message must switch language together.
    const QString melody = melodyFile(
        QStringLiteral("song.tun"), {QStringLiteral("O4C+4"), QStringLiteral("R2"), QStringLiteral("O4H8")});
    const QString japanese = QStringLiteral("title: 無題\n"
                                            "tempo: 120\n"
                                            " 001  　 ド＃　     4分音符\n"
                                            " 002                2分休符\n");
    const QString japaneseErr = QStringLiteral("ファイルに不正な行が含まれています。\n\nO4H8\n");
    const QString english = QStringLiteral("title: Untitled\n"
                                           "tempo: 120\n"
                                           " 001     C♯     quarter note\n"
                                           " 002                half rest\n");
    const QString englishErr = QStringLiteral("The file contains invalid lines. The last one:\n\nO4H8\n");

    // Removes all four locale variables first, so each case is governed only by the variables it
    // sets itself.
    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        bare.remove(QLatin1StringView(name));
    // The cases pin the precedence. LC_ALL wins over LANG. The first entry of LANGUAGE decides,
    // and "German before English" falls back to Japanese rather than going on to English. C and an
    // empty locale mean Japanese. --lang, in either spelling, overrides the environment.
    const struct {
        const char* name;
        QStringList variables;
        QStringList options;
        bool inEnglish;
    } cases[] = {
        {"an English desktop", {QStringLiteral("LANG=en_US.UTF-8")}, {}, true},
        {"a British one",
         {QStringLiteral("LC_ALL=en_GB.UTF-8"), QStringLiteral("LANG=ja_JP.UTF-8")},
         {},
         true},
        {"English first among the languages",
         {QStringLiteral("LANGUAGE=en:ja"), QStringLiteral("LANG=ja_JP.UTF-8")},
         {},
         true},
        {"C", {QStringLiteral("LANG=C")}, {}, false},
        {"no locale at all", {}, {}, false},
        {"a Japanese desktop", {QStringLiteral("LANG=ja_JP.UTF-8")}, {}, false},
        {"a language without a translation", {QStringLiteral("LANG=de_DE.UTF-8")}, {}, false},
        {"German before English",
         {QStringLiteral("LANGUAGE=de:en"), QStringLiteral("LANG=en_US.UTF-8")},
         {},
         false},
        {"--lang en under C",
         {QStringLiteral("LANG=C")},
         {QStringLiteral("--lang"), QStringLiteral("en")},
         true},
        {"--lang=ja on an English desktop",
         {QStringLiteral("LANG=en_US.UTF-8")},
         {QStringLiteral("--lang=ja")},
         false},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment = bare;
        for (const QString& variable : c.variables)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        // The options go before the verb, where the program-wide options are accepted.
        const CliRun run = runCli(c.options + QStringList{QStringLiteral("show"), melody}, environment);
        EXPECT_EQ(run.exitCode, 0) << c.name;
        EXPECT_EQ(run.out, c.inEnglish ? english : japanese) << c.name;
        EXPECT_EQ(run.err, c.inEnglish ? englishErr : japaneseErr) << c.name;
    }
}

// Row 601 is a title line. Because reading stops after 500 rows, it is never read and the title
// stays untitled. The output must hold exactly rows 1 to 500, followed by one warning on standard
// error.
TEST_F(CliTest, ShowStopsAt500Rows)
{
    QStringList lines(600, QStringLiteral("O4C8"));
    lines.append(QStringLiteral("'title=never read"));
    const CliRun run = runCli({QStringLiteral("show"), melodyFile(QStringLiteral("long.tun"), lines)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              QStringLiteral("title: 無題\ntempo: 120\n")
                  + rowLines(1, 500, QStringLiteral("　 ド　　     8分音符")));
    EXPECT_EQ(run.err.toStdString(), "500行を超えた部分は読み込まれません。\n");
}

TEST_F(CliTest, ShowSaysWhenAFileHoldsNoMelody)
{
    // The explicit length, sizeof minus one, keeps the embedded NUL bytes and drops only the
    // literal's terminator. Passing the bare pointer would cut the array at the first NUL.
    static const char kPicture[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\n\n\x08\x06";
    const struct {
        const char* name;
        QByteArray bytes;
        int exitCode;
    } cases[] = {
        // The start of a PNG picture: its lines, an empty one among them, are none a melody has.
        {"Picture", QByteArray(kPicture, sizeof kPicture - 1), 1},
        {"Text", "Dear Sir,\n\nthank you for the tune.\n", 1},
        // One line a melody has is enough, and a melody of no line at all is one too.
        {"TextWithATempo", "Dear Sir,\n'tempo=90\n", 0},
        {"TextWithARest", "Dear Sir,\nR4\n", 0},
        {"Comments", "'a remark\n", 0},
        {"Empty", "", 0},
    };
    // Each case writes its own file, named after the case. Accepted files are checked only for
    // exit status 0. Refused ones must print nothing on standard output and a single line naming
    // the file on standard error.
    for (const auto& c : cases) {
        const QString melody = file(QStringLiteral("%1.tun").arg(QLatin1StringView(c.name)), c.bytes);
        const CliRun run = runCli({QStringLiteral("show"), melody});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
        if (c.exitCode == 0)
            continue;
        EXPECT_EQ(run.out, QString()) << c.name;
        EXPECT_EQ(run.err,
                  QStringLiteral("cannot show %1: no line of it is a title, a tempo, a note or a rest\n")
                      .arg(melody))
            << c.name;
    }
}

// The file starts with a UTF-8 byte order mark and uses LF line ends. It must read like a code
// page 932 file, with the title kept, and the two-line notice replaces the usual "opened" message.
TEST_F(CliTest, ShowReadsAFileFromATextEditorAndSaysItWasUtf8)
{
    const QString melody = file(QStringLiteral("typed.tun"),
                                QStringLiteral("\uFEFF'title=歓喜の歌\n'tempo=90\nO4E4\n").toUtf8());
    const CliRun run = runCli({QStringLiteral("show"), melody});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.toStdString(),
              QStringLiteral("title: 歓喜の歌\ntempo: 90\n 001  　 ミ　　     4分音符\n").toStdString());
    EXPECT_EQ(run.err.toStdString(),
              "UTF-8 のファイルとして読み込みました。\n保存すると Shift_JIS で書き込みます。\n");
}

TEST_F(CliTest, ShowTellsOnceThatTitlesWereCut)
{
    // Forty of a wide character, eight more than the 32 a title may hold.
    const QString wide(40, QChar(u'曲'));
    // Two title lines, both too long. The first is shown cut to its first 32 characters, and the
    // cut is reported once, not once per line.
    const CliRun run = runCli(
        {QStringLiteral("show"),
         melodyFile(QStringLiteral("wide.tun"),
                    {QStringLiteral("'title=") + wide, QStringLiteral("'title=") + wide})});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("title: ") + wide.first(32) + u'\n'));
    EXPECT_EQ(run.err.toStdString(), "タイトルは全角32文字分までです。\nファイルを開きました。\n");
}

// The save must normalise everything. Titles lose their blanks and are written in lower case, line
// ends become CR LF, comments are dropped, the tempo snaps, and a last line without an end gets
// one.
TEST_F(CliTest, ConvertToTunWritesWhatTheSaveWrites)
{
    const struct {
        const char* name;
        QByteArray in;
        const char* err;
        QByteArray out;
    } cases[] = {
        // Blanks around the title, line ends of every kind (a lone LF before a lone CR is two),
        // a comment, an empty row, a tempo that snaps to 150, and a last line without a line end.
        {"CodePage932",
         cp932::encode(QStringLiteral("'TITLE= 歓喜の歌 \r'x\r\nR16\r\n\r\nR16\n\r'tempo=140\r\nO4E4")), "",
         cp932::encode(QStringLiteral("'title=歓喜の歌\r\n'tempo=150\r\nR16\r\n\r\nR16\r\n\r\nO4E4\r\n"))},
        // As a text editor of Linux saves it, with a character code page 932 lacks.
        {"Utf8", QStringLiteral("'title=歓喜の歌\U0001F3B5\n'tempo=150\nR16\n\nO4E4\n").toUtf8(),
         "タイトルに使えない文字を「?」に置き換えました。\n",
         cp932::encode(QStringLiteral("'title=歓喜の歌?\r\n'tempo=150\r\nR16\r\n\r\nO4E4\r\n"))},
    };
    // Every case reuses in.tun and out.tun, so each run overwrites the file the previous case
    // wrote before its contents are compared.
    for (const auto& c : cases) {
        const QString in = file(QStringLiteral("in.tun"), c.in);
        const CliRun run = runCli({QStringLiteral("convert"), in, path(QStringLiteral("out.tun"))});
        EXPECT_EQ(run.exitCode, 0) << c.name;
        EXPECT_EQ(run.out, QString()) << c.name;
        EXPECT_EQ(run.err.toStdString(), c.err) << c.name;
        EXPECT_EQ(contents(path(QStringLiteral("out.tun"))), c.out) << c.name;
    }
}

// Builds the expected WAV in memory by passing the given row codes and tempo item through the same
// encoder and writer the send command uses. The command line output must then match it byte for
// byte.
QByteArray transferWaveOf(const std::vector<RowCode>& rows, int tempoItemData)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    EXPECT_TRUE(writeTransferWave(buffer, *EncodeMelody(rows), tempoItemData).has_value());
    return buffer.data();
}

// Reads an unsigned 32-bit little-endian word at the given byte offset, as RIFF header fields are
// stored.
quint32 le32At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// Each case gives melody lines together with the row codes and tempo item they must encode to. A
// size of -1 skips the size checks. In the first case, 4129 bytes means a RIFF size field of 4121
// and a data size field of 4085.
TEST_F(CliTest, ConvertToWavWritesTheSendCommandsFile)
{
    struct Case {
        QStringList lines;
        std::vector<RowCode> rows;
        int tempoItemData;
        qsizetype size;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {{QStringLiteral("'tempo=120"), QStringLiteral("O3F4")}, {53}, 101, 4129, "row frames: 1\n", ""},
        {{QString(), QString()}, {0, 0}, 101, 44 + 3524, "row frames: 0\n", ""},
        {{QStringLiteral("'tempo=60"), QStringLiteral("O4E4"), QString(), QStringLiteral("R1")},
         {163, 0, 994},
         11,
         -1,
         "row frames: 2\n",
         ""},
        {QStringList(127, QStringLiteral("O5C2")), std::vector<RowCode>(127, 245), 101, -1,
         "row frames: 127\n", ""},
        {QStringList(200, QStringLiteral("O5C2")), std::vector<RowCode>(127, 245), 101, -1,
         "row frames: 127\n", "127行目までのデータが送信されます。\n"},
    };
    // The last case has 200 lines but encodes only 127 row codes, plus a notice, because only rows
    // up to 127 are sent.
    for (const Case& c : cases) {
        const QString out = path(QStringLiteral("out.wav"));
        const CliRun run = runCli(
            {QStringLiteral("convert"), melodyFile(QStringLiteral("in.tun"), c.lines), out});
        // The case's expected standard output doubles as its label in failure messages.
        EXPECT_EQ(run.exitCode, 0) << c.out;
        EXPECT_EQ(run.out.toStdString(), c.out);
        EXPECT_EQ(run.err.toStdString(), c.err) << c.out;
        const QByteArray written = contents(out);
        EXPECT_EQ(written, transferWaveOf(c.rows, c.tempoItemData)) << c.out;
        if (c.size >= 0) {
            EXPECT_EQ(written.size(), c.size);
            // The RIFF size counts everything after the field's 8-byte chunk header. The data size
            // counts everything after the 44-byte header. Both follow from the total only when the
            // header has exactly that 44-byte layout.
            EXPECT_EQ(le32At(written, 4), quint32(c.size - 8));
            EXPECT_EQ(le32At(written, 40), quint32(c.size - 44));
        }
    }
}

// Refused input must give exit status 1, nothing on standard output, one message on standard
// error, and no output file.
TEST_F(CliTest, ConvertRefusesWhatTheEditorWouldNotSend)
{
    struct Case {
        QStringList lines;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {{QStringLiteral("'title=only a title")}, "out.wav", "データがありません\n"},
        {{QStringLiteral("'title=only a title")}, "out.tun", "データがありません\n"},
        // O3C8 opens as a note below the keyboard, which the transfer code refuses.
        {{QStringLiteral("O4C8"), QStringLiteral("O3C8")}, "out.wav", "無効なデータがあります。\n"},
        {QStringList(127, QStringLiteral("O4C8")) + QStringList{QStringLiteral("O3C8")}, "out.wav",
         "127行目までのデータが送信されます。\n"},
    };
    for (const Case& c : cases) {
        const QString out = path(QString::fromLatin1(c.out));
        // Removing a leftover from an earlier case keeps the no-file check meaningful. If nothing
        // is there, the remove just returns false.
        QFile::remove(out);
        const CliRun run = runCli(
            {QStringLiteral("convert"), melodyFile(QStringLiteral("in.tun"), c.lines), out});
        // The 128-line case is the only one longer than 127. Its invalid row lies past the send
        // limit, so the conversion succeeds with the limit notice instead of being refused.
        if (c.lines.size() > 127) {
            // Row 128 is never sent, so its invalid code is never examined.
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_EQ(run.err.toStdString(), c.err);
            continue;
        }
        EXPECT_EQ(run.exitCode, 1) << c.err;
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err.toStdString(), c.err);
        EXPECT_FALSE(QFile::exists(out)) << c.out;
    }
}

// The note lines and the tempo of a melody file, as decode prints them.
QString decodeOutputFor(const QString& melodyPath)
{
    // Derives the expected decode output from the source file. It splits the file at LF, keeps
    // only lines starting with O or R, and trims them, which drops the CR. The tempo line is fixed
    // at 120, so this fits only a melody that decodes to tempo 120. Note lines are read as
    // Latin-1, which suits their ASCII text.
    QFile in(melodyPath);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    QString expected = QStringLiteral("tempo: 120\n");
    for (const QByteArray& line : in.readAll().split('\n'))
        if (line.startsWith('O') || line.startsWith('R'))
            expected += QString::fromLatin1(line.trimmed()) + u'\n';
    return expected;
}

TEST_F(CliTest, DecodeOfConvertsOutputGivesBackTheMelody)
{
    // The macro is a string literal, so the preprocessor joins it to the relative path.
    const QString example = QStringLiteral(TUNEWRIGHT_SOURCE_DIR "/examples/ode-to-joy.tun");
    const QString wave = path(QStringLiteral("ode.wav"));
    // ASSERT stops the test here, because decoding a WAV that convert failed to write would only
    // produce follow-on failures.
    ASSERT_EQ(runCli({QStringLiteral("convert"), example, wave}).exitCode, 0);
    const CliRun run = runCli({QStringLiteral("decode"), wave});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, decodeOutputFor(example));
    EXPECT_EQ(run.err, QString());
}

TEST_F(CliTest, DecodeSaysWhyItHearsNoMessage)
{
    // Starts from a valid transfer WAV of no rows and overwrites every byte after the 44-byte
    // header with 128. The header and lengths stay valid while the content carries no signal, so
    // decoding fails for want of a preamble rather than at reading.
    QByteArray silence = transferWaveOf({}, 101);
    silence.replace(44, silence.size() - 44, QByteArray(silence.size() - 44, char(128)));
    const QString wave = file(QStringLiteral("silence.wav"), silence);
    const CliRun run = runCli({QStringLiteral("decode"), wave});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err,
              QStringLiteral("cannot decode %1: no preamble: the recording holds no tone "
                             "bursts\n")
                  .arg(wave));
}

TEST_F(CliTest, UsageAndFileErrorsExitWith2)
{
    // A directory named like a WAV file. It tests both reading a folder (decode) and writing onto
    // one (convert).
    QDir(path(QString())).mkdir(QStringLiteral("folder.wav"));
    const QString melody = melodyFile(QStringLiteral("in.tun"), {QStringLiteral("O4C8")});
    const QString missing = path(QStringLiteral("missing.tun"));
    const QString folder = path(QStringLiteral("folder.wav"));
    // The parent folder "nowhere" never exists. The final check confirms nothing was created
    // there.
    const QString intoMissingFolder = path(QStringLiteral("nowhere/out.wav"));
    const struct {
        QStringList args;
        QString err; // the start of what standard error says
    } cases[] = {
        {{}, kUsage.arg(QStringLiteral("no verb given"))},
        {{QStringLiteral("record"), melody}, kUsage.arg(QStringLiteral("unknown verb 'record'"))},
        {{QStringLiteral("--speed"), QStringLiteral("show"), melody},
         kUsage.arg(QStringLiteral("unknown option '--speed'"))},
        {{QStringLiteral("-x"), QStringLiteral("show"), melody},
         kUsage.arg(QStringLiteral("unknown option '-x'"))},
        {{QStringLiteral("--version"), QStringLiteral("extra")},
         kUsage.arg(QStringLiteral("unexpected argument 'extra' after --version"))},
        {{QStringLiteral("help"), QStringLiteral("record")},
         kUsage.arg(QStringLiteral("unknown verb 'record'"))},
        {{QStringLiteral("--help"), QStringLiteral("record")},
         kUsage.arg(QStringLiteral("unknown verb 'record'"))},
        {{QStringLiteral("help"), QStringLiteral("show"), QStringLiteral("extra")},
         kUsage.arg(QStringLiteral("unexpected argument 'extra' after the verb to help with"))},
        {{QStringLiteral("show")}, verbUsage("show", QStringLiteral("missing FILE.tun"))},
        {{QStringLiteral("show"), melody, QStringLiteral("--bogus")},
         verbUsage("show", QStringLiteral("unknown option '--bogus'"))},
        {{QStringLiteral("--lang"), QStringLiteral("fr"), QStringLiteral("show"), melody},
         kUsage.arg(QStringLiteral("unknown language 'fr' (ja or en)"))},
        {{QStringLiteral("show"), melody, QStringLiteral("--lang=de")},
         verbUsage("show", QStringLiteral("unknown language 'de' (ja or en)"))},
        {{QStringLiteral("convert"), melody},
         verbUsage("convert", QStringLiteral("missing OUT.tun|OUT.wav|OUT.mid|OUT.musicxml|OUT.pdf"))},
        {{QStringLiteral("decode"), folder, folder},
         verbUsage("decode", QStringLiteral("unexpected argument '%1'").arg(folder))},
        {{QStringLiteral("send"), melody, QStringLiteral("--tone"), QStringLiteral("piano")},
         verbUsage("send", QStringLiteral("unknown option '--tone'"))},
        {{QStringLiteral("play"), melody, QStringLiteral("--tone")},
         verbUsage("play", QStringLiteral("missing value after '--tone'"))},
        {{QStringLiteral("send"), melody, QStringLiteral("--source"), QStringLiteral("line-in")},
         verbUsage("send", QStringLiteral("--source and --keep-recording go with --verify"))},
        {{QStringLiteral("convert"), melody, path(QStringLiteral("out.mp3"))},
         path(QStringLiteral("out.mp3"))
             + QStringLiteral(": the output must end in .tun (a melody file), .wav "
                              "(the transfer audio), .mid (a MIDI file), .musicxml "
                              "(a score) or .pdf (a printed score)\n")},
        {{QStringLiteral("show"), missing},
         QStringLiteral("cannot read %1: No such file or directory\n").arg(missing)},
        {{QStringLiteral("convert"), missing, path(QStringLiteral("out.tun"))},
         QStringLiteral("cannot read %1: No such file or directory\n").arg(missing)},
        {{QStringLiteral("decode"), folder}, QStringLiteral("cannot read %1: it is a folder\n").arg(folder)},
        {{QStringLiteral("decode"), melody},
         QStringLiteral("cannot read %1: not a RIFF/WAVE file\n").arg(melody)},
        {{QStringLiteral("convert"), melody, folder},
         QStringLiteral("cannot write %1: it is a folder\n").arg(folder)},
        {{QStringLiteral("convert"), melody, intoMissingFolder},
         QStringLiteral("cannot write %1: No such file or directory\n").arg(intoMissingFolder)},
    };
    // Every case must exit with status 2 and print nothing on standard output. Standard error is
    // compared in full against the expected message.
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args.join(u' ').toStdString();
        EXPECT_EQ(run.out, QString());
        // What is wrong, and for a usage error where the help is; never the whole help.
        EXPECT_EQ(run.err, c.err);
    }
    // A failed write must not create the missing parent folder.
    EXPECT_FALSE(QFile::exists(intoMissingFolder));
    // QDir::Files filters out folder.wav, so the only regular file left must be in.tun. No partial
    // output or temporary file may survive any refused write.
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("in.tun")})
        << "no output or temporary file is left";
}

TEST_F(CliTest, AnUnreadableFileIsNamedWithTheReason)
{
    // The superuser bypasses file permissions, so removing read permission would not make the file
    // unreadable.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    const QString melody = melodyFile(QStringLiteral("locked.tun"), {QStringLiteral("O4C8")});
    // Leaves only the owner's write permission, so nobody, the owner included, may read the file.
    QFile::setPermissions(melody, QFileDevice::WriteOwner);
    const CliRun run = runCli({QStringLiteral("show"), melody});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, QStringLiteral("cannot read %1: Permission denied\n").arg(melody));
}

TEST_F(CliTest, HelpListsTheVerbsOnStandardOutput)
{
    // The help goes to standard output with exit status 0, unlike a usage error, which goes to
    // standard error with status 2.
    const CliRun run = runCli({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QString());
    // Each verb's usage line, the program-wide options and the line about languages must appear
    // somewhere in the help text.
    for (const char* verb :
         {"show FILE.tun", "convert IN.tun OUT.tun|OUT.wav|OUT.mid|OUT.musicxml|OUT.pdf", "decode IN.wav",
          "import IN OUT.tun|- [--track N] [--tune NAME] [--part N] [--voice V]",
          "play FILE.tun [--tone NAME]", "send FILE.tun", "help [VERB]", "--help", "--version", "--verbose",
          "--lang LANG", "in one language"})
        EXPECT_TRUE(run.out.contains(QLatin1StringView(verb))) << verb;
    // Every line must fit a 79-column terminal. QString::size counts UTF-16 code units.
    for (const QString& line : run.out.split(u'\n'))
        EXPECT_LE(line.size(), 79) << line.toStdString();

    // Every way of asking for it gives the same text and exit 0.
    for (const QStringList& args : {QStringList{QStringLiteral("-h")}, QStringList{QStringLiteral("help")},
                                    QStringList{QStringLiteral("--verbose"), QStringLiteral("help")}}) {
        const CliRun again = runCli(args);
        EXPECT_EQ(again.exitCode, 0) << args.join(u' ').toStdString();
        EXPECT_EQ(again.out, run.out) << args.join(u' ').toStdString();
        EXPECT_EQ(again.err, QString());
    }
}

// Each verb's help: its usage, its own options and examples, however it is asked for.
TEST_F(CliTest, EachVerbHasItsOwnHelp)
{
    // The first entry of each list is the usage line, which the verb's help must start with. The
    // other entries are options, exit statuses and examples it must mention.
    const struct {
        const char* verb;
        QStringList mentions; //!< the usage line first
    } verbs[] = {
        {"show", {QStringLiteral("Usage: tunewright-cli show FILE.tun\n"), QStringLiteral("status 1")}},
        {"convert",
         {QStringLiteral(
              "Usage: tunewright-cli convert IN.tun OUT.tun|OUT.wav|OUT.mid|OUT.musicxml|OUT.pdf\n"),
          QStringLiteral("UTF-8"), QStringLiteral("tunewright-cli convert song.tun song.wav"),
          QStringLiteral("MusicXML 4.0"), QStringLiteral("tunewright-cli convert song.tun song.pdf")}},
        {"decode",
         {QStringLiteral("Usage: tunewright-cli decode IN.wav\n"),
          QStringLiteral("tunewright-cli decode heard.wav")}},
        {"import",
         {QStringLiteral(
              "Usage: tunewright-cli import IN OUT.tun|- [--track N] [--tune NAME] [--part N] [--voice V]\n"),
          QStringLiteral("\n  --track N "), QStringLiteral("\n  --tune NAME "), QStringLiteral("--track 2"),
          QStringLiteral("\n  --part N "), QStringLiteral("\n  --voice V "),
          QStringLiteral("--part 1 --voice 1")}},
        {"play",
         {QStringLiteral("Usage: tunewright-cli play FILE.tun [--tone NAME]\n"),
          QStringLiteral("\n  --tone NAME "), QStringLiteral("--tone piano")}},
        {"send",
         {QStringLiteral(
              "Usage: tunewright-cli send FILE.tun [--strict] [--verify [--source NAME] [--keep-recording OUT.wav]]\n"),
          QStringLiteral("\n  --strict "), QStringLiteral("status 5"),
          QStringLiteral("send song.tun --strict"), QStringLiteral("\n  --verify "),
          QStringLiteral("\n  --source NAME "), QStringLiteral("\n  --keep-recording OUT.wav"),
          QStringLiteral("status 4")}},
    };
    for (const auto& v : verbs) {
        const QString verb = QString::fromLatin1(v.verb);
        const CliRun run = runCli({verb, QStringLiteral("--help")});
        EXPECT_EQ(run.exitCode, 0) << v.verb;
        EXPECT_EQ(run.err, QString()) << v.verb;
        EXPECT_TRUE(run.out.startsWith(v.mentions.front())) << run.out.toStdString();
        for (const QString& mention : v.mentions)
            EXPECT_TRUE(run.out.contains(mention)) << v.verb << ": " << mention.toStdString();
        // Every verb's help shares these section headings and the program-wide options.
        for (const QString& common : {QStringLiteral("\nOptions:\n"), QStringLiteral("\n  -h, --help "),
                                      QStringLiteral("\n  --verbose "), QStringLiteral("\n  --lang LANG "),
                                      QStringLiteral("\nExamples:\n  tunewright-cli ")})
            EXPECT_TRUE(run.out.contains(common)) << v.verb << ": " << common.toStdString();
        // "Verbs:" appears only in the program's help, so its presence here would mean the verb
        // fell back to the general text.
        EXPECT_FALSE(run.out.contains(QStringLiteral("Verbs:"))) << v.verb << " prints the program's help";

        // Four more ways to ask for one verb's help must give identical output. That includes
        // --help after a file argument, where song.tun is never opened.
        const QStringList others[] = {{QStringLiteral("help"), verb},
                                      {QStringLiteral("--help"), verb},
                                      {verb, QStringLiteral("-h")},
                                      {verb, QStringLiteral("song.tun"), QStringLiteral("--help")}};
        for (const QStringList& args : others) {
            const CliRun again = runCli(args);
            EXPECT_EQ(again.exitCode, 0) << args.join(u' ').toStdString();
            EXPECT_EQ(again.out, run.out) << args.join(u' ').toStdString();
        }
    }
}

TEST_F(CliTest, VersionNamesTheProgramAndItsVersion)
{
    const CliRun run = runCli({QStringLiteral("--version")});
    EXPECT_EQ(run.exitCode, 0);
    // The three version components come from the same header the program is built with, so the
    // test follows any version change.
    EXPECT_EQ(
        run.out,
        QStringLiteral("tunewright-cli %1.%2.%3\n").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionPatch));
    EXPECT_EQ(run.err, QString());
}

TEST_F(CliTest, ConvertToMidWritesWhatThePlayerPlays)
{
    const QString in = melodyFile(QStringLiteral("in.tun"),
                                  {QStringLiteral("'title=歓喜の歌"), QStringLiteral("'tempo=150"),
                                   QStringLiteral("O4E4"), QStringLiteral("R8"), QStringLiteral("O5F16")});
    const CliRun run = runCli({QStringLiteral("convert"), in, path(QStringLiteral("out.mid"))});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QString());
    // midiFileBytes builds the expected file from the title, the tempo, the first tone program and
    // the row codes of E4, an eighth rest and F16. The command line output must match it byte for
    // byte.
    EXPECT_EQ(
        contents(path(QStringLiteral("out.mid"))),
        midiFileBytes(QStringLiteral("歓喜の歌"), 150, TonePrograms[0], std::vector<RowCode>{163, 991, 290}));
}

// Converts to MusicXML and imports the score back. The imported melody file must equal the input
// byte for byte, so both directions keep the title, the tempo and every row.
TEST_F(CliTest, ConvertToMusicXmlWritesTheScoreThatImportReadsBack)
{
    const QStringList lines{
        QStringLiteral("'title=歓喜の歌"), QStringLiteral("'tempo=150"), QStringLiteral("O4E4"),
        QStringLiteral("O4F2."),           QStringLiteral("R8"),         QStringLiteral("O5F16")};
    const QString in = melodyFile(QStringLiteral("in.tun"), lines);
    const QString score = path(QStringLiteral("out.musicxml"));
    const CliRun run = runCli({QStringLiteral("convert"), in, score});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(contents(score),
              musicXmlBytes(QStringLiteral("歓喜の歌"), 150, std::vector<RowCode>{163, 176, 991, 290}));

    const QString back = path(QStringLiteral("back.tun"));
    const CliRun import = runCli({QStringLiteral("import"), score, back, QStringLiteral("--part"),
                                  QStringLiteral("1"), QStringLiteral("--voice"), QStringLiteral("1")});
    EXPECT_EQ(import.exitCode, 0) << import.err.toStdString();
    // Four rows, one of them a rest, make three note starts.
    EXPECT_TRUE(import.err.startsWith(QStringLiteral("source: MusicXML score, 1 part\n"
                                                     "line: part 1, voice 1, 3 note starts\n")))
        << import.err.toStdString();
    EXPECT_EQ(contents(back), contents(in));

    // The score has only voice 1. Asking for voice 2 is a content failure, status 1. A non-numeric
    // part is a usage error, status 2.
    const CliRun noVoice = runCli(
        {QStringLiteral("import"), score, back, QStringLiteral("--voice"), QStringLiteral("2")});
    EXPECT_EQ(noVoice.exitCode, 1);
    EXPECT_EQ(noVoice.err,
              QStringLiteral("cannot import %1: the score holds no notes in voice 2\n").arg(score));
    const CliRun badPart = runCli(
        {QStringLiteral("import"), score, back, QStringLiteral("--part"), QStringLiteral("x")});
    EXPECT_EQ(badPart.exitCode, 2);
    EXPECT_EQ(badPart.err, verbUsage("import", QStringLiteral("--part takes a part number from 1")));
}

TEST_F(CliTest, ConvertToPdfWritesThePrintedScore)
{
    const QString in = melodyFile(QStringLiteral("in.tun"),
                                  {QStringLiteral("'title=Ode"), QStringLiteral("O4E4")});
    const QString out = path(QStringLiteral("out.pdf"));
    // Without a display and without a runtime folder, as in a script run by cron.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1StringView(name));
    const CliRun run = runCli({QStringLiteral("convert"), in, out}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QString());
    const QByteArray pdf = contents(out);
    // "%PDF-" is the header every PDF starts with.
    EXPECT_TRUE(pdf.startsWith("%PDF-")) << pdf.left(16).toStdString();
    EXPECT_TRUE(pdf.contains("/Title")) << "the title is the document's";
}

TEST_F(CliTest, ImportWritesTheFittedMelodyAndTellsHow)
{
    // Two ringtones, each giving a default duration (d), octave (o) and beat rate (b). The second
    // has an eighth-note d and e, a pause p, and a half-note g.
    const QString in = file(QStringLiteral("tunes.txt"),
                            "One:d=4,o=5,b=100:c\nScale:d=4,o=5,b=120:c,8d,8e,p,2g\n");
    const QString out = path(QStringLiteral("out.tun"));
    // "scale" selects the tune titled "Scale", so the name is matched without regard to case. The
    // report numbers it 2 of 2.
    const CliRun run = runCli(
        {QStringLiteral("import"), in, out, QStringLiteral("--tune"), QStringLiteral("scale")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err.toStdString(),
              "source: RTTTL ringtone 2 of 2\n"
              "title: Scale\n"
              "tempo: 120 (as fast as the source at 120 beats per minute)\n"
              "rows: 5\n");
    // c5 is MIDI note 72, key 12, which melody files call O4C.
    EXPECT_EQ(contents(out).toStdString(),
              "'title=Scale\r\n'tempo=120\r\nO4C4\r\nO4D8\r\nO4E8\r\nR4\r\nO4G2\r\n");
}

// The steps and figures the window's report shows for the same ringtone.
TEST_F(CliTest, ImportTellsHowMuchSlowerAndWhatWasRounded)
{
    // At b=125 the nearest tempo offered is 120, and 120/125 = 0.96, which is the "4% slower". The
    // string holds six 32p rests.
    const QString in = file(
        QStringLiteral("elise.txt"),
        "FurElise:d=8,o=5,b=125:32p,e6,d#6,e6,d#6,e6,b,d6,c6,4a.,32p,c,e,a,4b.,32p,e,g#,b,"
        "4c.6,32p,e,e6,d#6,e6,d#6,e6,b,d6,c6,4a.,32p,c,e,a,4b.,32p,d,c6,b,2a");
    const CliRun run = runCli({QStringLiteral("import"), in, path(QStringLiteral("out.tun"))});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The string has 41 notes and rests, but only 35 rows come out. The six rounded thirty-second
    // rests leave no row of their own.
    EXPECT_EQ(run.err.toStdString(),
              "source: RTTTL ringtone 1 of 1\n"
              "title: FurElise\n"
              "tempo: 120 (4% slower than the source at 125 beats per minute)\n"
              "notes or rests shorter than a sixteenth rounded: 6\n"
              "rows: 35\n");
}

TEST_F(CliTest, ImportCutsAt500RowsWithTheOpenCommandsMessage)
{
    // 600 copies of "c," plus a final "c" make 601 notes. The first 500 become rows and 101 are
    // dropped, as the report says.
    const QString in = file(QStringLiteral("long.txt"),
                            "Long:d=4,o=5,b=120:" + QByteArray("c,").repeated(600) + "c");
    const CliRun run = runCli({QStringLiteral("import"), in, path(QStringLiteral("out.tun"))});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(QStringLiteral("notes dropped past row 500: 101\n")));
    // The import report comes first, then the same 500-row notice the show command gives.
    EXPECT_TRUE(run.err.endsWith(QStringLiteral("rows: 500\n500行を超えた部分は読み込まれません。\n")))
        << run.err.toStdString();
}

TEST_F(CliTest, ImportRefusesBadInputAndBadArguments)
{
    // A zero-byte MIDI file is refused as empty. The explicit length of 24 for cut.mid keeps its
    // embedded NUL bytes, which the literal's terminator would otherwise cut short.
    const QString empty = file(QStringLiteral("empty.mid"), QByteArray());
    const QString cut = file(QStringLiteral("cut.mid"),
                             QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\xFF\xFF\xFF\xFF\0\x90", 24));
    const QString out = path(QStringLiteral("out.tun"));
    const struct {
        QStringList args;
        int exitCode;
        QString err; // the start of what standard error says
    } cases[] = {
        {{QStringLiteral("import"), empty, out},
         1,
         QStringLiteral("cannot import %1: it is empty\n").arg(empty)},
        {{QStringLiteral("import"), cut, out},
         1,
         QStringLiteral(
             "cannot import %1: the file ends inside track 1, which claims more bytes than the file "
             "has left\n")
             .arg(cut)},
        {{QStringLiteral("import"), empty}, 2, verbUsage("import", QStringLiteral("missing OUT.tun|-"))},
        {{QStringLiteral("import"), empty, out, QStringLiteral("--speed")},
         2,
         verbUsage("import", QStringLiteral("unknown option '--speed'"))},
        {{QStringLiteral("import"), empty, out, QStringLiteral("--track"), QStringLiteral("0")},
         2,
         verbUsage("import", QStringLiteral("--track takes a track number from 1"))},
        {{QStringLiteral("import"), empty, path(QStringLiteral("out.wav"))},
         2,
         path(QStringLiteral("out.wav"))
             + QStringLiteral(": the output must end in .tun (a melody file) or be - (standard output)\n")},
        {{QStringLiteral("import"), path(QStringLiteral("missing.mid")), out},
         2,
         QStringLiteral("cannot read %1: No such file or directory\n")
             .arg(path(QStringLiteral("missing.mid")))},
    };
    // Content failures exit with status 1 and argument faults with status 2. Only the start of
    // standard error is compared. In no case may out.tun be created.
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_EQ(run.out, QString());
        EXPECT_TRUE(run.err.startsWith(c.err)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}

// What is not a regular file stays what it is. A named pipe and a character device are written
// into, as a shell's redirection writes them, and a full one fails the verb; a socket is
// refused; "-" is standard output.
TEST_F(CliTest, AnOutputThatIsNoRegularFileIsNeverReplacedByOne)
{
    const QString melody = melodyFile(QStringLiteral("in.tun"),
                                      {QStringLiteral("'title=歌"), QStringLiteral("O4C8")});
    // Reference outputs from ordinary files. What the pipe receives must be these exact bytes.
    ASSERT_EQ(runCli({QStringLiteral("convert"), melody, path(QStringLiteral("saved.tun"))}).exitCode, 0);
    const QByteArray saved = contents(path(QStringLiteral("saved.tun")));

    ASSERT_EQ(runCli({QStringLiteral("convert"), melody, path(QStringLiteral("saved.wav"))}).exitCode, 0);
    const QByteArray savedWave = contents(path(QStringLiteral("saved.wav")));

    // The pipe's reader is open before the verb starts, so the verb's open does not wait, and
    // what it wrote is read afterwards: a melody of one row fits the pipe's buffer.
    for (const auto& [name, bytes] :
         {std::pair(QStringLiteral("pipe.tun"), saved), std::pair(QStringLiteral("pipe.wav"), savedWave)}) {
        SCOPED_TRACE(name.toStdString());
        const QString pipe = path(name);
        ASSERT_TRUE(test::makePipe(pipe));
        // O_NONBLOCK lets this open of the read end return without a writer. Once a reader exists,
        // the program's write-only open of the pipe does not wait either.
        const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        const CliRun intoPipe = runCli({QStringLiteral("convert"), melody, pipe});
        // One read of up to 64 KiB takes what the program wrote. A failed read returns -1, which
        // is clamped to an empty result.
        QByteArray piped(64 * 1024, Qt::Uninitialized);
        piped.resize(std::max<qsizetype>(0, ::read(reader, piped.data(), std::size_t(piped.size()))));
        ::close(reader);
        EXPECT_EQ(intoPipe.exitCode, 0) << intoPipe.err.toStdString();
        EXPECT_EQ(piped, bytes);
        // The pipe must still be a FIFO afterwards, not replaced by a regular file.
        EXPECT_EQ(test::nodeKind(pipe), mode_t(S_IFIFO));
    }

    // A socket node cannot be opened for writing like a file, so convert must refuse it with
    // status 2 and leave it in place.
    const QString socket = path(QStringLiteral("socket.tun"));
    ASSERT_TRUE(test::makeSocketFile(socket));
    const CliRun intoSocket = runCli({QStringLiteral("convert"), melody, socket});
    EXPECT_EQ(intoSocket.exitCode, 2);
    EXPECT_EQ(
        intoSocket.err,
        QStringLiteral("cannot write %1: it is a socket, which cannot be written as a file\n").arg(socket));
    EXPECT_EQ(test::nodeKind(socket), mode_t(S_IFSOCK));

    // "-" as the import output sends the melody file to standard output, and no file named "-" may
    // appear.
    const CliRun toStandardOutput = runCli({QStringLiteral("import"),
                                            file(QStringLiteral("one.txt"), "One:d=4,o=5,b=120:c"),
                                            QStringLiteral("-")});
    EXPECT_EQ(toStandardOutput.exitCode, 0) << toStandardOutput.err.toStdString();
    EXPECT_EQ(toStandardOutput.out, QStringLiteral("'title=One\r\n'tempo=120\r\nO4C4\r\n"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("-"))));

    const QString null = path(QStringLiteral("null.tun"));
    const QString full = path(QStringLiteral("full.wav"));
    // Making device nodes needs privileges and a filesystem that allows them, so the test stops
    // here when it cannot make them. The pipe and socket checks above have already run by then.
    if (!test::makeDeviceNode(null, test::DeviceNode::Null)
        || !test::makeDeviceNode(full, test::DeviceNode::Full))
        GTEST_SKIP()
            << "no device node can be made and opened here (only the superuser may, and not on nodev)";
    const CliRun intoNull = runCli({QStringLiteral("convert"), melody, null});
    EXPECT_EQ(intoNull.exitCode, 0) << intoNull.err.toStdString();
    // The "full" node reports no space on each write. The failed write must be reported with
    // status 2, and the node must stay a character device.
    const CliRun intoFull = runCli({QStringLiteral("convert"), melody, full});
    EXPECT_EQ(intoFull.exitCode, 2);
    EXPECT_EQ(intoFull.err, QStringLiteral("cannot write %1: No space left on device\n").arg(full));
    EXPECT_EQ(test::nodeKind(null), mode_t(S_IFCHR));
    EXPECT_EQ(test::nodeKind(full), mode_t(S_IFCHR));
}

//! The first byte of `bytes` that a terminal would act on: below 0x20 but for LF and tab,
//! DEL, or a C1 control (U+0080 to U+009F, C2 80 to C2 9F in UTF-8); -1 when there is none.
qsizetype firstControl(const QByteArray& bytes)
{
    // Scans byte by byte. For example, "ok\x1b" gives 2, and "a\xc2\x9b" gives 1, the index of the
    // C2 lead byte. CR counts as a control, so anything scanned this way may end lines only with
    // LF.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if ((b < 0x20 && b != '\n' && b != '\t') || b == 0x7f)
            return i;
        if (b == 0xc2 && i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) >= 0x80
            && static_cast<unsigned char>(bytes[i + 1]) <= 0x9f)
            return i;
    }
    return -1;
}

// Every command fed a hostile or random file must print no byte a terminal would act on, on either
// stream. Control characters must be escaped as text instead.
TEST_F(CliTest, NoVerbWritesAControlCharacterFromAFileToTheTerminal)
{
    // A title that retitles the terminal, an invalid line that clears the screen and shifts
    // the character set, with a NUL, a BEL and a vertical tab in it.
    const char kHostile[] = "'title=\x1b]0;owned\x07\r\n'tempo=120\r\nO4C4\r\n"
                            "\x1b[2J\x0e\x0f\0bell\x07 and\vtab\r\n";
    // The explicit length keeps the NUL inside the last line. Both CR LF line ends and the control
    // characters reach the program.
    const QString hostile = file(QStringLiteral("hostile.tun"), QByteArray(kHostile, sizeof kHostile - 1));
    // The ringtone's name holds an escape sequence, a BEL and a C1 control encoded in UTF-8.
    const QString ringtone = file(QStringLiteral("hostile.txt"),
                                  "\x1b]0;tune\x07\xc2\x9b:d=4,o=5,b=120:c,d\n");
    // Bytes of every value, as any file a user might pick by mistake.
    QByteArray noise(64 * 1024, Qt::Uninitialized);
    // Multiplying by an odd number is a one-to-one map on byte values, and i >> 8 is constant
    // across each aligned 256-byte stretch. So every such stretch holds each byte value exactly
    // once, giving all 256 values in a varying order.
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + (i >> 8) * 104729) & 0xff);
    const QString random = file(QStringLiteral("random.tun"), noise);
    // The RIFF prefix gets the file past the first WAV check, so the escape sequence and noise are
    // read as the rest of the header.
    const QString randomWave = file(QStringLiteral("random.wav"), "RIFF\x1b[2J" + noise);
    // This file is never created, so show must name it in its read error with the control
    // characters escaped.
    const QString badName = path(QStringLiteral("\x1b[2J\x07.tun"));
    const QString out = path(QStringLiteral("out"));
    // play and send fail at once on a sound server that is not there, after their messages.
    QProcessEnvironment noServer = QProcessEnvironment::systemEnvironment();
    // Points PulseAudio at a socket that does not exist, so play and send fail at connecting,
    // after printing their messages.
    noServer.insert(QStringLiteral("PULSE_SERVER"),
                    QStringLiteral("unix:") + path(QStringLiteral("none.sock")));

    const QStringList runs[] = {
        {QStringLiteral("show"), hostile},
        {QStringLiteral("show"), random},
        {QStringLiteral("show"), badName},
        {QStringLiteral("convert"), hostile, out + QStringLiteral(".tun")},
        {QStringLiteral("convert"), hostile, out + QStringLiteral(".wav")},
        {QStringLiteral("convert"), random, out + QStringLiteral(".mid")},
        {QStringLiteral("convert"), hostile, out + QStringLiteral("\x1b[2J.mp3")},
        {QStringLiteral("import"), ringtone, out + QStringLiteral(".tun")},
        {QStringLiteral("import"), random, out + QStringLiteral(".tun")},
        {QStringLiteral("import"), ringtone, out + QStringLiteral(".tun"), QStringLiteral("--tune"),
         QStringLiteral("\x1b[2J")},
        {QStringLiteral("decode"), randomWave},
        {QStringLiteral("decode"), hostile},
        {QStringLiteral("send"), hostile},
        {QStringLiteral("play"), hostile},
        {QStringLiteral("\x1b]0;verb\x07")},
    };
    for (const QStringList& args : runs) {
        // Run through QProcess directly so both streams are read as raw bytes, before any decoding
        // could hide a control byte.
        QProcess process;
        process.setProcessEnvironment(noServer);
        process.start(cliProgram(), args);
        ASSERT_TRUE(process.waitForFinished(60000));
        const QByteArray bytes = process.readAllStandardOutput() + process.readAllStandardError();
        const qsizetype at = firstControl(bytes);
        // On failure, shows about 40 bytes around the offending byte, starting 20 bytes before it
        // where there are that many.
        EXPECT_EQ(at, -1) << args.join(u' ').toStdString() << ": "
                          << bytes.mid(std::max<qsizetype>(0, at - 20), 40).toStdString();
    }

    // What was escaped is still there to read.
    const CliRun shown = runCli({QStringLiteral("show"), hostile});
    // Escapes are spelled \x followed by two lowercase hex digits. For example, ESC becomes \x1b,
    // the NUL \x00 and the vertical tab \x0b, so the text stays readable.
    EXPECT_TRUE(shown.out.startsWith(QStringLiteral("title: \\x1b]0;owned\\x07\n")))
        << shown.out.toStdString();
    EXPECT_TRUE(shown.err.endsWith(QStringLiteral("\n\\x1b[2J\\x0e\\x0f\\x00bell\\x07 and\\x0btab\n")))
        << shown.err.toStdString();
}

// Without a sound server, play exits with status 3 and prints exactly one line on standard error.
// With --verbose, the libraries' own messages come first under their logging categories, and the
// same line ends the output.
TEST_F(CliTest, WithoutASoundServerPlaySaysSoInOneLineAndTheLibrariesOnlyWhenAsked)
{
    const QString melody = melodyFile(QStringLiteral("song.tun"), {QStringLiteral("O4C8")});
    QProcessEnvironment noServer = QProcessEnvironment::systemEnvironment();
    noServer.insert(QStringLiteral("PULSE_SERVER"),
                    QStringLiteral("unix:") + path(QStringLiteral("none.sock")));
    // Where ALSA finds no card either, its library complains as FluidSynth falls back to it.
    noServer.insert(QStringLiteral("ALSA_CONFIG_PATH"), path(QStringLiteral("none.conf")));

    const CliRun quiet = runCli({QStringLiteral("play"), melody}, noServer);
    EXPECT_EQ(quiet.exitCode, 3);
    EXPECT_EQ(quiet.out, QString());
    EXPECT_TRUE(quiet.err.startsWith(QStringLiteral("cannot play %1: ").arg(melody)))
        << quiet.err.toStdString();
    // Exactly one line end means the libraries' complaints are held back without --verbose.
    EXPECT_EQ(quiet.err.count(u'\n'), 1) << quiet.err.toStdString();

    const CliRun verbose = runCli({QStringLiteral("--verbose"), QStringLiteral("play"), melody}, noServer);
    EXPECT_EQ(verbose.exitCode, 3);
    EXPECT_TRUE(verbose.err.contains(QStringLiteral("tunewright.sound.fluidsynth: ")))
        << verbose.err.toStdString();
    EXPECT_TRUE(verbose.err.contains(QStringLiteral("tunewright.sound.alsa: "))) << verbose.err.toStdString();
    EXPECT_TRUE(verbose.err.endsWith(quiet.err)) << verbose.err.toStdString();
}

} // namespace
} // namespace tw
