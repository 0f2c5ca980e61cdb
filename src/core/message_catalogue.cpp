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
    const qsizetype cut = line[kInvalidLineShown - 1].isHighSurrogate() ? kInvalidLineShown - 1
                                                                        : kInvalidLineShown;
    return line.first(cut) + u'…';
}

//! Written as the write failures show a cause they have no words for.
QString errorCode(int err)
{
    //: The last line of a message box about a failed read or write, with the system's error number.
    return QCoreApplication::translate("Files", "エラーコード : %1").arg(err);
}

QString readReason(const ReadFailure& failure)
{
    switch (failure.kind) {
    //: The last line of a message box about a file that could not be opened: why.
    case ReadFailure::Kind::Folder:
        return QCoreApplication::translate("Files", "フォルダーはファイルとして開けません。");
    case ReadFailure::Kind::NotAFile:
        return QCoreApplication::translate("Files", "通常のファイルではありません。");
    case ReadFailure::Kind::TooLarge:
        //: %1 is the size limit in MiB.
        return QCoreApplication::translate(
                   "Files", "ファイルが大きすぎます。メロディファイルとして開けるのは%1MBまでです。")
            .arg(kMaxMelodyFileBytes / (1024 * 1024));
    case ReadFailure::Kind::System:
        break;
    }
    switch (failure.err) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("Files", "読み込みの権限がありません。");
    case EIO:
        return QCoreApplication::translate("Files", "読み込み中に入出力エラーが発生しました。");
    default:
        return errorCode(failure.err);
    }
}

} // namespace

QString soundDeviceAtStart(OutputFailure failure)
{
    // The cause in one line, then what stays silent. The transfer signal goes through the same
    // sound server, so sending is lost with it; a synthesizer that failed alone leaves sending
    // working.
    switch (failure) {
    case OutputFailure::ServerUnreachable:
        //: A message box at start-up: the editor runs without sound and cannot send.
        return QCoreApplication::translate(
            "StartUp",
            "サウンドデバイスが不正です。\n\nサウンドサーバー（PulseAudio または PipeWire）に接続できません。\n"
            "鍵盤を押しても演奏しても、音は出ません。\nChimebox へのデータ送信もできません。");
    case OutputFailure::ServerNotAnswering:
        //: A message box at start-up: the editor runs without sound and cannot send.
        return QCoreApplication::translate(
            "StartUp",
            "サウンドデバイスが不正です。\n\nサウンドサーバー（PulseAudio または PipeWire）が応答しません。\n"
            "鍵盤を押しても演奏しても、音は出ません。\nChimebox へのデータ送信もできません。");
    case OutputFailure::Synthesizer:
        //: A message box at start-up: the editor runs without sound, but can still send.
        return QCoreApplication::translate(
            "StartUp",
            "サウンドデバイスが不正です。\n\nシンセサイザーを起動できません。\n"
            "鍵盤を押しても演奏しても、音は出ません。");
    }
    return kSoundDevice;
}

QString serverFault(ServerFault fault)
{
    // The start-up's own lines for these causes.
    switch (fault) {
    case ServerFault::Unreachable:
        //: A line of a message box or a note: the sound server is not there.
        return QCoreApplication::translate(
            "StartUp", "サウンドサーバー（PulseAudio または PipeWire）に接続できません。");
    case ServerFault::NotAnswering:
        break;
    }
    //: A line of a message box or a note: the sound server does not answer.
    return QCoreApplication::translate("StartUp",
                                       "サウンドサーバー（PulseAudio または PipeWire）が応答しません。");
}

QString soundLost()
{
    //: The second line of the note that the sound stopped coming, as the start-up says it.
    return serverFault(ServerFault::NotAnswering) + u'\n'
        + QCoreApplication::translate("StartUp", "鍵盤を押しても演奏しても、音は出ません。");
}

QString noVolumeControl(const QStringList& packages)
{
    //: Between the names of the packages of the message box that follows.
    const QString separator = QCoreApplication::translate("StartUp", "、");
    //: A message box of the volume entry; %1 is the list of Debian packages that bring a mixer.
    return QCoreApplication::translate("StartUp",
                                       "起動できません\n\n音量を調節するプログラムが見つかりません。\n"
                                       "次のどれかのパッケージをインストールしてください。\n%1")
        .arg(packages.join(separator));
}

