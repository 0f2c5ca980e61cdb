#pragma once
// Every text the core gives the user, each written once: what the message boxes say, the
// messages made of what the file readers and writers report, and the name of a melody that has
// none. Readers and writers tell what happened; what the user is told of it is decided here.

#include "codecs/files/melody_file.h"
#include "codecs/files/read_failure.h"
#include "codecs/files/write_error.h"
#include "codecs/text/translatable_text.h"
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

// Every named text below is read through the installed translation where it is used; the
// sentences that carry figures or names are functions.

// ---- Start-up and closing -------------------------------------------------------------
//: A message box at start-up, when the editor already runs.
inline constexpr TranslatableText kAlreadyRunning{"StartUp",
                                                  QT_TRANSLATE_NOOP("StartUp", "既に起動しています。")};
//: A message box: the sound output is lost.
inline constexpr TranslatableText kSoundDevice{"StartUp",
                                               QT_TRANSLATE_NOOP("StartUp", "サウンドデバイスが不正です。")};
//! Asked by New and by Open before an unsaved melody is replaced.
//: A message box with OK and Cancel, before an unsaved melody is replaced.
inline constexpr TranslatableText kDiscardQuestion{
    "StartUp", QT_TRANSLATE_NOOP("StartUp", "編集中のデータが初期化されます。よろしいですか？")};
//: A message box with OK and Cancel, when the window closes with unsaved rows.
inline constexpr TranslatableText kExitQuestion{
    "StartUp",
    QT_TRANSLATE_NOOP("StartUp", "編集中のデータは保存されていません。\n終了してもよろしいですか？")};
//: A message box: the volume control could not be started.
inline constexpr TranslatableText kCannotStart{"StartUp", QT_TRANSLATE_NOOP("StartUp", "起動できません")};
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
//: A note over the keyboard while the editor runs: the sound comes again.
inline constexpr TranslatableText kSoundBack{
    "StartUp", QT_TRANSLATE_NOOP("StartUp", "サウンドサーバーにつながりました。鍵盤と演奏の音が出ます。")};
//! Told by a second start: the running window opens its file, at once or after the question
//! about unsaved rows, or refuses it while it plays or sends or while one of its boxes waits
//! for an answer, or it does not answer at all.
//: A second start of the editor with a file tells this on standard error, or in a message box.
inline constexpr TranslatableText kOpensInRunningEditor{
    "SecondStart", QT_TRANSLATE_NOOP("SecondStart", "起動中のエディタでファイルを開きます。")};
//: A second start of the editor with a file tells this on standard error, or in a message box.
inline constexpr TranslatableText kAsksBeforeOpening{
    "SecondStart",
    QT_TRANSLATE_NOOP("SecondStart", "起動中のエディタが、編集中のデータを確認してからファイルを開きます。")};
//: A second start of the editor with a file tells this on standard error, or in a message box.
inline constexpr TranslatableText kBusyWithFile{
    "SecondStart", QT_TRANSLATE_NOOP("SecondStart", "演奏中または送信中のため、ファイルを開けません。")};
//: A second start of the editor with a file tells this on standard error, or in a message box.
inline constexpr TranslatableText kBoxOpenWithFile{
    "SecondStart",
    QT_TRANSLATE_NOOP("SecondStart", "メッセージまたはダイアログが開いているため、ファイルを開けません。")};
//: A second start of the editor tells this on standard error, or in a message box.
inline constexpr TranslatableText kRunningEditorSilent{
    "SecondStart", QT_TRANSLATE_NOOP("SecondStart", "起動中のエディタが応答しません。")};

// ---- Note entry and row edits ---------------------------------------------------------
//: A message box: a note or rest would make the 501st row.
inline constexpr TranslatableText kEntryRowLimit{
    "Edit", QT_TRANSLATE_NOOP("Edit", "500行を超えるので、追加することが出来ません。")};
//: A message box: a length was chosen before a key.
inline constexpr TranslatableText kNoPitch{"Edit", QT_TRANSLATE_NOOP("Edit", "音階が未入力です。")};
//: A message box: a key was chosen, but no length.
inline constexpr TranslatableText kNoLength{"Edit", QT_TRANSLATE_NOOP("Edit", "音符が未入力です。")};
//: A message box: inserting a row would make the 501st.
inline constexpr TranslatableText kInsertLimit{
    "Edit", QT_TRANSLATE_NOOP("Edit", "500行を超えるので、挿入することが出来ません。")};
