#pragma once
// Every text the window shows: menus, captions, tooltips, the names a screen reader says,
// labels, the about box and the sending window, each written here once and used by every place
// that shows it. Each is read through the installed translation where it is used, never when the
// program loads. A toolbar command's caption, drawn on its button and said by a screen reader, is
// its menu entry's text without the access key. The message boxes' texts are the core's.

#include "codecs/text/translatable_text.h"
#include "gui/art/tool_drawing.h"

#include <QString>

#include <array>

namespace tw::gui::texts {

// ---- The menu bar -----------------------------------------------------------------------------
//: A menu of the menu bar; & marks the access key. The same for the menus that follow.
inline constexpr TranslatableText kFileMenu{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "ファイル(&F)")};
inline constexpr TranslatableText kEditMenu{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "編集(&E)")};
inline constexpr TranslatableText kToneMenu{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "音色(&T)")};
inline constexpr TranslatableText kHelpMenu{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "ヘルプ(&H)")};

// Menu entries that share their command with a toolbar button.
//: A menu entry whose text, without its access key and its "...", is also the caption drawn
//: under a toolbar button: a word of at most about 6 Latin letters fits the 34-pixel caption
//: at 11 pixels. The same for the entries that follow.
inline constexpr TranslatableText kNew{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "新規作成(&N)")};
inline constexpr TranslatableText kOpen{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "開く(&O)")};
inline constexpr TranslatableText kSave{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "保存(&S)")};
inline constexpr TranslatableText kEnd{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "終了(&X)")};
inline constexpr TranslatableText kSent{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "送る(&D)")};
inline constexpr TranslatableText kCopy{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "コピー(&C)")};
inline constexpr TranslatableText kPaste{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "貼り付け(&P)")};
inline constexpr TranslatableText kInsert{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "挿入(&I)")};
inline constexpr TranslatableText kDel{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "削除(&D)")};
inline constexpr TranslatableText kUndo{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "戻る(&Z)")};

// Menu entries of their own.
//: A menu entry of the File menu; & marks the access key.
inline constexpr TranslatableText kImport{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "インポート(&I)...")};
//: A menu entry of the File menu; & marks the access key.
inline constexpr TranslatableText kExportMidi{"MenuBar",
                                              QT_TRANSLATE_NOOP("MenuBar", "MIDIファイルに書き出す(&M)...")};
//: A menu entry of the File menu; & marks the access key.
inline constexpr TranslatableText kExportMusicXml{"MenuBar",
                                                  QT_TRANSLATE_NOOP("MenuBar", "MusicXMLに書き出す(&X)...")};
//: A menu entry of the File menu; & marks the access key.
inline constexpr TranslatableText kPrint{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "印刷(&P)...")};
//: A menu entry of the File menu; & marks the access key.
inline constexpr TranslatableText kExportPdf{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "PDFに書き出す(&D)...")};
//: A menu entry of the Help menu that starts the desktop's volume control.
inline constexpr TranslatableText kVolCtrl{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "音量プロパティ表示(&V)")};
//: A menu entry of the Help menu that shows the about box.
inline constexpr TranslatableText kVer{"MenuBar", QT_TRANSLATE_NOOP("MenuBar", "バージョン情報(&A)")};

//! The File menu's choice of where a send listens to itself: the output's own monitor (the
//! default), one of the sound server's inputs by its description, or nowhere. The send's hint
//! about a silent recording source quotes the submenu and its last entry.
//: A submenu of the File menu; a hint of the send quotes it as “Check the send”.
inline constexpr TranslatableText kListenMenu{"ListenMenu",
                                              QT_TRANSLATE_NOOP("ListenMenu", "送信の確認(&V)")};
//: The first entry of the send check's submenu: the sound output itself is heard back.
inline constexpr TranslatableText kListenToOutput{"ListenMenu",
                                                  QT_TRANSLATE_NOOP("ListenMenu", "出力そのもの（標準）")};
//: The last entry of the send check's submenu; a hint of the send quotes it as “Don’t check”.
inline constexpr TranslatableText kListenOff{"ListenMenu", QT_TRANSLATE_NOOP("ListenMenu", "確認しない")};

//! The tone menu's choice of a MIDI keyboard, and its entry for none.
//: A submenu at the end of the Tone menu that lists the MIDI keyboards.
inline constexpr TranslatableText kMidiInputMenu{"MidiInputMenu",
                                                 QT_TRANSLATE_NOOP("MidiInputMenu", "MIDI入力(&M)")};
//: The entry of the MIDI input submenu for no keyboard.
inline constexpr TranslatableText kMidiInputNone{"MidiInputMenu", QT_TRANSLATE_NOOP("MidiInputMenu", "なし")};

// ---- The toolbar ------------------------------------------------------------------------------
//! A menu text as a caption: without its "..." and without its access key, which is written
//! "(&N)" after a Japanese word and "&" inside a Latin one; "&&" is a plain "&".
inline QString withoutAccessKey(QString menuText)
{
    for (const QStringView dots : {QStringView(u"..."), QStringView(u"…")})
        if (menuText.endsWith(dots))
            menuText.chop(dots.size());
    const qsizetype size = menuText.size();
    if (size >= 4 && menuText.endsWith(u')') && menuText[size - 4] == u'(' && menuText[size - 3] == u'&')
        menuText.chop(4);
    QString caption;
    for (qsizetype i = 0; i < menuText.size(); ++i) {
        if (menuText[i] == u'&' && i + 1 < menuText.size())
            ++i;
        caption += menuText[i];
    }
    return caption;
}