ReadingReport readingReport(const MelodyReadResult& melody)
{
    const bool utf8 = melody.encoding == TextEncoding::Utf8;
    // The encoding leads the last message; it says "opened" in its own words.
    const auto last = [utf8](const QString& text) {
        return utf8 ? kReadAsUtf8.translated() + QStringLiteral("\n\n") + text : text;
    };
    ReadingReport report;
    if (melody.titleCut)
        report.whileReading.push_back({kTitleLimit});
    if (melody.truncated) {
        report.whileReading.push_back({last(kReadRowLimit), MessageIcon::Error});
        return report;
    }
    if (melody.lastInvalidLine)
        //: A message box after a melody file was opened; %1 is the beginning of its last invalid line.
        report.closing = Message{
            last(QCoreApplication::translate("Files", "ファイルに不正な行が含まれています。\n\n%1")
                     .arg(excerpt(*melody.lastInvalidLine)))};
    else
        report.closing = Message{utf8 ? kReadAsUtf8 : kFileOpened};
    return report;
}

Message readFailure(const QString& path, const ReadFailure& failure)
{
    //: A message box: %1 is the file's path, %2 the reason in one sentence.
    return {QCoreApplication::translate("Files", "ファイルを開けませんでした。\n%1\n%2")
                .arg(path, readReason(failure)),
            MessageIcon::Warning};
}

Message writeFailure(const WriteError& error)
{
    //: A message box after a save or an export could not write its file.
    switch (error.kind) {
    case WriteErrorKind::DiskFull:
        return {QCoreApplication::translate("Files", "ディスクがいっぱいです。"), MessageIcon::Warning};
    case WriteErrorKind::PermissionDenied:
        return {QCoreApplication::translate("Files",
                                            "書き込み禁止になっています。\n"
                                            "書き込み禁止のディスクにファイルを保存することは出来ません"),
                MessageIcon::Warning};
    case WriteErrorKind::PathAccess:
        return {QCoreApplication::translate("Files",
                                            "書き込み権限がありません。\nもしくは、パスの指定が違います。"),
                MessageIcon::Warning};
    case WriteErrorKind::NotAFile:
        return {QCoreApplication::translate("Files",
                                            "通常のファイルではないので、保存できません。\n"
                                            "デバイスやパイプではなく、ファイルを指定してください。"),
                MessageIcon::Warning};
    case WriteErrorKind::Other:
        break;
    }
    //: A message box after a save could not write its file; %1 is the system's error number.
    return {
        QCoreApplication::translate("Files", "書き込みに失敗しました。\nエラーコード : %1").arg(error.code),
        MessageIcon::Information};
}

