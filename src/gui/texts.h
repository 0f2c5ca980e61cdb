#pragma once
// Every text the window shows: menus, captions, tooltips, the names a screen reader says,
// labels, the about box and the sending window, each written here once and used by every place
// that shows it. A toolbar command's caption, drawn on its button and said by a screen reader, is
// its menu entry's text without the access key. The message boxes' texts are the core's.

#include "codecs/score/tables.h"
#include "gui/art/tool_drawing.h"

#include <QString>

#include <array>
#include <string_view>

namespace tw::gui::texts {

// ---- The menu bar -----------------------------------------------------------------------------
inline constexpr std::u16string_view kFileMenu = u"ファイル(&F)";
inline constexpr std::u16string_view kEditMenu = u"編集(&E)";
inline constexpr std::u16string_view kToneMenu = u"音色(&T)";
inline constexpr std::u16string_view kHelpMenu = u"ヘルプ(&H)";

// Menu entries that share their command with a toolbar button.
inline constexpr std::u16string_view kNew = u"新規作成(&N)";
inline constexpr std::u16string_view kOpen = u"開く(&O)";
inline constexpr std::u16string_view kSave = u"保存(&S)";
inline constexpr std::u16string_view kEnd = u"終了(&X)";
inline constexpr std::u16string_view kSent = u"送る(&D)";
inline constexpr std::u16string_view kCopy = u"コピー(&C)";
inline constexpr std::u16string_view kPaste = u"貼り付け(&P)";
inline constexpr std::u16string_view kInsert = u"挿入(&I)";
inline constexpr std::u16string_view kDel = u"削除(&D)";
inline constexpr std::u16string_view kUndo = u"戻る(&Z)";

// Menu entries of their own.
inline constexpr std::u16string_view kImport = u"インポート(&I)...";
inline constexpr std::u16string_view kExportMidi = u"MIDIファイルに書き出す(&M)...";
inline constexpr std::u16string_view kVolCtrl = u"音量プロパティ表示(&V)";
inline constexpr std::u16string_view kVer = u"バージョン情報(&A)";

//! The File menu's choice of where a send listens to itself: the output's own monitor (the
//! default), one of the sound server's inputs by its description, or nowhere.
inline constexpr std::u16string_view kListenMenu = u"送信の確認(&V)";
inline constexpr std::u16string_view kListenToOutput = u"出力そのもの（標準）";
inline constexpr std::u16string_view kListenOff = u"確認しない";

//! The tone menu's choice of a MIDI keyboard, and its entry for none.
inline constexpr std::u16string_view kMidiInputMenu = u"MIDI入力(&M)";
inline constexpr std::u16string_view kMidiInputNone = u"なし";

// ---- The toolbar ------------------------------------------------------------------------------
//! A menu text without its access key: "新規作成(&N)" gives "新規作成".
constexpr std::u16string_view withoutAccessKey(std::u16string_view menuText)
{
    const auto key = menuText.rfind(u"(&");
    return key == std::u16string_view::npos ? menuText : menuText.substr(0, key);
}

//! The toolbar images' captions by ToolImage; play has no menu entry.
inline constexpr std::array<std::u16string_view, kToolImageCount> kToolCaptions{withoutAccessKey(kNew),
                                                                                withoutAccessKey(kOpen),
                                                                                withoutAccessKey(kSave),
                                                                                withoutAccessKey(kSent),
                                                                                u"演奏",
                                                                                withoutAccessKey(kCopy),
                                                                                withoutAccessKey(kPaste),
                                                                                withoutAccessKey(kInsert),
                                                                                withoutAccessKey(kDel),
                                                                                withoutAccessKey(kUndo),
                                                                                withoutAccessKey(kEnd)};
//! The caption of imgPlay's stop pictures.
inline constexpr std::u16string_view kStopCaption = u"停止";

inline QString toolCaption(PictureStore store)
{
    return text(store == kStopPictures ? kStopCaption : kToolCaptions.at(std::size_t(store.image)));
}

//! The tooltips, by ToolImage.
inline constexpr std::u16string_view kNewTooltip = u"新しく曲を作成する";
inline constexpr std::u16string_view kOpenTooltip = u"ファイルを開く";
inline constexpr std::u16string_view kSaveTooltip = u"ファイルに保存する";
inline constexpr std::u16string_view kSentTooltip = u"データを送る";
inline constexpr std::u16string_view kPlayTooltip = u"演奏を開始する";
//! imgPlay's while a melody plays.
inline constexpr std::u16string_view kStopTooltip = u"演奏を停止する";
inline constexpr std::u16string_view kCopyTooltip = u"選択範囲をコピーします";
inline constexpr std::u16string_view kPasteTooltip = u"コピーされた内容を貼り付けます";
inline constexpr std::u16string_view kInsertTooltip = u"選択行に1行挿入されます";
inline constexpr std::u16string_view kDelTooltip = u"選択行が削除されます";
inline constexpr std::u16string_view kUndoTooltip = u"一つ前の編集動作を戻します";
inline constexpr std::u16string_view kEndTooltip = u"終了する";

//! imgPlay's tooltips by PlayFace: what a click on it does now.
inline constexpr std::array<std::u16string_view, 2> kPlayTooltips{kPlayTooltip, kStopTooltip};

inline QString playTooltip(PlayFace face) { return text(kPlayTooltips.at(std::size_t(face))); }

// ---- Title, tempo, start option and score list ------------------------------------------------
//! The labels beside the title and tempo boxes, and the boxes' tooltips.
inline constexpr std::u16string_view kTitleLabel = u"曲名";
inline constexpr std::u16string_view kTempoLabel = u"テンポ";
inline constexpr std::u16string_view kTitleTooltip = u"曲名を設定する";
inline constexpr std::u16string_view kTempoTooltip = u"演奏スピードを変更する";

//! The start option's two choices: from the first row, or from the chosen one.
inline constexpr std::array<std::u16string_view, 2> kPlayStartOptions{u"始めから", u"指定行から"};

//! The score list's column headings.
inline constexpr std::u16string_view kRowHeading = u"No";
inline constexpr std::u16string_view kOctaveHeading = u"Oct";
inline constexpr std::u16string_view kPitchHeading = u"音階";
inline constexpr std::u16string_view kLengthHeading = u"長さ";
//! The score list's name for a screen reader.
inline constexpr std::u16string_view kScoreListName = u"楽譜";

// ---- The keyboard and the scene ---------------------------------------------------------------
//! How a key's octave is spoken before its pitch, lowest octave first: the list's arrow marks
//! read badly aloud.
inline constexpr std::array<std::u16string_view, 3> kOctaveWords{u"低い", u"", u"高い"};

//! The hot spots of the scene, as a screen reader names them.
inline constexpr std::u16string_view kCheeseName = u"チーズ";
inline constexpr std::u16string_view kAppleName = u"りんご";

// ---- Windows of their own ---------------------------------------------------------------------
//! The splash window's line under the program's name.
inline constexpr std::u16string_view kSplashSubtitle = u"Chimebox のメロディエディタ";

//! The window shown while a melody is sent: its caption and its one line.
inline constexpr std::u16string_view kSendingCaption = u"Chimebox に送信";
inline constexpr std::u16string_view kSendingText = u"Chimebox にデータを送信しています";

//! The about box's caption after the program's name, and its button.
inline constexpr std::u16string_view kAboutCaption = u" の ﾊﾞｰｼﾞｮﾝ情報";
inline constexpr std::u16string_view kAboutOk = u"OK";
//! The about box's paragraphs, "|" between the phrases a line may break after.
inline constexpr std::u16string_view kAboutDescription =
    u"Chimeboxで|演奏する|ことが|できる|メロディデータを|作成する|アプリケーションです。";
//! Our own notice: the licence the program is given under and the absence of any warranty.
inline constexpr std::u16string_view kAboutDisclaimer =
    u"この|プログラムは|MIT ライセンスの|もとで|配布される|フリーソフトウェアです。|"
    u"ライセンスの|条件に|従い、|誰でも|自由に|使用、|複製、|改変、|再配布|できます。\n"
    u"この|プログラムは|現状の|まま|提供され、|明示・黙示を|問わず、|いかなる|保証も|ありません。|"
    u"使用に|よって|生じた|損害に|ついて、|作者は|一切の|責任を|負いません。";

// ---- The file dialogs ------------------------------------------------------------------------
//! The type column for a folder and for a drive, in the words of Qt's own Japanese texts in the same
//! dialogs, which lack these two.
inline constexpr std::u16string_view kFolderType = u"フォルダ";
inline constexpr std::u16string_view kDriveType = u"ドライブ";

} // namespace tw::gui::texts