//: The caption drawn under the play button, 34 pixels wide at 11 pixels.
inline constexpr TranslatableText kPlayCaption{"Toolbar", QT_TRANSLATE_NOOP("Toolbar", "演奏")};
//: The caption drawn under the play button while a melody plays, 34 pixels wide at 11 pixels.
inline constexpr TranslatableText kStopCaption{"Toolbar", QT_TRANSLATE_NOOP("Toolbar", "停止")};

//! The texts the toolbar images' captions are made of, by ToolImage; play has no menu entry.
inline constexpr std::array<TranslatableText, kToolImageCount> kToolCaptions{
    kNew, kOpen, kSave, kSent, kPlayCaption, kCopy, kPaste, kInsert, kDel, kUndo, kEnd};

inline QString toolCaption(PictureStore store)
{
    return withoutAccessKey(store == kStopPictures ? kStopCaption
                                                   : kToolCaptions.at(std::size_t(store.image)));
}

//: The tooltip of a toolbar button; the same for the tooltips that follow.
inline constexpr TranslatableText kNewTooltip{"Toolbar", QT_TRANSLATE_NOOP("Toolbar", "新しく曲を作成する")};
inline constexpr TranslatableText kOpenTooltip{"Toolbar", QT_TRANSLATE_NOOP("Toolbar", "ファイルを開く")};
inline constexpr TranslatableText kSaveTooltip{"Toolbar", QT_TRANSLATE_NOOP("Toolbar", "ファイルに保存する")};
inline constexpr TranslatableText kSentTooltip{"Toolbar", QT_TRANSLATE_NOOP("Toolbar", "データを送る")};
inline constexpr TranslatableText kPlayTooltip{"Toolbar", QT_TRANSLATE_NOOP("Toolbar", "演奏を開始する")};
//: The play button's tooltip while a melody plays.
inline constexpr TranslatableText kStopTooltip{"Toolbar", QT_TRANSLATE_NOOP("Toolbar", "演奏を停止する")};
inline constexpr TranslatableText kCopyTooltip{"Toolbar",
                                               QT_TRANSLATE_NOOP("Toolbar", "選択範囲をコピーします")};
inline constexpr TranslatableText kPasteTooltip{
    "Toolbar", QT_TRANSLATE_NOOP("Toolbar", "コピーされた内容を貼り付けます")};
inline constexpr TranslatableText kInsertTooltip{"Toolbar",
                                                 QT_TRANSLATE_NOOP("Toolbar", "選択行に1行挿入されます")};
inline constexpr TranslatableText kDelTooltip{"Toolbar",
                                              QT_TRANSLATE_NOOP("Toolbar", "選択行が削除されます")};
inline constexpr TranslatableText kUndoTooltip{"Toolbar",
                                               QT_TRANSLATE_NOOP("Toolbar", "一つ前の編集動作を戻します")};
inline constexpr TranslatableText kEndTooltip{"Toolbar", QT_TRANSLATE_NOOP("Toolbar", "終了する")};

//! imgPlay's tooltips by PlayFace: what a click on it does now.
inline constexpr std::array<TranslatableText, 2> kPlayTooltips{kPlayTooltip, kStopTooltip};

inline QString playTooltip(PlayFace face) { return kPlayTooltips.at(std::size_t(face)); }

// ---- Title, tempo, start option and score list ------------------------------------------------
//! The labels beside the title and tempo boxes, and the boxes' tooltips.
//: The label left of the title box, 38 pixels wide.
inline constexpr TranslatableText kTitleLabel{"Document", QT_TRANSLATE_NOOP("Document", "曲名")};
//: The label left of the tempo box, 46 pixels wide; also the name a screen reader says for the box.
inline constexpr TranslatableText kTempoLabel{"Document", QT_TRANSLATE_NOOP("Document", "テンポ")};
//: The tooltip of the title box.
inline constexpr TranslatableText kTitleTooltip{"Document", QT_TRANSLATE_NOOP("Document", "曲名を設定する")};
//: The tooltip of the tempo box.
inline constexpr TranslatableText kTempoTooltip{"Document",
                                                QT_TRANSLATE_NOOP("Document", "演奏スピードを変更する")};

//! The start option's two choices: from the first row, or from the chosen one.
inline constexpr TranslatableNames<2> kPlayStartOptions{
    "Document",
    {//: The first of two radio buttons stacked in a 116-pixel frame: play from the first row.
     QT_TRANSLATE_NOOP("Document", "始めから"),
     //: The second of two radio buttons stacked in a 116-pixel frame: play from the selected row.
     QT_TRANSLATE_NOOP("Document", "指定行から")}};