//: A message box: more than 250 rows were selected for copying.
inline constexpr TranslatableText kCopyLimit{
    "Edit", QT_TRANSLATE_NOOP("Edit", "250行よりも多くコピーすることは出来ません")};
//: A message box: pasting would make more than 500 rows.
inline constexpr TranslatableText kPasteLimit{
    "Edit", QT_TRANSLATE_NOOP("Edit", "貼り付け後に500行を超えるので、貼り付けできません。")};

// ---- Title -------------------------------------------------------------------------------
//! The title of a melody that has none, and the file name the save offers for it.
//: The title box's text of a new melody, and the file name offered for it. Up to 32
//: half-width characters.
inline constexpr TranslatableText kUntitled{"Title", QT_TRANSLATE_NOOP("Title", "無題")};
//: A message box: the title is cut to its limit.
inline constexpr TranslatableText kTitleLimit{"Title",
                                              QT_TRANSLATE_NOOP("Title", "タイトルは全角32文字分までです。")};
//: A tooltip at the title box, and a line of the command line: characters the melody file
//: cannot hold became "?".
inline constexpr TranslatableText kTitleCharacters{
    "Title", QT_TRANSLATE_NOOP("Title", "タイトルに使えない文字を「?」に置き換えました。")};

// ---- Save, open, play and send -----------------------------------------------------------
//! Save, play and send refuse a score without rows with it.
//: A message box: save, play or send of a score without rows.
inline constexpr TranslatableText kNoData{"Files", QT_TRANSLATE_NOOP("Files", "データがありません")};
//: A message box with OK and Cancel, before a save replaces a file.
inline constexpr TranslatableText kOverwriteQuestion{
    "Files", QT_TRANSLATE_NOOP("Files", "上書きしてもよろしいですか？")};
//: A message box: the file to open does not exist.
inline constexpr TranslatableText kMissingFile{"Files",
                                               QT_TRANSLATE_NOOP("Files", "ファイルが存在しません。")};
//: A message box: the file held more than 500 rows.
inline constexpr TranslatableText kReadRowLimit{
    "Files", QT_TRANSLATE_NOOP("Files", "500行を超えた部分は読み込まれません。")};
//: A message box after a melody file was opened.
inline constexpr TranslatableText kFileOpened{"Files", QT_TRANSLATE_NOOP("Files", "ファイルを開きました。")};
//! Told by the last message of an open that read the file as UTF-8, as a text editor of Linux
//! saves it: the save writes code page 932, which the user's editor may not expect.
//: A message box after a melody file was opened.
inline constexpr TranslatableText kReadAsUtf8{
    "Files",
    QT_TRANSLATE_NOOP("Files",
                      "UTF-8 のファイルとして読み込みました。\n保存すると Shift_JIS で書き込みます。")};
//: A message box: only the first 127 rows fit into one transfer.
inline constexpr TranslatableText kSendRowLimit{
    "Send", QT_TRANSLATE_NOOP("Send", "127行目までのデータが送信されます。")};
//: A message box: a row cannot be sent.
inline constexpr TranslatableText kInvalidData{"Send", QT_TRANSLATE_NOOP("Send", "無効なデータがあります。")};
//: A message box: the temporary folder for the transfer signal is missing.
inline constexpr TranslatableText kNoTempFolder{
    "Send", QT_TRANSLATE_NOOP("Send", "テンポラリフォルダが取得できません")};
//: A message box with OK and Cancel before the melody is sent to the chip.
inline constexpr TranslatableText kSendConfirm{
    "Send",
    QT_TRANSLATE_NOOP("Send", "Chimebox へデータを送信します。\n接続と音量を確認してＯＫを押してください。")};

// ---- MIDI input ----------------------------------------------------------------------------
//! The hint of a key played on a MIDI keyboard that the on-screen keyboard lacks, with the
//! note's name ("C4" is note 60), so the player sees how far to shift the octave.
QString outOfKeyboard(int note);
//! An input as the user chooses it: its name and its MIDI system.
QString midiInputName(const MidiInput& input);
//! Why an input chosen from the list could not be opened: it went in the meantime.
//: The reason in the message box of a MIDI input that could not be opened.
inline constexpr TranslatableText kMidiInputMissing{
    "MidiInput", QT_TRANSLATE_NOOP("MidiInput", "この入力は見つかりません。接続を確かめてください。")};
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
//: The caption of the import's file dialog and of its choice of a track or tune.
inline constexpr TranslatableText kImportCaption{"Import", QT_TRANSLATE_NOOP("Import", "インポート")};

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