namespace {

// What is wrong with a file, in the terms of the format it claims to be.
QString problemText(ImportProblem problem)
{
    //: The line of the import's message box that tells what is wrong with the file.
    switch (problem) {
    case ImportProblem::Empty:
        return QCoreApplication::translate("Import", "ファイルが空です。");
    case ImportProblem::TooLarge:
        return QCoreApplication::translate("Import",
                                           "ファイルが大きすぎます。インポートできるのは16MBまでです。");
    case ImportProblem::NotMidi:
        return QCoreApplication::translate("Import", "MIDIファイルではありません。");
    case ImportProblem::MidiCutShort:
        return QCoreApplication::translate("Import", "MIDIファイルが途中で切れています。");
    case ImportProblem::MidiDamaged:
        return QCoreApplication::translate("Import", "MIDIファイルが壊れています。");
    case ImportProblem::MidiUnsupported:
        return QCoreApplication::translate("Import", "この種類のMIDIファイルには対応していません。");
    case ImportProblem::MidiNoNotes:
        return QCoreApplication::translate("Import", "MIDIファイルにドラム以外の音符がありません。");
    case ImportProblem::NoSuchTrack:
        return QCoreApplication::translate("Import", "MIDIファイルの指定のトラックに音符がありません。");
    case ImportProblem::NotRingtone:
        return QCoreApplication::translate("Import", "着信メロディ（RTTTL）のファイルではありません。");
    case ImportProblem::RingtoneDamaged:
        return QCoreApplication::translate("Import", "着信メロディ（RTTTL）に読めない所があります。");
    case ImportProblem::RingtoneNoNotes:
        return QCoreApplication::translate("Import", "着信メロディに音符がありません。");
    case ImportProblem::TooManyTunes:
        return QCoreApplication::translate("Import", "着信メロディのファイルに曲が多すぎます。");
    case ImportProblem::NoSuchTune:
        return QCoreApplication::translate("Import", "指定の曲が着信メロディのファイルにありません。");
    case ImportProblem::NotMusicXml:
        return QCoreApplication::translate("Import", "MusicXMLファイルではありません。");
    case ImportProblem::MusicXmlUnsupported:
        return QCoreApplication::translate("Import", "この種類のMusicXMLファイルには対応していません。");
    case ImportProblem::MusicXmlDamaged:
        return QCoreApplication::translate("Import", "MusicXMLファイルが壊れています。");
    case ImportProblem::MusicXmlNoNotes:
        return QCoreApplication::translate("Import", "MusicXMLファイルに音符がありません。");
    case ImportProblem::NoSuchPart:
        return QCoreApplication::translate("Import",
                                           "MusicXMLファイルの指定のパートと声部に音符がありません。");
    }
    return {};
}

QString count(int value) { return QString::number(value); }

// A name from a file, in the brackets quotes take; nothing for none.
QString quoted(const QString& name)
{
    //: A name from the file (a track, a part, a tune) in quotes, right after its number.
    return name.isEmpty() ? QString() : QCoreApplication::translate("Import", "「%1」").arg(name);
}

// A note as the score names a pitch, with its octave as MIDI counts it: ド4 is middle C.
QString noteName(int midiNote)
{
    return lookup(PitchNames, midiNote % 12).trimmed() + QString::number(midiNote / 12 - 1);
}

//: A range of notes, lowest to highest, in the import's list of tracks or tunes.
QString noteRange(int lowest, int highest)
{
    return QCoreApplication::translate("Import", "%1～%2").arg(noteName(lowest), noteName(highest));
}

QString sourceLine(const MidiLineFacts& facts)
{
    //: A line of the import's report: where the melody came from. %1 is the track, %2 its
    //: quoted name or nothing, %3 the channel, %n the notes taken.
    return QCoreApplication::translate("Import", "MIDIファイル：トラック %1%2、チャンネル %3、%n音", nullptr,
                                       facts.chosen.notes)
        .arg(count(facts.chosen.track), quoted(facts.trackName), count(facts.chosen.channel));
}

QString sourceLine(const MusicXmlLineFacts& facts)
{
    //: A line of the import's report: where the melody came from. %1 is the part, %2 its
    //: quoted name or nothing, %3 the voice, %n the notes taken.
    return QCoreApplication::translate("Import", "MusicXML：パート %1%2、声部 %3、%n音", nullptr,
                                       facts.chosen.notes)
        .arg(count(facts.chosen.part), quoted(facts.partName), facts.chosen.voice);
}

QString sourceLine(const Ringtone& ringtone)
{
    //: A line of the import's report: where the melody came from. %1 is the tune's place in
    //: the file, %2 the number of tunes, %3 its quoted title or nothing.
    return QCoreApplication::translate("Import", "着信メロディ：%2曲中の%1曲目%3")
        .arg(count(ringtone.index), count(ringtone.count), quoted(ringtone.tune.title));
}

// The note values where they changed, as a clause after the tempo: "、音の長さ1/2".
QString factorClause(ValueFactor factor)
{
    if (factor == ValueFactor{})
        return {};
    //: Follows the tempo in the import's report: the note values were shortened, %1 is 2 or 4.
    if (factor.per > 1)
        return QCoreApplication::translate("Import", "、音の長さ1/%1").arg(factor.per);
    //: Follows the tempo in the import's report: the note values were lengthened, %1 is 2 or 4.
    return QCoreApplication::translate("Import", "、音の長さ%1倍").arg(factor.times);
}

// How the rows' speed compares with the source's, as a clause after the tempo.
QString speedClause(const ImportSummary& summary)
{
    const int percent = std::abs(summary.speedPercent);
    if (summary.tempoChanges) {
        //: Follows the tempo in the import's report; %1 is the source's mean tempo.
        if (summary.speedPercent == 0)
            return QCoreApplication::translate("Import", "（元の曲の平均 %1 と同じ速さ）")
                .arg(summary.sourceBpm);
        //: Follows the tempo in the import's report; %1 is the source's mean tempo, %2 a percentage.
        if (summary.speedPercent > 0)
            return QCoreApplication::translate("Import", "（元の曲の平均 %1 より %2% 速い）")
                .arg(summary.sourceBpm)
                .arg(percent);
        //: Follows the tempo in the import's report; %1 is the source's mean tempo, %2 a percentage.
        return QCoreApplication::translate("Import", "（元の曲の平均 %1 より %2% 遅い）")
            .arg(summary.sourceBpm)
            .arg(percent);
    }
    //: Follows the tempo in the import's report; %1 is the source's tempo.
    if (summary.speedPercent == 0)
        return QCoreApplication::translate("Import", "（元の曲 %1 と同じ速さ）").arg(summary.sourceBpm);
    //: Follows the tempo in the import's report; %1 is the source's tempo, %2 a percentage.
    if (summary.speedPercent > 0)
        return QCoreApplication::translate("Import", "（元の曲 %1 より %2% 速い）")
            .arg(summary.sourceBpm)
            .arg(percent);
    //: Follows the tempo in the import's report; %1 is the source's tempo, %2 a percentage.
    return QCoreApplication::translate("Import", "（元の曲 %1 より %2% 遅い）")
        .arg(summary.sourceBpm)
        .arg(percent);
}

// The tempo chosen, the note values where they changed, and how the rows' speed compares with
// the source's: "テンポ：120（元の曲 125 より 4% 遅い）".
QString tempoLine(const ImportSummary& summary)
{
    //: A line of the import's report: %1 the tempo chosen, %2 the change of the note values or
    //: nothing, %3 the comparison with the source's speed.
    return QCoreApplication::translate("Import", "テンポ：%1%2%3")
        .arg(count(summary.tempo), factorClause(summary.factor), speedClause(summary));
}

QString rowsText(const ImportStepDone& done)
{
    QStringList rows;
    for (const int row : done.rows)
        //: A row named in the import's report.
        rows << QCoreApplication::translate("Import", "%1行目").arg(row);
    if (done.moreRows)
        //: Ends the list of rows named in the import's report when there are more.
        rows << QCoreApplication::translate("Import", "ほか");
    //: Between the rows named in the import's report.
    return rows.join(QCoreApplication::translate("Import", "、"));
}

QString stepLine(const ImportStepDone& done)
{
    //: A line of the import's report: a step that changed notes, and how many.
    switch (done.step) {
    case ImportStep::DrumNotesLeftOut:
        return QCoreApplication::translate("Import", "省いたドラムの音：%1").arg(done.count);
    case ImportStep::NotesBeneath:
        return QCoreApplication::translate("Import", "高い音に重なって省いた音：%1").arg(done.count);
    case ImportStep::ChordNotesJoined:
        return QCoreApplication::translate("Import", "ほぼ同時に始まり1つにまとめた音：%1").arg(done.count);
    case ImportStep::OctaveShift:
        //: %1 is the octaves, with a + where the tune moved up.
        return QCoreApplication::translate("Import", "曲全体のオクターブ移動：%1")
            .arg(done.count > 0 ? u'+' + count(done.count) : count(done.count));
    case ImportStep::NotesMovedByOctave:
        return QCoreApplication::translate("Import", "1音ずつオクターブを移した音：%1").arg(done.count);
    case ImportStep::ShortValuesRounded:
        return QCoreApplication::translate("Import", "16分音符より短い音や休符を丸めた所：%1")
            .arg(done.count);
    case ImportStep::NotesQuantised:
        //: %1 is the notes moved, %2 the milliseconds they moved in all.
        return QCoreApplication::translate("Import", "16分音符の位置に合わせた音：%1（ずれは合計 %2 ms）")
            .arg(done.count)
            .arg(done.milliseconds);
    case ImportStep::NotesMerged:
        //: %1 is the notes merged, %2 the rows they were merged into.
        return QCoreApplication::translate("Import", "16分音符が足りずに前の音にまとめた音：%1（%2）")
            .arg(count(done.count), rowsText(done));
    case ImportStep::NotesLengthened:
        return QCoreApplication::translate("Import", "16分音符に延ばした音：%1").arg(done.count);
    case ImportStep::NotesShortened:
        return QCoreApplication::translate("Import", "短くして休符を続けた音：%1").arg(done.count);
    case ImportStep::NotesCut:
        return QCoreApplication::translate("Import", "500行を超えて省いた音：%1").arg(done.count);
    case ImportStep::RestUnread:
        //: %n is the notes read; everything after them was left out.
        return QCoreApplication::translate("Import", "読まずに残した部分：%n音より後", nullptr, done.count);
    }
    return {};
}

} // namespace

