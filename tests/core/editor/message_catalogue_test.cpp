// The messages made of what the readers and writers report.

#include "core/message_catalogue.h"

#include "support/printers.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Pairs a write error (its kind and code) with the whole message expected for it, text and icon
// together.
struct KindMessage {
    WriteError error;
    Message message;
};

class WriteFailureMessage : public ::testing::TestWithParam<KindMessage> {};

TEST_P(WriteFailureMessage, NamesTheKind)
{
    // The whole `Message` is compared, icon included. Only the `Other` kind quotes its code (5
    // shows as "エラーコード : 5") and uses the Information icon; the three named kinds use Warning.
    EXPECT_EQ(msg::writeFailure(GetParam().error), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WriteFailureMessage,
    ::testing::Values(
        KindMessage{{WriteErrorKind::DiskFull, 61},
                    {QStringLiteral("ディスクがいっぱいです。"), MessageIcon::Warning}},
        KindMessage{{WriteErrorKind::PermissionDenied, 70},
                    {QStringLiteral("書き込み禁止になっています。\n"
                                    "書き込み禁止のディスクにファイルを保存することは出来ません"),
                     MessageIcon::Warning}},
        KindMessage{{WriteErrorKind::PathAccess, 75},
                    {QStringLiteral("書き込み権限がありません。\nもしくは、パスの指定が違います。"),
                     MessageIcon::Warning}},
        KindMessage{
            {WriteErrorKind::Other, 5},
            {QStringLiteral("書き込みに失敗しました。\nエラーコード : 5"), MessageIcon::Information}}));

// The expected text is a UTF-16 literal, turned into a `QString` by `fromUtf16` in the test.
struct SoundDeviceCase {
    OutputFailure failure;
    const char16_t* text;
};

class SoundDeviceMessage : public ::testing::TestWithParam<SoundDeviceCase> {};

// The first line is the window's own; then the cause in one line and what stays silent.
// Sending goes through the sound server too, so it is lost only with the server.
TEST_P(SoundDeviceMessage, NamesTheCauseAndWhatStaysSilent)
{
    // Each cause gives the same first line and the same silent-keyboard line; the two server
    // causes differ only in their cause line.
    const QString text = msg::soundDeviceAtStart(GetParam().failure);
    EXPECT_EQ(text, QString::fromUtf16(GetParam().text));
    // Checked for every cause and in any letter case, so no wording naming DirectX can come back.
    EXPECT_FALSE(text.contains(QStringLiteral("DirectX"), Qt::CaseInsensitive));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, SoundDeviceMessage,
    ::testing::Values(SoundDeviceCase{OutputFailure::ServerUnreachable,
                                      u"サウンドデバイスが不正です。\n\n"
                                      u"サウンドサーバー（PulseAudio または PipeWire）に接続できません。\n"
                                      u"鍵盤を押しても演奏しても、音は出ません。\n"
                                      u"Chimebox へのデータ送信もできません。"},
                      SoundDeviceCase{OutputFailure::ServerNotAnswering,
                                      u"サウンドデバイスが不正です。\n\n"
                                      u"サウンドサーバー（PulseAudio または PipeWire）が応答しません。\n"
                                      u"鍵盤を押しても演奏しても、音は出ません。\n"
                                      u"Chimebox へのデータ送信もできません。"},
                      SoundDeviceCase{OutputFailure::Synthesizer,
                                      u"サウンドデバイスが不正です。\n\n"
                                      u"シンセサイザーを起動できません。\n"
                                      u"鍵盤を押しても演奏しても、音は出ません。"}));

// Constructed without an icon argument, so it carries whatever default icon `Message` has;
// `kTitleLimit` and the UTF-8 note do the same.
const Message kOpened{QStringLiteral("ファイルを開きました。")};
// The only expected reading message with the Error icon. That icon survives when the UTF-8 note is
// put in front of it.
const Message kRowLimit{QStringLiteral("500行を超えた部分は読み込まれません。"), MessageIcon::Error};
const Message kTitleLimit{QStringLiteral("タイトルは全角32文字分までです。")};
// Kept as a bare `QString` because the UTF-8 cases put it, followed by a blank line, in front of
// other messages' texts.
const QString kUtf8Note = QStringLiteral(
    "UTF-8 のファイルとして読み込みました。\n保存すると Shift_JIS で書き込みます。");
const Message kReadAsUtf8{kUtf8Note};

// The expected closing message for an invalid line: a heading, a blank line, then the line as the
// report shows it.
Message invalidLines(const QString& lastLine)
{
    return {QStringLiteral("ファイルに不正な行が含まれています。\n\n") + lastLine};
}

// One reading outcome and the two parts of the report expected for it. `whileReading` lists the
// messages shown during reading in order, and `closing` is the final one or nothing.
struct ReportCase {
    const char* name;
    bool titleCut;
    bool truncated;
    std::optional<QString> lastInvalidLine;
    std::vector<Message> whileReading;
    std::optional<Message> closing;
    // Defaults to code page 932, so only the UTF-8 cases name an encoding.
    TextEncoding encoding = TextEncoding::CodePage932;
};

class ReadingReportTest : public ::testing::TestWithParam<ReportCase> {};

// The title limit once, the row limit instead of any closing message, else the closing one.
TEST_P(ReadingReportTest, TellsWhatReadingMetInTheOpenCommandsOrder)
{
    // Only these four fields of `MelodyReadResult` are set; the rest keep their defaults, so the
    // report depends on nothing else here.
    MelodyReadResult read;
    read.titleCut = GetParam().titleCut;
    read.truncated = GetParam().truncated;
    read.lastInvalidLine = GetParam().lastInvalidLine;
    read.encoding = GetParam().encoding;

    const msg::ReadingReport report = msg::readingReport(read);

    // Both parts are compared, so a message in the wrong part fails even when its text is right.
    EXPECT_EQ(report.whileReading, GetParam().whileReading);
    EXPECT_EQ(report.closing, GetParam().closing);
}

// The empty prefix leaves the test names as the suite plus each case's name, which `caseName`
// supplies.
INSTANTIATE_TEST_SUITE_P(
    , ReadingReportTest,
    ::testing::Values(
        ReportCase{"Clean", false, false, std::nullopt, {}, kOpened},
        ReportCase{
            "InvalidLine", false, false, QStringLiteral("O4H8"), {}, invalidLines(QStringLiteral("O4H8"))},
        ReportCase{"Truncated", false, true, QStringLiteral("bad"), {kRowLimit}, std::nullopt},
        ReportCase{"TitleCutThenTruncated", true, true, std::nullopt, {kTitleLimit, kRowLimit}, std::nullopt},
        ReportCase{"TitleCutAndInvalid",
                   true,
                   false,
                   QStringLiteral("bad"),
                   {kTitleLimit},
                   invalidLines(QStringLiteral("bad"))},
        // A file read as UTF-8 says so in the last message, whichever that is.
        ReportCase{"Utf8", false, false, std::nullopt, {}, kReadAsUtf8, TextEncoding::Utf8},
        ReportCase{"Utf8InvalidLine",
                   true,
                   false,
                   QStringLiteral("bad"),
                   {kTitleLimit},
                   Message{kUtf8Note + QStringLiteral("\n\n") + invalidLines(QStringLiteral("bad")).text},
                   TextEncoding::Utf8},
        ReportCase{
            "Utf8Truncated",
            true,
            true,
            std::nullopt,
            {kTitleLimit, Message{kUtf8Note + QStringLiteral("\n\n") + kRowLimit.text, MessageIcon::Error}},
            std::nullopt,
            TextEncoding::Utf8},
        // A long line only begins in the box, which would otherwise take seconds to lay it out.
        ReportCase{"InvalidLineOf64", false, false, QString(64, u'x'), {}, invalidLines(QString(64, u'x'))},
        ReportCase{
            "LongInvalidLine", false, false, QString(65, u'x'), {}, invalidLines(QString(64, u'x') + u'…')},
        ReportCase{"LongestInvalidLine",
                   false,
                   false,
                   QString(kMaxLineLength + 1, u'y'),
                   {},
                   invalidLines(QString(64, u'y') + u'…')},
        // Nor is a character beyond the BMP cut in half.
        ReportCase{"SurrogateAtTheCut",
                   false,
                   false,
                   QString(63, u'x') + QStringLiteral("𝄞𝄞"),
                   {},
                   invalidLines(QString(63, u'x') + u'…')}),
    test::caseName);

// The import's report: the tempo against the source's in words a user reads at once, the
// source's tempo changes, and every step that changed notes with its figures.
TEST(ImportReportMessage, TellsTheTempoAgainstTheSourceAndEachStep)
{
    // Each case lists only the lines after the source line; the loop adds the row-count line that
    // always ends the report.
    const struct {
        const char* name;
        FittingReport report;
        QStringList lines; // after the line of the source
    } cases[] = {
        {"slower in its own values",
         {.tempo = 120, .sourceBpm = 125, .rows = 35},
         {QStringLiteral("テンポ：120（元の曲 125 より 4% 遅い）")}},
        {"faster",
         {.tempo = 150, .sourceBpm = 140.4, .rows = 35},
         {QStringLiteral("テンポ：150（元の曲 140 より 7% 速い）")}},
        {"in doubled values: 150 plays a source at 80 slower",
         {.tempo = 150, .factor = {2, 1}, .sourceBpm = 80, .rows = 35},
         {QStringLiteral("テンポ：150、音の長さ2倍（元の曲 80 より 6% 遅い）")}},
        {"halved and as fast",
         {.tempo = 60, .factor = {1, 2}, .sourceBpm = 120.3, .rows = 35},
         {QStringLiteral("テンポ：60、音の長さ1/2（元の曲 120 と同じ速さ）")}},
        {"a source whose tempo changes: its mean, and the changes named",
         {.tempo = 120,
          .sourceBpm = 115.2,
          .tempoChanges = 2,
          .slowestBpm = 100,
          .fastestBpm = 140.0001,
          .rows = 35},
         {QStringLiteral("テンポ：120（元の曲の平均 115 より 4% 速い）"),
          QStringLiteral("元の曲のテンポの変化：2回（100～140）")}},
        {"every step, in the order taken",
         {.tempo = 90,
          .sourceBpm = 90,
          .octaveShift = -1,
          .notesMovedByOctave = 2,
          .chordNotesJoined = 3,
          .shortValuesRounded = 4,
          .notesQuantised = 5,
          .notesMerged = 7,
          .mergedRows = {3, 9, 12, 40, 41},
          .moreMergedRows = true,
          .notesLengthened = 8,
          .notesShortened = 9,
          .notesCut = 10,
          .rows = 500,
          .restUnread = true,
          .timingErrorMs = 321},
         {QStringLiteral("テンポ：90（元の曲 90 と同じ速さ）"),
          QStringLiteral("ほぼ同時に始まり1つにまとめた音：3"), QStringLiteral("曲全体のオクターブ移動：-1"),
          QStringLiteral("1音ずつオクターブを移した音：2"),
          QStringLiteral("16分音符より短い音や休符を丸めた所：4"),
          QStringLiteral("16分音符の位置に合わせた音：5（ずれは合計 321 ms）"),
          QStringLiteral(
              "16分音符が足りずに前の音にまとめた音：7（3行目、9行目、12行目、40行目、41行目、ほか）"),
          QStringLiteral("16分音符に延ばした音：8"), QStringLiteral("短くして休符を続けた音：9"),
          QStringLiteral("500行を超えて省いた音：10"), QStringLiteral("読まずに残した部分：8000音より後")}},
    };
    // A tune 1 of 1 source is enough for the source line, which is skipped anyway. `mid(3)` drops
    // the opening line, the blank line and the source line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ringtone source;
        source.index = 1;
        source.count = 1;
        const ImportedMelody melody{QString(), FittedMelody{{}, c.report.tempo, c.report}, source};
        const QStringList lines = msg::importReport(melody).text.split(QStringLiteral("\n"));
        EXPECT_EQ(lines.mid(3),
                  c.lines + QStringList{QStringLiteral("行数：") + QString::number(c.report.rows)});
    }
}

} // namespace
} // namespace tw