//! The score list's column headings.
//: The heading over the score list's row numbers, 30 pixels wide.
inline constexpr TranslatableText kRowHeading{"Document", QT_TRANSLATE_NOOP("Document", "No")};
//: The heading over the score list's octave marks, 30 pixels wide.
inline constexpr TranslatableText kOctaveHeading{"Document", QT_TRANSLATE_NOOP("Document", "Oct")};
//: The heading over the score list's pitches, as wide as 6 characters of the list.
inline constexpr TranslatableText kPitchHeading{"Document", QT_TRANSLATE_NOOP("Document", "音階")};
//: The heading over the score list's lengths, right-aligned over 11 characters of the list.
inline constexpr TranslatableText kLengthHeading{"Document", QT_TRANSLATE_NOOP("Document", "長さ")};
//: The score list's name for a screen reader.
inline constexpr TranslatableText kScoreListName{"Document", QT_TRANSLATE_NOOP("Document", "楽譜")};

// ---- The keyboard and the scene ---------------------------------------------------------------
//! A key's name as a screen reader says it and its tooltip shows it, its octave spoken before its
//! pitch, lowest octave first: the list's arrow marks read badly aloud.
inline constexpr TranslatableNames<3> kKeyNames{
    "Keyboard",
    {//: A key of the lower octave of the on-screen keyboard: %1 is its pitch, as C or F♯.
     QT_TRANSLATE_NOOP("Keyboard", "低い%1"),
     //: A key of the middle octave of the on-screen keyboard: %1 is its pitch, as C or F♯.
     QT_TRANSLATE_NOOP("Keyboard", "%1"),
     //: A key of the upper octave of the on-screen keyboard: %1 is its pitch, as C or F♯.
     QT_TRANSLATE_NOOP("Keyboard", "高い%1")}};

//! The hot spots of the scene, as a screen reader names them.
//: The cheese of the picture behind the window, as a screen reader names it.
inline constexpr TranslatableText kCheeseName{"Scene", QT_TRANSLATE_NOOP("Scene", "チーズ")};
//: The apple of the picture behind the window, as a screen reader names it.
inline constexpr TranslatableText kAppleName{"Scene", QT_TRANSLATE_NOOP("Scene", "りんご")};

// ---- Windows of their own ---------------------------------------------------------------------
//: The splash window's line under the program's name, at most 250 pixels at 14 pixels.
inline constexpr TranslatableText kSplashSubtitle{"Splash",
                                                  QT_TRANSLATE_NOOP("Splash", "Chimebox のメロディエディタ")};

//! The window shown while a melody is sent: its caption and its one line.
//: The caption of the small window shown while a melody is sent.
inline constexpr TranslatableText kSendingCaption{"Sending", QT_TRANSLATE_NOOP("Sending", "Chimebox に送信")};
//: The one line of the small window shown while a melody is sent.
inline constexpr TranslatableText kSendingText{
    "Sending", QT_TRANSLATE_NOOP("Sending", "Chimebox にデータを送信しています")};

//! The about box's caption with the program's name, and its button.
//: The about box's caption: %1 is the program's name.
inline constexpr TranslatableText kAboutCaption{"About", QT_TRANSLATE_NOOP("About", "%1 の ﾊﾞｰｼﾞｮﾝ情報")};
//: The about box's one button.
inline constexpr TranslatableText kAboutOk{"About", QT_TRANSLATE_NOOP("About", "OK")};
//! The about box's paragraphs, "|" between the phrases a line may break after.
//: The about box's description, wrapped in 360 pixels. In Japanese "|" marks where a line may
//: break; a language that breaks its lines between words needs none.
inline constexpr TranslatableText kAboutDescription{
    "About",
    QT_TRANSLATE_NOOP("About",
                      "Chimeboxで|演奏する|ことが|できる|メロディデータを|作成する|アプリケーションです。")};
//! Our own notice: the licence the program is given under and the absence of any warranty.
//: The about box's notice of the licence and of no warranty, wrapped in 360 pixels; "|" as in
//: the description.
inline constexpr TranslatableText kAboutDisclaimer{
    "About",
    QT_TRANSLATE_NOOP("About",
                      "この|プログラムは|MIT ライセンスの|もとで|配布される|フリーソフトウェアです。|"
                      "ライセンスの|条件に|従い、|誰でも|自由に|使用、|複製、|改変、|再配布|できます。\n"
                      "この|プログラムは|現状の|まま|提供され、|明示・黙示を|問わず、|いかなる|保証も|"
                      "ありません。|使用に|よって|生じた|損害に|ついて、|作者は|一切の|責任を|負いません。")};

// ---- The file dialogs ------------------------------------------------------------------------
//! The type column for a folder and for a drive, in the words of Qt's own Japanese texts in the same
//! dialogs, which lack these two.
//: The type column of the file dialogs' list, for a folder.
inline constexpr TranslatableText kFolderType{"FileDialog", QT_TRANSLATE_NOOP("FileDialog", "フォルダ")};
//: The type column of the file dialogs' list, for a drive.
inline constexpr TranslatableText kDriveType{"FileDialog", QT_TRANSLATE_NOOP("FileDialog", "ドライブ")};

} // namespace tw::gui::texts
