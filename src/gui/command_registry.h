#pragma once
// Every command of the editor as the window shows it: its menu entry's name and text, its
// shortcut, its tooltip and, where it has one, its toolbar button with the button's drawing.
// The window makes one action of each, which the menu entry and the button share.

#include "codecs/score/tables.h"
#include "core/command.h"
#include "gui/art/layout.h"
#include "gui/art/tool_drawing.h"
#include "gui/texts.h"

#include <QCoreApplication>
#include <QKeyCombination>
#include <QRect>
#include <array>
#include <optional>
#include <utility>

namespace tw::gui {

struct ToolButtonInfo {
    const char* name;
    QRect place;
    ToolImage drawing;
};

struct CommandInfo {
    Command command;
    //! The action's object name: the menu entry's, or the play command's own, which has none.
    const char* name;
    //! The menu entry's text, read through the translation where it is shown.
    TranslatableText text;
    QKeyCombination shortcut = Qt::Key_unknown; //!< none
    std::optional<TranslatableText> tooltip = std::nullopt;
    std::optional<ToolButtonInfo> tool = std::nullopt;
};

//! The play command's key anywhere in the window.
inline constexpr Qt::Key kPlayKey = Qt::Key_F5;

//! In the order of Command.
inline constexpr std::array<CommandInfo, kCommandCount> kCommandRegistry{{
    {Command::New, "mnuNew", texts::kNew, Qt::CTRL | Qt::Key_N, texts::kNewTooltip,
     ToolButtonInfo{"imgNew", layout::kNew, ToolImage::New}},
    {Command::Open, "mnuOpen", texts::kOpen, Qt::CTRL | Qt::Key_O, texts::kOpenTooltip,
     ToolButtonInfo{"imgOpen", layout::kOpen, ToolImage::Open}},
    {Command::Save, "mnuSave", texts::kSave, Qt::CTRL | Qt::Key_S, texts::kSaveTooltip,
     ToolButtonInfo{"imgSave", layout::kSave, ToolImage::Save}},
    {Command::Exit, "mnuEnd", texts::kEnd, Qt::Key_unknown, texts::kEndTooltip,
     ToolButtonInfo{"imgEnd", layout::kEnd, ToolImage::End}},
    {Command::Send, "mnuSent", texts::kSent, Qt::Key_unknown, texts::kSentTooltip,
     ToolButtonInfo{"imgSent", layout::kSent, ToolImage::Sent}},
    {Command::Import, "mnuImport", texts::kImport},
    {Command::ExportMidi, "mnuExportMidi", texts::kExportMidi},
    {Command::ExportMusicXml, "mnuExportMusicXml", texts::kExportMusicXml},
    {Command::Print, "mnuPrint", texts::kPrint, Qt::CTRL | Qt::Key_P},
    {Command::ExportPdf, "mnuExportPdf", texts::kExportPdf},
    {Command::Copy, "mnuCopy", texts::kCopy, Qt::CTRL | Qt::Key_C, texts::kCopyTooltip,
     ToolButtonInfo{"imgCopy", layout::kCopy, ToolImage::Copy}},
    {Command::Paste, "mnuPaste", texts::kPaste, Qt::CTRL | Qt::Key_V, texts::kPasteTooltip,
     ToolButtonInfo{"imgPaste", layout::kPaste, ToolImage::Paste}},
    {Command::Insert, "mnuInsert", texts::kInsert, Qt::CTRL | Qt::Key_I, texts::kInsertTooltip,
     ToolButtonInfo{"imgInsert", layout::kInsert, ToolImage::Insert}},
    {Command::Delete, "mnuDel", texts::kDel, Qt::Key_Delete, texts::kDelTooltip,
     ToolButtonInfo{"imgDel", layout::kDel, ToolImage::Del}},
    {Command::Undo, "mnuUndo", texts::kUndo, Qt::CTRL | Qt::Key_Z, texts::kUndoTooltip,
     ToolButtonInfo{"imgUndo", layout::kUndo, ToolImage::Undo}},
    // The play button's tooltip follows what it does now (texts::kPlayTooltips).
    {Command::Play, "actPlay", texts::kPlayCaption, kPlayKey, texts::kPlayTooltip,
     ToolButtonInfo{"imgPlay", layout::kPlay, ToolImage::Play}},
    {Command::ToneBeep, "mnuToneBeep", ToneNames[0]},
    {Command::Tone1, "mnuTone_1", ToneNames[1]},
    {Command::Tone2, "mnuTone_2", ToneNames[2]},
    {Command::Tone3, "mnuTone_3", ToneNames[3]},
    {Command::Tone4, "mnuTone_4", ToneNames[4]},
    {Command::Tone5, "mnuTone_5", ToneNames[5]},
    {Command::VolumeControl, "mnuVolCtrl", texts::kVolCtrl},
    {Command::About, "mnuVer", texts::kVer},
}};

constexpr const CommandInfo& commandInfo(Command command) { return kCommandRegistry[std::size_t(command)]; }

//! The command whose toolbar button shows `drawing`.
constexpr Command toolCommand(ToolImage drawing)
{
    for (const CommandInfo& info : kCommandRegistry)
        if (info.tool && info.tool->drawing == drawing)
            return info.command;
    std::unreachable(); // every drawing has its button
}

namespace registry_checks {
constexpr bool inCommandOrder()
{
    for (std::size_t i = 0; i < kCommandRegistry.size(); ++i)
        if (kCommandRegistry[i].command != Command(i))
            return false;
    return true;
}
static_assert(inCommandOrder(), "the registry is looked up by command");
} // namespace registry_checks

} // namespace tw::gui
