#pragma once
// Every text the core gives the user, each written once: what the message boxes say, the
// messages made of what the file readers and writers report, and the name of a melody that has
// none. Readers and writers tell what happened; what the user is told of it is decided here.

#include "codecs/files/melody_file.h"
#include "codecs/files/read_failure.h"
#include "codecs/files/write_error.h"
#include "core/message.h"
#include "core/midi_input.h"
#include "core/ports.h"
#include "core/route_warning.h"
#include "core/send_verdict.h"
#include "import/melody_import.h"

#include <QString>
#include <optional>
#include <vector>

namespace tw::msg {

// ---- Start-up and closing -------------------------------------------------------------
inline const QString kAlreadyRunning = QStringLiteral("既に起動しています。");
inline const QString kSoundDevice = QStringLiteral("サウンドデバイスが不正です。");
//! Asked by New and by Open before an unsaved melody is replaced.
inline const QString kDiscardQuestion = QStringLiteral("編集中のデータが初期化されます。よろしいですか？");
inline const QString kExitQuestion =
    QStringLiteral("編集中のデータは保存されていません。\r\n終了してもよろしいですか？");
inline const QString kCannotStart = QStringLiteral("起動できません");
//! Told by the volume entry when no volume control is installed, with the packages that bring one.
QString noVolumeControl(const QStringList& packages);
//! Why the editor starts without sound, and what stays silent.
QString soundDeviceAtStart(OutputFailure failure);
//! The sound server's fault in the start-up's words, one line.
QString serverFault(ServerFault fault);
//! A short note, while the editor runs, that its sound stopped coming: the sound server holds
//! it or went away.
QString soundLost();
//! A short note that the sound comes again, the sound server answering once more.
inline const QString kSoundBack = QStringLiteral("サウンドサーバーにつながりました。鍵盤と演奏の音が出ます。");
//! Told by a second start: the running window opens its file, at once or after the question
//! about unsaved rows, or refuses it while it plays or sends or while one of its boxes waits
//! for an answer, or it does not answer at all.
inline const QString kOpensInRunningEditor = QStringLiteral("起動中のエディタでファイルを開きます。");
inline const QString kAsksBeforeOpening =
    QStringLiteral("起動中のエディタが、編集中のデータを確認してからファイルを開きます。");
inline const QString kBusyWithFile = QStringLiteral("演奏中または送信中のため、ファイルを開けません。");
inline const QString kBoxOpenWithFile =
    QStringLiteral("メッセージまたはダイアログが開いているため、ファイルを開けません。");
inline const QString kRunningEditorSilent =
    QStringLiteral("起動中のエディタが応答しません。");

// ---- Note entry and row edits ---------------------------------------------------------
inline const QString kEntryRowLimit = QStringLiteral("500行を超えるので、追加することが出来ません。");
inline const QString kNoPitch = QStringLiteral("音階が未入力です。");
inline const QString kNoLength = QStringLiteral("音符が未入力です。");
inline const QString kInsertLimit = QStringLiteral("500行を超えるので、挿入することが出来ません。");
inline const QString kCopyLimit = QStringLiteral("250行よりも多くコピーすることは出来ません");
inline const QString kPasteLimit = QStringLiteral("貼り付け後に500行を超えるので、貼り付けできません。");

// ---- Title -------------------------------------------------------------------------------
//! The file name and title of a melody that has none.
inline const QString kUntitled = QStringLiteral("無題");
inline const QString kTitleLimit = QStringLiteral("タイトルは全角32文字分までです。");
inline const QString kTitleCharacters = QStringLiteral("タイトルに使えない文字を「?」に置き換えました。");

// ---- Save, open, play and send -----------------------------------------------------------
//! Save, play and send refuse a score without rows with it.
inline const QString kNoData = QStringLiteral("データがありません");
inline const QString kOverwriteQuestion = QStringLiteral("上書きしてもよろしいですか？");
inline const QString kMissingFile = QStringLiteral("ファイルが存在しません。");
inline const QString kReadRowLimit = QStringLiteral("500行を超えた部分は読み込まれません。");
inline const QString kFileOpened = QStringLiteral("ファイルを開きました。");
inline const QString kInvalidLines = QStringLiteral("ファイルに不正な行が含まれています。");
//! Told by the last message of an open that read the file as UTF-8, as a text editor of Linux
//! saves it: the save writes code page 932, which the user's editor may not expect.
inline const QString kReadAsUtf8 =
    QStringLiteral("UTF-8 のファイルとして読み込みました。\r\n保存すると Shift_JIS で書き込みます。");
inline const QString kSendRowLimit = QStringLiteral("127行目までのデータが送信されます。");
inline const QString kInvalidData = QStringLiteral("無効なデータがあります。");
inline const QString kNoTempFolder = QStringLiteral("テンポラリフォルダが取得できません");
inline const QString kSendConfirm = QStringLiteral("Chimebox へデータを送信します。\r\n"
                                                   "接続と音量を確認してＯＫを押してください。");

// ---- MIDI input ----------------------------------------------------------------------------
//! The hint of a key played on a MIDI keyboard that the on-screen keyboard lacks, with the
//! note's name ("C4" is note 60), so the player sees how far to shift the octave.
QString outOfKeyboard(int note);
//! An input as the user chooses it: its name and its MIDI system.
QString midiInputName(const MidiInput& input);
//! Why an input chosen from the list could not be opened: it went in the meantime.
inline const QString kMidiInputMissing = QStringLiteral("この入力は見つかりません。接続を確かめてください。");
//! An input that could not be opened, and why.
Message midiInputFailure(const QString& name, const QString& reason);

//! What the open command tells of a melody it read: while reading, the title limit (once,
//! when a title had to be cut) and the 500-row limit; at the very end, unless the rows were
//! cut, that the file was opened or the last invalid line it held. A file read as UTF-8 says
//! so in the last of these messages.
struct ReadingReport {
    std::vector<Message> whileReading;
    std::optional<Message> closing;
};
ReadingReport readingReport(const MelodyReadResult& melody);

//! Why a file that exists could not be read, with its path.
Message readFailure(const QString& path, const ReadFailure& failure);

// ---- Import ------------------------------------------------------------------------------
//! The caption of the import's file dialog and of its choice of a line.
inline const QString kImportCaption = QStringLiteral("インポート");

//! Why a MIDI file or ringtone could not be imported: what is wrong with it, for the format it
//! claims to be, then the reader's own sentence on a line of its own.
Message importFailure(const QString& path, const ImportFailure& failure);

//! What importing did to fit the tune to the chip: where the line came from, the tempo and the
//! note values chosen, how much faster or slower than the source they play, the source's tempo
//! changes, and each step that changed notes, with how many: the command line's steps and figures.
Message importReport(const ImportedMelody& melody);

//! The lines of a file to choose from, as the options list them: the first is the one taken
//! without a choice.
ChoiceList lineChoice(const std::vector<LineOption>& options, ImportFormat format);

//! Why writing a file failed, by the kind of the failure.
Message writeFailure(const WriteError& error);

// ---- Listening to a send -------------------------------------------------------------------
//! Asked before the send's confirmation when the output looks wrong: the output by the
//! desktop's name for it and each problem with what to do. OK sends anyway.
Message routeWarning(const OutputRoute& route, const std::vector<RouteProblem>& problems);
//! What the route check's answer gives to think about before a send: the output's problems,
//! or that the sound server could not be asked; nothing where all is well or the server has
//! no output to tell of. The window asks whether to send anyway, the command line warns.
std::optional<QString> routeConcern(const RouteAnswer& answer);
//! The window's question after a concern: send anyway, or cancel.
Message sendAnyway(const QString& concern);
//! The sending window's signal did not sound; the server's fault where it is known.
Message signalNotPlayed(std::optional<ServerFault> fault);

//! What a send heard of itself, with a hint of what to check and, where something went
//! wrong, the rows heard and the peak level.
Message sendVerdict(const SendVerdict& verdict);

} // namespace tw::msg
