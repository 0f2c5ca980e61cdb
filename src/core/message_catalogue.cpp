#include "core/message_catalogue.h"

#include <cerrno>
#include <cmath>

namespace tw::msg {
namespace {

//! Written as the write failures show a cause they have no words for.
QString errorCode(int err) { return QStringLiteral("エラーコード : %1").arg(err); }

QString readReason(const ReadFailure& failure)
{
    switch (failure.kind) {
    case ReadFailure::Kind::Folder:
        return QStringLiteral("フォルダーはファイルとして開けません。");
    case ReadFailure::Kind::NotAFile:
        return QStringLiteral("通常のファイルではありません。");
    case ReadFailure::Kind::System:
        break;
    }
    switch (failure.err) {
    case EACCES:
    case EPERM:
        return QStringLiteral("読み込みの権限がありません。");
    case EIO:
        return QStringLiteral("読み込み中に入出力エラーが発生しました。");
    default:
        return errorCode(failure.err);
    }
}

} // namespace

ReadingReport readingReport(const MelodyReadResult& melody)
{
    ReadingReport report;
    if (melody.titleCut)
        report.whileReading.push_back({kTitleLimit});
    if (melody.truncated) {
        report.whileReading.push_back({kReadRowLimit, MessageIcon::Error});
        return report;
    }
    report.closing = Message{melody.lastInvalidLine
                                 ? kInvalidLines + QStringLiteral("\r\n\r\n") + *melody.lastInvalidLine
                                 : kFileOpened};
    return report;
}

Message readFailure(const QString& path, const ReadFailure& failure)
{
    return {QStringLiteral("ファイルを開けませんでした。\r\n%1\r\n%2").arg(path, readReason(failure)),
            MessageIcon::Warning};
}

Message writeFailure(const WriteError& error)
{
    switch (error.kind) {
    case WriteErrorKind::DiskFull:
        return {QStringLiteral("ディスクがいっぱいです。"), MessageIcon::Warning};
    case WriteErrorKind::PermissionDenied:
        return {QStringLiteral("書き込み禁止になっています。\r\n"
                               "書き込み禁止のディスクにファイルを保存することは出来ません"),
                MessageIcon::Warning};
    case WriteErrorKind::PathAccess:
        return {QStringLiteral("書き込み権限がありません。\r\nもしくは、パスの指定が違います。"),
                MessageIcon::Warning};
    case WriteErrorKind::Other:
        break;
    }
    return {QStringLiteral("書き込みに失敗しました。\r\n") + errorCode(error.code), MessageIcon::Information};
}

Message importFailure(const QString& path, const QString& reason)
{
    return {QStringLiteral("インポートできません。\r\n%1\r\n\r\n%2").arg(path, reason), MessageIcon::Error};
}

namespace {

QString sourceText(const MidiLineFacts& facts)
{
    return QStringLiteral("MIDIファイル（トラック %1、チャンネル %2、%3音）\r\n"
                          "省いたドラムの音 : %4\r\n"
                          "高い音に重なって省いた音 : %5")
        .arg(facts.chosen.track)
        .arg(facts.chosen.channel)
        .arg(facts.chosen.notes)
        .arg(facts.drumNotes)
        .arg(facts.notesBeneath);
}

QString sourceText(const Ringtone& ringtone)
{
    return QStringLiteral("着信メロディ（%1曲中の%2曲目）").arg(ringtone.count).arg(ringtone.index);
}

} // namespace

Message importReport(const ImportedMelody& melody)
{
    const FittingReport& report = melody.fitted.report;
    const QString source = std::visit([](const auto& s) { return sourceText(s); }, melody.source);
    return {QStringLiteral("インポートしました。\r\n\r\n"
                           "%1\r\n"
                           "テンポ : %2\r\n"
                           "曲全体のオクターブ移動 : %3\r\n"
                           "1音ずつオクターブを移した音 : %4\r\n"
                           "同じ16分音符にまとめた音 : %5\r\n"
                           "16分音符に延ばした音 : %6\r\n"
                           "短くして休符を続けた音 : %7\r\n"
                           "%8行を超えて省いた音 : %9\r\n"
                           "行数 : %10")
                .arg(source)
                .arg(report.tempo)
                .arg(report.octaveShift > 0 ? QStringLiteral("+%1").arg(report.octaveShift)
                                            : QString::number(report.octaveShift))
                .arg(report.notesMovedByOctave)
                .arg(report.notesMerged)
                .arg(report.notesLengthened)
                .arg(report.notesShortened)
                .arg(kMaxRows)
                .arg(report.notesCut)
                .arg(report.rows),
            MessageIcon::Information};
}

namespace {

struct VerdictText {
    QString what;
    QString hint;
};

VerdictText verdictText(const SendVerdict& verdict)
{
    switch (verdict.outcome) {
    case SendOutcome::AllArrived:
        return {QStringLiteral("すべての行とテンポが届きました。"), {}};
    case SendOutcome::NothingHeard:
        return {QStringLiteral("送信の音が聞こえませんでした。"),
                QStringLiteral("出力がミュートされていないか、出力先の装置と接続を確認してください。")};
    case SendOutcome::TooQuiet:
        return {QStringLiteral("送信の音が小さすぎます。"),
                QStringLiteral("出力の音量を上げてください（50%以上）。")};
    case SendOutcome::Clipped:
        return {QStringLiteral("送信の音がひずんでいます。"),
                QStringLiteral("音量を下げるか、同時に鳴っているほかの音を止めてください。")};
    case SendOutcome::BrokeOff:
        return {verdict.afterRows ? QStringLiteral("送信の音がテンポの部分で途切れました。")
                                  : QStringLiteral("送信の音が%1行目で途切れました。").arg(verdict.row),
                QStringLiteral("ほかの重い処理を止めて、もう一度送ってください。")};
    case SendOutcome::RowsDiffer:
        return {QStringLiteral("%1行目から先のデータが正しく届きませんでした。").arg(verdict.row),
                QStringLiteral("同時に鳴っているほかの音や、音を加工する設定（イコライザーなど）がないか確認してください。")};
    case SendOutcome::TempoDiffers:
        return {QStringLiteral("テンポが正しく届きませんでした。"),
                QStringLiteral("同時に鳴っているほかの音がないか確認して、もう一度送ってください。")};
    }
    return {};
}

} // namespace

Message sendVerdict(const SendVerdict& verdict)
{
    const VerdictText text = verdictText(verdict);
    const bool arrived = verdict.outcome == SendOutcome::AllArrived;
    QString said = text.what;
    if (!arrived) {
        const QString peak = std::isfinite(verdict.figures.peakDbfs)
            ? QStringLiteral("%1 dBFS").arg(verdict.figures.peakDbfs, 0, 'f', 1)
            : QStringLiteral("無音");
        said += QStringLiteral("\r\n%1\r\n\r\n届いた行 : %2 / %3\r\nピーク : %4")
                    .arg(text.hint)
                    .arg(verdict.figures.rowsHeard)
                    .arg(verdict.figures.rowsSent)
                    .arg(peak);
    }
    return {QStringLiteral("送信の確認 : ") + said, arrived ? MessageIcon::Information : MessageIcon::Warning};
}

Message routeWarning(const OutputRoute& route, const std::vector<RouteProblem>& problems)
{
    QString text = QStringLiteral("送信先の出力「%1」に問題があるかもしれません。\r\n").arg(route.description);
    for (const RouteProblem problem : problems) {
        switch (problem) {
        case RouteProblem::Muted:
            text += QStringLiteral("\r\n・ミュートされています。ミュートを解除してください。");
            break;
        case RouteProblem::Quiet:
            text += QStringLiteral("\r\n・音量が%1%です。%2%以上にしてください。")
                        .arg(route.volumePercent)
                        .arg(kLeastSendVolumePercent);
            break;
        case RouteProblem::Unplugged:
            text += QStringLiteral("\r\n・何も接続されていません。ケーブルを確認してください。");
            break;
        case RouteProblem::Bluetooth:
            text += QStringLiteral("\r\n・Bluetooth の装置です。音が遅れたり崩れたりして、正しく届かないことがあります。");
            break;
        case RouteProblem::Display:
            text += QStringLiteral("\r\n・HDMI または DisplayPort の出力です。Chimebox の接続先か確認してください。");
            break;
        }
    }
    text += QStringLiteral("\r\n\r\nこのまま送信しますか？");
    return {text, MessageIcon::Warning, MessageButtons::OkCancel};
}

} // namespace tw::msg
