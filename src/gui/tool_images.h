#pragma once
// The eleven toolbar images: name, place, tooltip, the menu entry that shares
// the command, picture store (whose caption is the name a screen reader says)
// and the editor's press and release handlers, in the order of ToolImage.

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
    PictureStore store;
    MouseHandler press;
    MouseHandler release;
};

inline constexpr std::array<ToolImageInfo, kToolImageCount> ToolImages{{
    {ToolImage::New, "imgNew", layout::kNew, texts::kNewTooltip, MenuEntry::New, PictureStore::New,
     &Editor::imgNew_MouseDown, &Editor::imgNew_MouseUp},
    {ToolImage::Open, "imgOpen", layout::kOpen, texts::kOpenTooltip, MenuEntry::Open, PictureStore::Open,
     &Editor::imgOpen_MouseDown, &Editor::imgOpen_MouseUp},
    {ToolImage::Save, "imgSave", layout::kSave, texts::kSaveTooltip, MenuEntry::Save, PictureStore::Save,
     &Editor::imgSave_MouseDown, &Editor::imgSave_MouseUp},
    {ToolImage::Sent, "imgSent", layout::kSent, texts::kSentTooltip, MenuEntry::Sent, PictureStore::Sent,
     &Editor::imgSent_MouseDown, &Editor::imgSent_MouseUp},
    {ToolImage::Play, "imgPlay", layout::kPlay, texts::kPlayTooltip, std::nullopt, PictureStore::Play,
     &Editor::imgPlay_MouseDown, &Editor::imgPlay_MouseUp},
    {ToolImage::Copy, "imgCopy", layout::kCopy, texts::kCopyTooltip, MenuEntry::Copy, PictureStore::Copy,
     &Editor::imgCopy_MouseDown, &Editor::imgCopy_MouseUp},
    {ToolImage::Paste, "imgPaste", layout::kPaste, texts::kPasteTooltip, MenuEntry::Paste, PictureStore::Paste,
     &Editor::imgPaste_MouseDown, &Editor::imgPaste_MouseUp},
    {ToolImage::Insert, "imgInsert", layout::kInsert, texts::kInsertTooltip, MenuEntry::Insert, PictureStore::Insert,
     &Editor::imgInsert_MouseDown, &Editor::imgInsert_MouseUp},
    {ToolImage::Del, "imgDel", layout::kDel, texts::kDelTooltip, MenuEntry::Del, PictureStore::Del,
     &Editor::imgDel_MouseDown, &Editor::imgDel_MouseUp},
    {ToolImage::Undo, "imgUndo", layout::kUndo, texts::kUndoTooltip, MenuEntry::Undo, PictureStore::Undo,
     &Editor::imgUndo_MouseDown, &Editor::imgUndo_MouseUp},
    {ToolImage::End, "imgEnd", layout::kEnd, texts::kEndTooltip, MenuEntry::End, PictureStore::End,
     &Editor::imgEnd_MouseDown, &Editor::imgEnd_MouseUp},
}};

//! A toolbar picture with its caption.
inline QPixmap toolPicture(PictureStore store, Look look)
{
    return art::toolPicture(store, look, texts::toolCaption(store));
}

} // namespace tw::gui