Message importFailure(const QString& path, const ImportFailure& failure)
{
    //: A message box: %1 is the file's path, %2 what is wrong with it, %3 the reader's own
    //: sentence, which stays in English.
    return {QCoreApplication::translate("Import", "インポートできません。\n%1\n\n%2\n%3")
                .arg(path, problemText(failure.problem), failure.detail),
            MessageIcon::Error};
}

Message importReport(const ImportedMelody& melody)
{
    const ImportSummary summary = importSummary(melody);
    //: The first line of the import's report, a message box.
    QStringList lines{QCoreApplication::translate("Import", "インポートしました。"), QString()};
    lines << std::visit([](const auto& source) { return sourceLine(source); }, melody.source);
    lines << tempoLine(summary);
    if (summary.tempoChanges)
        //: A line of the import's report: %1 how often the source changes its tempo, from %2 to %3.
        lines << QCoreApplication::translate("Import", "元の曲のテンポの変化：%1回（%2～%3）")
                     .arg(count(summary.tempoChanges->count), count(summary.tempoChanges->slowest),
                          count(summary.tempoChanges->fastest));
    // Each step that changed notes, in the order the import took them.
    for (const ImportStepDone& done : summary.steps)
        lines << stepLine(done);
    //: The last line of the import's report: the rows of the melody.
    lines << QCoreApplication::translate("Import", "行数：%1").arg(summary.rows);
    return {lines.join(u'\n'), MessageIcon::Information};
}

