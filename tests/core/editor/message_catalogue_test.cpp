// The messages made of what the readers and writers report.

#include "core/message_catalogue.h"

#include "support/printers.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

struct KindMessage {
    WriteError error;
    Message message;
};

class WriteFailureMessage : public ::testing::TestWithParam<KindMessage> {};

TEST_P(WriteFailureMessage, NamesTheKind)
{
    EXPECT_EQ(msg::writeFailure(GetParam().error), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WriteFailureMessage, ::testing::Values(
    KindMessage{{WriteErrorKind::DiskFull, 61},
                {QStringLiteral("ディスクがいっぱいです。"), MessageIcon::Warning}},
    KindMessage{{WriteErrorKind::PermissionDenied, 70},
                {QStringLiteral("書き込み禁止になっています。\r\n"
                                "書き込み禁止のディスクにファイルを保存することは出来ません"),
                 MessageIcon::Warning}},
    KindMessage{{WriteErrorKind::PathAccess, 75},
                {QStringLiteral("書き込み権限がありません。\r\nもしくは、パスの指定が違います。"),
                 MessageIcon::Warning}},
    KindMessage{{WriteErrorKind::Other, 5},
                {QStringLiteral("書き込みに失敗しました。\r\nエラーコード : 5"),
                 MessageIcon::Information}}));

struct SoundDeviceCase {
    OutputFailure failure;
    const char16_t* text;
};

class SoundDeviceMessage : public ::testing::TestWithParam<SoundDeviceCase> {};

// The first line is the window's own; then the cause in one line and what stays silent.
// Sending goes through the sound server too, so it is lost only with the server.
TEST_P(SoundDeviceMessage, NamesTheCauseAndWhatStaysSilent)
{
    const QString text = msg::soundDeviceAtStart(GetParam().failure);
    EXPECT_EQ(text, QString::fromUtf16(GetParam().text));
    EXPECT_FALSE(text.contains(QStringLiteral("DirectX"), Qt::CaseInsensitive));
}

INSTANTIATE_TEST_SUITE_P(Causes, SoundDeviceMessage, ::testing::Values(
    SoundDeviceCase{OutputFailure::ServerUnreachable,
                    u"サウンドデバイスが不正です。\r\n\r\n"
                    u"サウンドサーバー（PulseAudio または PipeWire）に接続できません。\r\n"
                    u"鍵盤を押しても演奏しても、音は出ません。\r\n"
                    u"Chimebox へのデータ送信もできません。"},
    SoundDeviceCase{OutputFailure::ServerNotAnswering,
                    u"サウンドデバイスが不正です。\r\n\r\n"
                    u"サウンドサーバー（PulseAudio または PipeWire）が応答しません。\r\n"
                    u"鍵盤を押しても演奏しても、音は出ません。\r\n"
                    u"Chimebox へのデータ送信もできません。"},
    SoundDeviceCase{OutputFailure::Synthesizer,
                    u"サウンドデバイスが不正です。\r\n\r\n"
                    u"シンセサイザーを起動できません。\r\n"
                    u"鍵盤を押しても演奏しても、音は出ません。"}));

const Message kOpened{QStringLiteral("ファイルを開きました。")};
const Message kRowLimit{QStringLiteral("500行を超えた部分は読み込まれません。"), MessageIcon::Error};
const Message kTitleLimit{QStringLiteral("タイトルは全角32文字分までです。")};

Message invalidLines(const QString& lastLine)
{
    return {QStringLiteral("ファイルに不正な行が含まれています。\r\n\r\n") + lastLine};
}

struct ReportCase {
    const char* name;
    bool titleCut;
    bool truncated;
    std::optional<QString> lastInvalidLine;
    std::vector<Message> whileReading;
    std::optional<Message> closing;
};

class ReadingReportTest : public ::testing::TestWithParam<ReportCase> {};

// The title limit once, the row limit instead of any closing message, else the closing one.
TEST_P(ReadingReportTest, TellsWhatReadingMetInTheOpenCommandsOrder)
{
    MelodyReadResult read;
    read.titleCut = GetParam().titleCut;
    read.truncated = GetParam().truncated;
    read.lastInvalidLine = GetParam().lastInvalidLine;

    const msg::ReadingReport report = msg::readingReport(read);

    EXPECT_EQ(report.whileReading, GetParam().whileReading);
    EXPECT_EQ(report.closing, GetParam().closing);
}

INSTANTIATE_TEST_SUITE_P(, ReadingReportTest, ::testing::Values(
    ReportCase{"Clean", false, false, std::nullopt, {}, kOpened},
    ReportCase{"InvalidLine", false, false, QStringLiteral("O4H8"), {}, invalidLines(QStringLiteral("O4H8"))},
    ReportCase{"Truncated", false, true, QStringLiteral("bad"), {kRowLimit}, std::nullopt},
    ReportCase{"TitleCutThenTruncated", true, true, std::nullopt, {kTitleLimit, kRowLimit}, std::nullopt},
    ReportCase{"TitleCutAndInvalid", true, false, QStringLiteral("bad"), {kTitleLimit}, invalidLines(QStringLiteral("bad"))},
    // A long line only begins in the box, which would otherwise take seconds to lay it out.
    ReportCase{"InvalidLineOf64", false, false, QString(64, u'x'), {}, invalidLines(QString(64, u'x'))},
    ReportCase{"LongInvalidLine", false, false, QString(65, u'x'), {}, invalidLines(QString(64, u'x') + u'…')},
    ReportCase{"LongestInvalidLine", false, false, QString(kMaxLineLength + 1, u'y'), {},
               invalidLines(QString(64, u'y') + u'…')},
    // Nor is a character beyond the BMP cut in half.
    ReportCase{"SurrogateAtTheCut", false, false, QString(63, u'x') + QStringLiteral("𝄞𝄞"), {},
               invalidLines(QString(63, u'x') + u'…')}),
    test::caseName);

} // namespace
} // namespace tw
