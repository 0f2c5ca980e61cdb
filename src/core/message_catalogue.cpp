#include "core/message_catalogue.h"

#include "import/import_summary.h"

#include <QCoreApplication>

#include <array>
#include <cerrno>
#include <cmath>

namespace tw::msg {
namespace {

//! The characters of an invalid line a message shows: a box that lays out a line of
//! thousands of characters takes seconds, and its beginning tells which line it is.
constexpr qsizetype kInvalidLineShown = 64;

QString excerpt(const QString& line)
{
    if (line.size() <= kInvalidLineShown)
        return line;
    // A character outside the BMP is not cut in half.
    const qsizetype cut = line[kInvalidLineShown - 1].isHighSurrogate() ? kInvalidLineShown - 1 : kInvalidLineShown;
    return line.first(cut) + u'…';
}

//! What the start-up says stays silent without a sound server, and the note says while it is away.
const QString kNoSound = QStringLiteral("鍵盤を押しても演奏しても、音は出ません。");

//! Written as the write failures show a cause they have no words for.
QString errorCode(int err) { return QStringLiteral("エラーコード : %1").arg(err); }

QString readReason(const ReadFailure& failure)
{
    switch (failure.kind) {
    case ReadFailure::Kind::Folder:
        return QStringLiteral("フォルダーはファイルとして開けません。");
    case ReadFailure::Kind::NotAFile:
        return QStringLiteral("通常のファイルではありません。");
    case ReadFailure::Kind::TooLarge:
        return QStringLiteral("ファイルが大きすぎます。メロディファイルとして開けるのは%1MBまでです。")
            .arg(kMaxMelodyFileBytes / (1024 * 1024));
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

QString soundDeviceAtStart(OutputFailure failure)
{
    // The cause in one line. The transfer signal goes through the same sound server, so
    // sending is lost with it; a synthesizer that failed alone leaves sending working.
    QString cause;
    bool sendingLost = true;
    switch (failure) {
    case OutputFailure::ServerUnreachable:
        cause = serverFault(ServerFault::Unreachable);
        break;
    case OutputFailure::ServerNotAnswering:
        cause = serverFault(ServerFault::NotAnswering);
        break;
    case OutputFailure::Synthesizer:
        cause = QStringLiteral("シンセサイザーを起動できません。");
        sendingLost = false;
        break;
    }
    QString text = kSoundDevice + QStringLiteral("\r\n\r\n") + cause + QStringLiteral("\r\n") + kNoSound;
    if (sendingLost)
        text += QStringLiteral("\r\nChimebox へのデータ送信もできません。");
    return text;
}

QString serverFault(ServerFault fault)
{
    switch (fault) {
    case ServerFault::Unreachable:
        return QStringLiteral("サウンドサーバー（PulseAudio または PipeWire）に接続できません。");
    case ServerFault::NotAnswering:
        break;
    }
    return QStringLiteral("サウンドサーバー（PulseAudio または PipeWire）が応答しません。");
}

QString soundLost() { return serverFault(ServerFault::NotAnswering) + QStringLiteral("\r\n") + kNoSound; }

QString noVolumeControl(const QStringList& packages)
{
    return kCannotStart + QStringLiteral("\r\n\r\n音量を調節するプログラムが見つかりません。\r\n"
                                         "次のどれかのパッケージをインストールしてください。\r\n")
        + packages.join(u'、');
}

ReadingReport readingReport(const MelodyReadResult& melody)
{
    const bool utf8 = melody.encoding == TextEncoding::Utf8;
    // The encoding leads the last message; it says "opened" in its own words.
    const auto last = [utf8](const QString& text) {
        return utf8 ? kReadAsUtf8 + QStringLiteral("\r\n\r\n") + text : text;
    };
    ReadingReport report;
    if (melody.titleCut)
        report.whileReading.push_back({kTitleLimit});
    if (melody.truncated) {
        report.whileReading.push_back({last(kReadRowLimit), MessageIcon::Error});
        return report;
    }
    if (melody.lastInvalidLine)
        report.closing = Message{last(kInvalidLines + QStringLiteral("\r\n\r\n") + excerpt(*melody.lastInvalidLine))};
    else
        report.closing = Message{utf8 ? kReadAsUtf8 : kFileOpened};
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
    case WriteErrorKind::NotAFile:
        return {QStringLiteral("通常のファイルではないので、保存できません。\r\n"
                               "デバイスやパイプではなく、ファイルを指定してください。"),
                MessageIcon::Warning};
    case WriteErrorKind::Other:
        break;
    }
    return {QStringLiteral("書き込みに失敗しました。\r\n") + errorCode(error.code), MessageIcon::Information};
}

namespace {

// What is wrong with a file, in the terms of the format it claims to be.
QString problemText(ImportProblem problem)
{
    switch (problem) {
    case ImportProblem::Empty:
        return QStringLiteral("ファイルが空です。");
    case ImportProblem::TooLarge:
        return QStringLiteral("ファイルが大きすぎます。インポートできるのは16MBまでです。");
    case ImportProblem::NotMidi:
        return QStringLiteral("MIDIファイルではありません。");
    case ImportProblem::MidiCutShort:
        return QStringLiteral("MIDIファイルが途中で切れています。");
    case ImportProblem::MidiDamaged:
        return QStringLiteral("MIDIファイルが壊れています。");
    case ImportProblem::MidiUnsupported:
        return QStringLiteral("この種類のMIDIファイルには対応していません。");
    case ImportProblem::MidiNoNotes:
        return QStringLiteral("MIDIファイルにドラム以外の音符がありません。");
    case ImportProblem::NoSuchTrack:
        return QStringLiteral("MIDIファイルの指定のトラックに音符がありません。");
    case ImportProblem::NotRingtone:
        return QStringLiteral("着信メロディ（RTTTL）のファイルではありません。");
    case ImportProblem::RingtoneDamaged:
        return QStringLiteral("着信メロディ（RTTTL）に読めない所があります。");
    case ImportProblem::RingtoneNoNotes:
        return QStringLiteral("着信メロディに音符がありません。");
    case ImportProblem::TooManyTunes:
        return QStringLiteral("着信メロディのファイルに曲が多すぎます。");
    case ImportProblem::NoSuchTune:
        return QStringLiteral("指定の曲が着信メロディのファイルにありません。");
    case ImportProblem::NotMusicXml:
        return QCoreApplication::translate("Import", "MusicXMLファイルではありません。");
    case ImportProblem::MusicXmlUnsupported:
        return QCoreApplication::translate("Import", "この種類のMusicXMLファイルには対応していません。");
    case ImportProblem::MusicXmlDamaged:
        return QCoreApplication::translate("Import", "MusicXMLファイルが壊れています。");
    case ImportProblem::MusicXmlNoNotes:
        return QCoreApplication::translate("Import", "MusicXMLファイルに音符がありません。");
    case ImportProblem::NoSuchPart:
        return QCoreApplication::translate("Import", "MusicXMLファイルの指定のパートと声部に音符がありません。");
    }
    return {};
}

QString count(int value) { return QString::number(value); }

// A name from a file, in the brackets Japanese quotes take; nothing for none.
QString quoted(const QString& name) { return name.isEmpty() ? QString() : u'「' + name + u'」'; }

// A note as the score names a pitch, with its octave as MIDI counts it: ド4 is middle C.
QString noteName(int midiNote)
{
    return lookup(PitchNames, midiNote % 12).remove(u'　') + QString::number(midiNote / 12 - 1);
}

QString sourceLine(const MidiLineFacts& facts)
{
    return QStringLiteral("MIDIファイル：トラック ") + count(facts.chosen.track) + quoted(facts.trackName)
        + QStringLiteral("、チャンネル ") + count(facts.chosen.channel) + u'、' + count(facts.chosen.notes)
        + u'音';
}

QString sourceLine(const MusicXmlLineFacts& facts)
{
    return QCoreApplication::translate("Import", "MusicXML：パート %1%2、声部 %3、%4音")
        .arg(count(facts.chosen.part), quoted(facts.partName), facts.chosen.voice, count(facts.chosen.notes));
}

QString sourceLine(const Ringtone& ringtone)
{
    return QStringLiteral("着信メロディ：") + count(ringtone.count) + QStringLiteral("曲中の") + count(ringtone.index)
        + QStringLiteral("曲目") + quoted(ringtone.tune.title);
}

QString factorText(ValueFactor factor)
{
    return factor.per > 1 ? QStringLiteral("1/") + count(factor.per) : count(factor.times) + u'倍';
}

// The tempo chosen, the note values where they changed, and how the rows' speed compares with
// the source's: "テンポ：120（元の曲 125 より 4% 遅い）".
QString tempoLine(const ImportSummary& summary)
{
    QString line = QStringLiteral("テンポ：") + count(summary.tempo);
    if (summary.factor != ValueFactor{})
        line += QStringLiteral("、音の長さ") + factorText(summary.factor);
    line += summary.tempoChanges ? QStringLiteral("（元の曲の平均 ") : QStringLiteral("（元の曲 ");
    line += count(summary.sourceBpm);
    if (summary.speedPercent == 0)
        return line + QStringLiteral(" と同じ速さ）");
    return line + QStringLiteral(" より ") + count(std::abs(summary.speedPercent))
        + (summary.speedPercent > 0 ? QStringLiteral("% 速い）") : QStringLiteral("% 遅い）"));
}

QString rowsText(const ImportStepDone& done)
{
    QStringList rows;
    for (const int row : done.rows)
        rows << count(row) + QStringLiteral("行目");
    if (done.moreRows)
        rows << QStringLiteral("ほか");
    return rows.join(u'、');
}

QString stepLine(const ImportStepDone& done)
{
    switch (done.step) {
    case ImportStep::DrumNotesLeftOut:
        return QStringLiteral("省いたドラムの音：") + count(done.count);
    case ImportStep::NotesBeneath:
        return QStringLiteral("高い音に重なって省いた音：") + count(done.count);
    case ImportStep::ChordNotesJoined:
        return QStringLiteral("ほぼ同時に始まり1つにまとめた音：") + count(done.count);
    case ImportStep::OctaveShift:
        return QStringLiteral("曲全体のオクターブ移動：") + (done.count > 0 ? u'+' + count(done.count) : count(done.count));
    case ImportStep::NotesMovedByOctave:
        return QStringLiteral("1音ずつオクターブを移した音：") + count(done.count);
    case ImportStep::ShortValuesRounded:
        return QStringLiteral("16分音符より短い音や休符を丸めた所：") + count(done.count);
    case ImportStep::NotesQuantised:
        return QStringLiteral("16分音符の位置に合わせた音：") + count(done.count) + QStringLiteral("（ずれは合計 ")
            + QString::number(done.milliseconds) + QStringLiteral(" ms）");
    case ImportStep::NotesMerged:
        return QStringLiteral("16分音符が足りずに前の音にまとめた音：") + count(done.count) + u'（' + rowsText(done) + u'）';
    case ImportStep::NotesLengthened:
        return QStringLiteral("16分音符に延ばした音：") + count(done.count);
    case ImportStep::NotesShortened:
        return QStringLiteral("短くして休符を続けた音：") + count(done.count);
    case ImportStep::NotesCut:
        return QStringLiteral("500行を超えて省いた音：") + count(done.count);
    case ImportStep::RestUnread:
        return QStringLiteral("読まずに残した部分：") + count(done.count) + QStringLiteral("音より後");
    }
    return {};
}

} // namespace

Message importFailure(const QString& path, const ImportFailure& failure)
{
    return {QStringLiteral("インポートできません。\r\n") + path + QStringLiteral("\r\n\r\n") + problemText(failure.problem)
                + QStringLiteral("\r\n") + failure.detail,
            MessageIcon::Error};
}

Message importReport(const ImportedMelody& melody)
{
    const ImportSummary summary = importSummary(melody);
    QStringList lines{QStringLiteral("インポートしました。"), QString()};
    lines << std::visit([](const auto& source) { return sourceLine(source); }, melody.source);
    lines << tempoLine(summary);
    if (summary.tempoChanges)
        lines << QStringLiteral("元の曲のテンポの変化：") + count(summary.tempoChanges->count) + QStringLiteral("回（")
                + count(summary.tempoChanges->slowest) + u'～' + count(summary.tempoChanges->fastest) + u'）';
    // Each step that changed notes, in the order the import took them.
    for (const ImportStepDone& done : summary.steps)
        lines << stepLine(done);
    lines << QStringLiteral("行数：") + count(summary.rows);
    return {lines.join(QStringLiteral("\r\n")), MessageIcon::Information};
}

namespace {

ChoiceList scoreVoiceChoice(const std::vector<LineOption>& options)
{
    ChoiceList list{kImportCaption,
                    QCoreApplication::translate("Import", "取り込むパートと声部を選んでください。"),
                    {QCoreApplication::translate("Import", "パート"), QCoreApplication::translate("Import", "名前"),
                     QCoreApplication::translate("Import", "声部"), QCoreApplication::translate("Import", "音数"),
                     QCoreApplication::translate("Import", "音域")},
                    {}};
    for (const LineOption& option : options)
        list.rows.push_back({count(option.number), option.name, option.voice.value_or(QString()), count(option.notes),
                             option.notes > 0 ? noteName(option.lowest) + u'～' + noteName(option.highest) : QString()});
    return list;
}

} // namespace

ChoiceList lineChoice(const std::vector<LineOption>& options, ImportFormat format)
{
    if (format == ImportFormat::MusicXml)
        return scoreVoiceChoice(options);
    const bool midi = format == ImportFormat::Midi;
    ChoiceList list{kImportCaption,
                    midi ? QStringLiteral("取り込む声部を選んでください。") : QStringLiteral("取り込む曲を選んでください。"),
                    midi ? QStringList{QStringLiteral("トラック"), QStringLiteral("名前"), QStringLiteral("チャンネル"),
                                       QStringLiteral("音数"), QStringLiteral("音域")}
                         : QStringList{QStringLiteral("番号"), QStringLiteral("曲名"), QStringLiteral("音数"),
                                       QStringLiteral("音域")},
                    {}};
    for (const LineOption& option : options) {
        QStringList row{count(option.number), option.name};
        if (option.channel)
            row << count(*option.channel);
        row << count(option.notes);
        row << (option.notes > 0 ? noteName(option.lowest) + u'～' + noteName(option.highest) : QString());
        list.rows.push_back(row);
    }
    return list;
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
    case SendOutcome::Unusable:
        return {QStringLiteral("録音が音になっていないため、送信を確認できませんでした。"),
                QStringLiteral("「送信の確認」でほかの録音元か「確認しない」を選んでください。")};
    }
    return {};
}

} // namespace

Message sendVerdict(const SendVerdict& verdict)
{
    const VerdictText text = verdictText(verdict);
    const bool arrived = verdict.outcome == SendOutcome::AllArrived;
    QString said = text.what;
    if (verdict.outcome == SendOutcome::Unusable) {
        // Such a recording has no level and no rows to count.
        said += QStringLiteral("\r\n") + text.hint;
    } else if (!arrived) {
        const QString peak = std::isfinite(verdict.figures.peakDbfs)
            ? QStringLiteral("%1 dBFS").arg(verdict.figures.peakDbfs, 0, 'f', 1)
            : QStringLiteral("無音");
        said += QStringLiteral("\r\n%1\r\n\r\n届いた行：%2 / %3\r\nピーク：%4")
                    .arg(text.hint)
                    .arg(verdict.figures.rowsHeard)
                    .arg(verdict.figures.rowsSent)
                    .arg(peak);
    }
    return {QStringLiteral("送信の確認：") + said, arrived ? MessageIcon::Information : MessageIcon::Warning};
}

namespace {

QString routeProblemsText(const OutputRoute& route, const std::vector<RouteProblem>& problems)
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
    return text;
}

} // namespace

