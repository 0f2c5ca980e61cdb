/*
 * Builds the window's menu bar from constant tables. Each MenuInfo pairs a Menu value, an object
 * name and a caption with a span over its MenuItem array. buildMenuBar walks the tables in order,
 * adding each command's action taken from CommandActions, or a named separator. It stores each new
 * menu in widgets.menus at the index of its Menu value, then ends the bar with a disabled blank
 * action.
 */
#include "gui/menu_bar.h"

#include "gui/command_actions.h"
#include "gui/texts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <optional>
#include <span>

namespace tw::gui {

namespace {

//! A command's entry, or a separator by its name.
struct MenuItem {
    // Set for a command entry; empty for a separator, whose object name is then in separator.
    std::optional<Command> command;
    const char* separator = nullptr;
};

constexpr MenuItem FileItems[]{
    {Command::New},
    {Command::Open},
    {Command::Save},
    {Command::Exit},
    {std::nullopt, "mnuNull1"},
    {Command::Send},
    {std::nullopt, "mnuNull3"},
    {Command::Import},
    {Command::ExportMidi},
    {Command::ExportMusicXml},
    {std::nullopt, "mnuNull4"},
    {Command::Print},
    {Command::ExportPdf},
};

constexpr MenuItem EditItems[]{
    {Command::Copy},   {Command::Paste},           {Command::Insert},
    {Command::Delete}, {std::nullopt, "mnuNull2"}, {Command::Undo},
};

constexpr MenuItem ToneItems[]{
    {Command::ToneBeep}, {std::nullopt, "mnuNull"}, {Command::Tone1}, {Command::Tone2},
    {Command::Tone3},    {Command::Tone4},          {Command::Tone5},
};

constexpr MenuItem HelpItems[]{{Command::VolumeControl}, {Command::About}};

struct MenuInfo {
    Menu menu;
    const char* name;
    TranslatableText caption;
    std::span<const MenuItem> items;
};

// The menus appear on the bar in this order, left to right.
constexpr MenuInfo Menus[]{
    {Menu::File, "mnuFile", texts::kFileMenu, FileItems},
    {Menu::Edit, "mnuEdit", texts::kEditMenu, EditItems},
    {Menu::ToneMenu, "mnuToneMenu", texts::kToneMenu, ToneItems},
    {Menu::Help, "mnuHelp", texts::kHelpMenu, HelpItems},
};

} // namespace

void buildMenuBar(QMenuBar& bar, const CommandActions& actions, WindowWidgets& widgets)
{
    for (const MenuInfo& info : Menus) {
        auto* menu = bar.addMenu(info.caption.translated());
        menu->setObjectName(QLatin1String(info.name));
        // The Menu enumerator is the index, so every Menu value used here must fall within
        // widgets.menus.
        widgets.menus[std::size_t(info.menu)] = menu;
        for (const MenuItem& item : info.items) {
            if (item.command)
                menu->addAction(actions.action(*item.command));
            else
                menu->addSeparator()->setObjectName(QLatin1String(item.separator));
        }
    }
    // A blank entry at the end of the bar that can never be chosen; playback
    // hides the four menus and leaves it, so the bar keeps its height.
    QAction* dummy = bar.addAction(QStringLiteral(" "));
    dummy->setObjectName(QStringLiteral("mnuDumy"));
    dummy->setEnabled(false);
}

} // namespace tw::gui