namespace {

ChoiceList scoreVoiceChoice(const std::vector<LineOption>& options)
{
    //: The prompt and the column headings of the import's choice of a part and voice of a
    //: MusicXML file; the headings take little room.
    ChoiceList list{
        kImportCaption,
        QCoreApplication::translate("Import", "取り込むパートと声部を選んでください。"),
        {QCoreApplication::translate("Import", "パート"), QCoreApplication::translate("Import", "名前"),
         QCoreApplication::translate("Import", "声部"), QCoreApplication::translate("Import", "音数"),
         QCoreApplication::translate("Import", "音域")},
        {}};
    for (const LineOption& option : options)
        list.rows.push_back({count(option.number), option.name, option.voice.value_or(QString()),
                             count(option.notes),
                             option.notes > 0 ? noteRange(option.lowest, option.highest) : QString()});
    return list;
}

} // namespace

ChoiceList lineChoice(const std::vector<LineOption>& options, ImportFormat format)
{
    if (format == ImportFormat::MusicXml)
        return scoreVoiceChoice(options);
    const bool midi = format == ImportFormat::Midi;
    //: The prompt and the column headings of the import's choice of a track of a MIDI file or
    //: a tune of a ringtone file; the headings take little room.
    ChoiceList list{kImportCaption,
                    midi ? QCoreApplication::translate("Import", "取り込む声部を選んでください。")
                         : QCoreApplication::translate("Import", "取り込む曲を選んでください。"),
                    midi ? QStringList{QCoreApplication::translate("Import", "トラック"),
                                       QCoreApplication::translate("Import", "名前"),
                                       QCoreApplication::translate("Import", "チャンネル"),
                                       QCoreApplication::translate("Import", "音数"),
                                       QCoreApplication::translate("Import", "音域")}
                         : QStringList{QCoreApplication::translate("Import", "番号"),
                                       QCoreApplication::translate("Import", "曲名"),
                                       QCoreApplication::translate("Import", "音数"),
                                       QCoreApplication::translate("Import", "音域")},
                    {}};
    for (const LineOption& option : options) {
        QStringList row{count(option.number), option.name};
        if (option.channel)
            row << count(*option.channel);
        row << count(option.notes);
        row << (option.notes > 0 ? noteRange(option.lowest, option.highest) : QString());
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
    //: What a send heard of itself, and the hint that follows it on its own line, in the message
    //: box after a send.
    switch (verdict.outcome) {
    case SendOutcome::AllArrived:
        return {QCoreApplication::translate("Send", "すべての行とテンポが届きました。"), {}};
    case SendOutcome::NothingHeard:
        return {QCoreApplication::translate("Send", "送信の音が聞こえませんでした。"),
                QCoreApplication::translate(
                    "Send", "出力がミュートされていないか、出力先の装置と接続を確認してください。")};
    case SendOutcome::TooQuiet:
        return {QCoreApplication::translate("Send", "送信の音が小さすぎます。"),
                QCoreApplication::translate("Send", "出力の音量を上げてください（50%以上）。")};
    case SendOutcome::Clipped:
        return {QCoreApplication::translate("Send", "送信の音がひずんでいます。"),
                QCoreApplication::translate("Send",
                                            "音量を下げるか、同時に鳴っているほかの音を止めてください。")};
    case SendOutcome::BrokeOff:
        return {
            verdict.afterRows
                ? QCoreApplication::translate("Send", "送信の音がテンポの部分で途切れました。")
                //: %1 is the row where the sound broke off.
                : QCoreApplication::translate("Send", "送信の音が%1行目で途切れました。").arg(verdict.row),
            QCoreApplication::translate("Send", "ほかの重い処理を止めて、もう一度送ってください。")};
    case SendOutcome::RowsDiffer:
        //: %1 is the first row that did not arrive as sent.
        return {
            QCoreApplication::translate("Send", "%1行目から先のデータが正しく届きませんでした。")
                .arg(verdict.row),
            QCoreApplication::translate(
                "Send",
                "同時に鳴っているほかの音や、音を加工する設定（イコライザーなど）がないか確認してください。")};
    case SendOutcome::TempoDiffers:
        return {QCoreApplication::translate("Send", "テンポが正しく届きませんでした。"),
                QCoreApplication::translate(
                    "Send", "同時に鳴っているほかの音がないか確認して、もう一度送ってください。")};
    case SendOutcome::Unusable:
        //: The quoted words name the Listen menu and its entry that turns listening off.
        return {
            QCoreApplication::translate("Send", "録音が音になっていないため、送信を確認できませんでした。"),
            QCoreApplication::translate("Send",
                                        "「送信の確認」でほかの録音元か「確認しない」を選んでください。")};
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
        said += u'\n' + text.hint;
    } else if (!arrived) {
        const QString peak = std::isfinite(verdict.figures.peakDbfs)
            ? QStringLiteral("%1 dBFS").arg(verdict.figures.peakDbfs, 0, 'f', 1)
            //: The peak level of a send that made no sound.
            : QCoreApplication::translate("Send", "無音");
        //: The figures of a send that went wrong: %1 the rows heard, %2 the rows sent, %3 the peak level.
        said += u'\n' + text.hint + QStringLiteral("\n\n")
            + QCoreApplication::translate("Send", "届いた行：%1 / %2\nピーク：%3")
                  .arg(count(verdict.figures.rowsHeard), count(verdict.figures.rowsSent), peak);
    }
    //: The message box after a send; %1 is what the send heard, with its hint and figures.
    return {QCoreApplication::translate("Send", "送信の確認：%1").arg(said),
            arrived ? MessageIcon::Information : MessageIcon::Warning};
}

namespace {

QString routeProblemsText(const OutputRoute& route, const std::vector<RouteProblem>& problems)
{
    //: The first line of a message box with OK and Cancel before a send; %1 is the output's name.
    QStringList lines{QCoreApplication::translate("Send", "送信先の出力「%1」に問題があるかもしれません。")
                          .arg(route.description),
                      QString()};
    //: A point of the message box before a send: a problem of the output and what to do.
    for (const RouteProblem problem : problems) {
        switch (problem) {
        case RouteProblem::Muted:
            lines << QCoreApplication::translate("Send",
                                                 "・ミュートされています。ミュートを解除してください。");
            break;
        case RouteProblem::Quiet:
            //: %1 is the output's volume, %2 the least volume a send needs, both in percent.
            lines << QCoreApplication::translate("Send", "・音量が%1%です。%2%以上にしてください。")
                         .arg(route.volumePercent)
                         .arg(kLeastSendVolumePercent);
            break;
        case RouteProblem::Unplugged:
            lines << QCoreApplication::translate("Send",
                                                 "・何も接続されていません。ケーブルを確認してください。");
            break;
        case RouteProblem::Bluetooth:
            lines << QCoreApplication::translate(
                "Send", "・Bluetooth の装置です。音が遅れたり崩れたりして、正しく届かないことがあります。");
            break;
        case RouteProblem::Display:
            lines << QCoreApplication::translate(
                "Send", "・HDMI または DisplayPort の出力です。Chimebox の接続先か確認してください。");
            break;
        }
    }
    return lines.join(u'\n');
}

} // namespace

Message routeWarning(const OutputRoute& route, const std::vector<RouteProblem>& problems)
{
    return sendAnyway(routeProblemsText(route, problems));
}

std::optional<QString> routeConcern(const RouteAnswer& answer)
{
    if (!answer)
        return QString(kSoundDevice) + QStringLiteral("\n\n") + serverFault(answer.error())
            + u'\n'
            //: The last line of the message box before a send when the sound server could not be asked.
            + QCoreApplication::translate("Send", "送信しても Chimebox に届かないかもしれません。");
    if (!*answer)
        return std::nullopt;
    const std::vector<RouteProblem> problems = routeProblems(**answer);
    if (problems.empty())
        return std::nullopt;
    return routeProblemsText(**answer, problems);
}

Message sendAnyway(const QString& concern)
{
    //: The last line of the message box before a send, above OK and Cancel.
    return {concern + QStringLiteral("\n\n") + QCoreApplication::translate("Send", "このまま送信しますか？"),
            MessageIcon::Warning, MessageButtons::OkCancel};
}

Message signalNotPlayed(std::optional<ServerFault> fault)
{
    if (!fault)
        return {kSoundDevice, MessageIcon::Error};
    return {QString(kSoundDevice) + QStringLiteral("\n\n") + serverFault(*fault), MessageIcon::Error};
}

namespace {

constexpr std::array<const char*, 12> NoteLetters{"C",  "C#", "D",  "D#", "E",  "F",
                                                  "F#", "G",  "G#", "A",  "A#", "B"};

} // namespace

QString outOfKeyboard(int note)
{
    //: A hint above the keyboard, at most about 30 characters: %1%2 is the note played on the MIDI
    //: keyboard, "C4" for middle C.
    return QCoreApplication::translate("MidiInput", "この鍵盤の範囲外です（%1%2）")
        .arg(QLatin1String(NoteLetters[std::size_t(note % 12)]))
        .arg(note / 12 - 1);
}

QString midiInputName(const MidiInput& input)
{
    const QString name = input.kind == MidiInput::Kind::Virtual
        //: An entry of the MIDI input menu: the editor's own port, which other programs connect to.
        ? QCoreApplication::translate("MidiInput", "仮想ポート「%1」").arg(input.name)
        : input.name;
    return QStringLiteral("%1 (%2)").arg(name, input.api);
}

Message midiInputFailure(const QString& name, const QString& reason)
{
    //: A message box: %1 is the input's name, %2 the reason.
    return {
        QCoreApplication::translate("MidiInput", "MIDI入力を開けませんでした。\n%1\n\n%2").arg(name, reason),
        MessageIcon::Warning};
}

} // namespace tw::msg