Message routeWarning(const OutputRoute& route, const std::vector<RouteProblem>& problems)
{
    return sendAnyway(routeProblemsText(route, problems));
}

std::optional<QString> routeConcern(const RouteAnswer& answer)
{
    if (!answer)
        return kSoundDevice + QStringLiteral("\r\n\r\n") + serverFault(answer.error())
            + QStringLiteral("\r\n送信しても Chimebox に届かないかもしれません。");
    if (!*answer)
        return std::nullopt;
    const std::vector<RouteProblem> problems = routeProblems(**answer);
    if (problems.empty())
        return std::nullopt;
    return routeProblemsText(**answer, problems);
}

Message sendAnyway(const QString& concern)
{
    return {concern + QStringLiteral("\r\n\r\nこのまま送信しますか？"), MessageIcon::Warning, MessageButtons::OkCancel};
}

Message signalNotPlayed(std::optional<ServerFault> fault)
{
    if (!fault)
        return {kSoundDevice, MessageIcon::Error};
    return {kSoundDevice + QStringLiteral("\r\n\r\n") + serverFault(*fault), MessageIcon::Error};
}

namespace {

constexpr std::array<const char*, 12> NoteLetters{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

} // namespace

QString outOfKeyboard(int note)
{
    return QStringLiteral("この鍵盤の範囲外です（%1%2）")
        .arg(QLatin1String(NoteLetters[std::size_t(note % 12)]))
        .arg(note / 12 - 1);
}

QString midiInputName(const MidiInput& input)
{
    const QString name = input.kind == MidiInput::Kind::Virtual
                             ? QStringLiteral("仮想ポート「%1」").arg(input.name)
                             : input.name;
    return QStringLiteral("%1 (%2)").arg(name, input.api);
}

Message midiInputFailure(const QString& name, const QString& reason)
{
    return {QStringLiteral("MIDI入力を開けませんでした。\r\n%1\r\n\r\n%2").arg(name, reason), MessageIcon::Warning};
}

} // namespace tw::msg
