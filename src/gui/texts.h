#pragma once
// The window's texts that more than one place shows: each is written here once. A toolbar
// command's caption, drawn on its button and said by a screen reader, is its menu entry's text
// without the access key.

#include "codecs/score/tables.h"
#include "core/ports.h"

#include <QString>

#include <array>
#include <string_view>

namespace tw::gui::texts {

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

//! A menu text without its access key: "新規作成(&N)" gives "新規作成".
constexpr std::u16string_view withoutAccessKey(std::u16string_view menuText)
{
    const auto key = menuText.rfind(u"(&");
    return key == std::u16string_view::npos ? menuText : menuText.substr(0, key);
}

//! The toolbar buttons' captions by PictureStore; play and stop have no menu entry.
inline constexpr std::array<std::u16string_view, 12> kToolCaptions{
    withoutAccessKey(kNew),   withoutAccessKey(kOpen),   withoutAccessKey(kSave), withoutAccessKey(kSent),
    u"演奏",                  withoutAccessKey(kCopy),   withoutAccessKey(kPaste), withoutAccessKey(kInsert),
    withoutAccessKey(kDel),   withoutAccessKey(kUndo),   withoutAccessKey(kEnd),  u"停止"};

inline QString toolCaption(PictureStore store) { return text(kToolCaptions.at(std::size_t(store))); }

//! imgPlay's tooltips by PlayFace: what a click on it does now.
inline constexpr std::array<std::u16string_view, 2> kPlayTooltips{u"演奏を開始する", u"演奏を停止する"};

inline QString playTooltip(PlayFace face) { return text(kPlayTooltips.at(std::size_t(face))); }

//! The labels beside the title and tempo boxes.
inline constexpr std::u16string_view kTitleLabel = u"曲名";
inline constexpr std::u16string_view kTempoLabel = u"テンポ";

//! The splash window's line under the program's name.
inline constexpr std::u16string_view kSplashSubtitle = u"Chimebox のメロディエディタ";

} // namespace tw::gui::texts
