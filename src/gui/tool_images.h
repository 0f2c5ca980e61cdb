#pragma once
// The eleven toolbar images: name, place, tooltip, the menu entry that shares
// the command and the editor's press and release handlers, in the order of
// ToolImage. The caption of an image's own pictures is the name a screen reader says.

#include "core/editor/editor.h"
#include "gui/art/artwork.h"
#include "gui/art/layout.h"
#include "gui/texts.h"

#include <QRect>
#include <array>
#include <optional>
#include <string_view>

namespace tw::gui {

using MouseHandler = void (Editor::*)(MouseButton button, int shift, double x, double y);

struct ToolImageInfo {
    ToolImage image;
    const char* name;
    QRect place;
    std::u16string_view tooltip;
    std::optional<MenuEntry> menuEntry;  //!< whose shortcut the tooltip shows
    MouseHandler press;
    MouseHandler release;
};

inline constexpr std::array<ToolImageInfo, kToolImageCount> ToolImages{{
    {ToolImage::New, "imgNew", layout::kNew, texts::kNewTooltip, MenuEntry::New,
     &Editor::imgNew_MouseDown, &Editor::imgNew_MouseUp},
    {ToolImage::Open, "imgOpen", layout::kOpen, texts::kOpenTooltip, MenuEntry::Open,
     &Editor::imgOpen_MouseDown, &Editor::imgOpen_MouseUp},
    {ToolImage::Save, "imgSave", layout::kSave, texts::kSaveTooltip, MenuEntry::Save,
     &Editor::imgSave_MouseDown, &Editor::imgSave_MouseUp},
    {ToolImage::Sent, "imgSent", layout::kSent, texts::kSentTooltip, MenuEntry::Sent,
     &Editor::imgSent_MouseDown, &Editor::imgSent_MouseUp},
    {ToolImage::Play, "imgPlay", layout::kPlay, texts::kPlayTooltip, std::nullopt,
     &Editor::imgPlay_MouseDown, &Editor::imgPlay_MouseUp},
    {ToolImage::Copy, "imgCopy", layout::kCopy, texts::kCopyTooltip, MenuEntry::Copy,
     &Editor::imgCopy_MouseDown, &Editor::imgCopy_MouseUp},
    {ToolImage::Paste, "imgPaste", layout::kPaste, texts::kPasteTooltip, MenuEntry::Paste,
     &Editor::imgPaste_MouseDown, &Editor::imgPaste_MouseUp},
    {ToolImage::Insert, "imgInsert", layout::kInsert, texts::kInsertTooltip, MenuEntry::Insert,
     &Editor::imgInsert_MouseDown, &Editor::imgInsert_MouseUp},
    {ToolImage::Del, "imgDel", layout::kDel, texts::kDelTooltip, MenuEntry::Del,
     &Editor::imgDel_MouseDown, &Editor::imgDel_MouseUp},
    {ToolImage::Undo, "imgUndo", layout::kUndo, texts::kUndoTooltip, MenuEntry::Undo,
     &Editor::imgUndo_MouseDown, &Editor::imgUndo_MouseUp},
    {ToolImage::End, "imgEnd", layout::kEnd, texts::kEndTooltip, MenuEntry::End,
     &Editor::imgEnd_MouseDown, &Editor::imgEnd_MouseUp},
}};

//! A toolbar picture with its caption.
inline QPixmap toolPicture(PictureStore store, Look look)
{
    return art::toolPicture(store, look, texts::toolCaption(store));
}

} // namespace tw::gui
