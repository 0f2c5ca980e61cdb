#include "gui/menu_bar.h"

#include "core/editor/editor.h"
#include "gui/texts.h"

#include <QAction>
#include <QCoreApplication>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <optional>
#include <span>
#include <string_view>

namespace tw::gui {

namespace {

enum class Tick { None, Unticked, Ticked };

struct MenuItemInfo {
    const char* name;
    std::u16string_view caption;  //!< "-" is a separator
    QKeyCombination shortcut = Qt::Key_unknown;  //!< none
    std::optional<MenuEntry> entry{};
    void (*run)(Editor&) = nullptr;
    bool initiallyEnabled = true;
    Tick tick = Tick::None;
    //! A caption read through the translation system where it is shown, in place of `caption`.
    const char* translatable = nullptr;
};

// Before the window is first shown the editor's reset sets every enabled
// state again; the initial ones are kept as the window was laid down.
constexpr MenuItemInfo FileItems[]{
    {"mnuNew", texts::kNew, Qt::CTRL | Qt::Key_N, MenuEntry::New,
     [](Editor& e) { e.mnuNew_Click(); }},
    {"mnuOpen", texts::kOpen, Qt::CTRL | Qt::Key_O, MenuEntry::Open,
     [](Editor& e) { e.mnuOpen_Click(); }},
    {"mnuSave", texts::kSave, Qt::CTRL | Qt::Key_S, MenuEntry::Save,
     [](Editor& e) { e.mnuSave_Click(); }},
    {"mnuEnd", texts::kEnd, {}, MenuEntry::End, [](Editor& e) { e.mnuEnd_Click(); }},
    {"mnuNull1", u"-"},
    {"mnuSent", texts::kSent, {}, MenuEntry::Sent, [](Editor& e) { e.mnuSent_Click(); }},
    {"mnuNull3", u"-"},
    {"mnuImport", texts::kImport, {}, MenuEntry::Import, [](Editor& e) { e.mnuImport_Click(); }},
    {"mnuExportMidi", texts::kExportMidi, {}, MenuEntry::ExportMidi, [](Editor& e) { e.mnuExportMidi_Click(); }},
    {"mnuExportMusicXml", {}, {}, MenuEntry::ExportMusicXml, [](Editor& e) { e.mnuExportMusicXml_Click(); }, true,
     Tick::None, QT_TRANSLATE_NOOP("MenuBar", "MusicXMLに書き出す(&X)...")},
    {"mnuNull4", u"-"},
    {"mnuPrint", {}, Qt::CTRL | Qt::Key_P, MenuEntry::Print, [](Editor& e) { e.mnuPrint_Click(); }, true, Tick::None,
     QT_TRANSLATE_NOOP("MenuBar", "印刷(&P)...")},
    {"mnuExportPdf", {}, {}, MenuEntry::ExportPdf, [](Editor& e) { e.mnuExportPdf_Click(); }, true, Tick::None,
     QT_TRANSLATE_NOOP("MenuBar", "PDFに書き出す(&D)...")},
};

constexpr MenuItemInfo EditItems[]{
    {"mnuCopy", texts::kCopy, Qt::CTRL | Qt::Key_C, MenuEntry::Copy,
     [](Editor& e) { e.mnuCopy_Click(); }, false},
    {"mnuPaste", texts::kPaste, Qt::CTRL | Qt::Key_V, MenuEntry::Paste,
     [](Editor& e) { e.mnuPaste_Click(); }, false},
    {"mnuInsert", texts::kInsert, Qt::CTRL | Qt::Key_I, MenuEntry::Insert,
     [](Editor& e) { e.mnuInsert_Click(); }, false},
    {"mnuDel", texts::kDel, QKeyCombination(Qt::Key_Delete), MenuEntry::Del,
     [](Editor& e) { e.mnuDel_Click(); }, false},
    {"mnuNull2", u"-"},
    {"mnuUndo", texts::kUndo, Qt::CTRL | Qt::Key_Z, MenuEntry::Undo,
     [](Editor& e) { e.mnuUndo_Click(); }},
};

constexpr MenuItemInfo ToneItems[]{
    {"mnuToneBeep", ToneNames[0], {}, MenuEntry::ToneBeep,
     [](Editor& e) { e.mnuToneBeep_Click(); }, true, Tick::Ticked},
    {"mnuNull", u"-"},
    {"mnuTone_1", ToneNames[1], {}, MenuEntry::Tone1,
     [](Editor& e) { e.mnuTone_Click(1); }, true, Tick::Unticked},
    {"mnuTone_2", ToneNames[2], {}, MenuEntry::Tone2,
     [](Editor& e) { e.mnuTone_Click(2); }, true, Tick::Unticked},
    {"mnuTone_3", ToneNames[3], {}, MenuEntry::Tone3,
     [](Editor& e) { e.mnuTone_Click(3); }, true, Tick::Unticked},
    {"mnuTone_4", ToneNames[4], {}, MenuEntry::Tone4,
     [](Editor& e) { e.mnuTone_Click(4); }, true, Tick::Unticked},
    {"mnuTone_5", ToneNames[5], {}, MenuEntry::Tone5,
     [](Editor& e) { e.mnuTone_Click(5); }, true, Tick::Unticked},
};

constexpr MenuItemInfo HelpItems[]{
    {"mnuVolCtrl", texts::kVolCtrl, {}, MenuEntry::VolCtrl,
     [](Editor& e) { e.mnuVolCtrl_Click(); }},
    {"mnuVer", texts::kVer, {}, MenuEntry::Ver, [](Editor& e) { e.mnuVer_Click(); }},
};

struct MenuInfo {
    Menu menu;
    const char* name;
    std::u16string_view caption;
    std::span<const MenuItemInfo> items;
};

constexpr MenuInfo Menus[]{
    {Menu::File, "mnuFile", texts::kFileMenu, FileItems},
    {Menu::Edit, "mnuEdit", texts::kEditMenu, EditItems},
    {Menu::ToneMenu, "mnuToneMenu", texts::kToneMenu, ToneItems},
    {Menu::Help, "mnuHelp", texts::kHelpMenu, HelpItems},
};

QAction* addItem(QMenu& menu, const MenuItemInfo& info)
{
    const QString caption = info.translatable ? QCoreApplication::translate("MenuBar", info.translatable) : text(info.caption);
    QAction* action = info.caption == u"-" ? menu.addSeparator() : menu.addAction(caption);
    action->setObjectName(QLatin1String(info.name));
    if (info.shortcut.key() != Qt::Key_unknown)
        action->setShortcut(QKeySequence(info.shortcut));
    action->setEnabled(info.initiallyEnabled);
    if (info.tick != Tick::None) {
        action->setCheckable(true);
        action->setChecked(info.tick == Tick::Ticked);
    }
    return action;
}

} // namespace

void buildMenuBar(QMenuBar& bar, WindowWidgets& widgets)
{
    for (const MenuInfo& info : Menus) {
        auto* menu = bar.addMenu(text(info.caption));
        menu->setObjectName(QLatin1String(info.name));
        widgets.menus[std::size_t(info.menu)] = menu;
        // The ticked entries of a menu (the tones) are a choice of one, and look it: the
        // desktop draws the members of an exclusive group as radio items.
        QActionGroup* choice = nullptr;
        for (const MenuItemInfo& item : info.items) {
            QAction* action = addItem(*menu, item);
            if (item.entry)
                widgets.menuEntries[std::size_t(*item.entry)] = action;
            if (item.tick != Tick::None) {
                if (!choice) {
                    choice = new QActionGroup(menu);
                    choice->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
                }
                choice->addAction(action);
            }
        }
    }
    // A blank entry at the end of the bar that can never be chosen; playback
    // hides the four menus and leaves it, so the bar keeps its height.
    QAction* dummy = bar.addAction(QStringLiteral(" "));
    dummy->setObjectName(QStringLiteral("mnuDumy"));
    dummy->setEnabled(false);
}

void connectMenuBar(const WindowWidgets& widgets, Editor& editor)
{
    for (const MenuInfo& info : Menus) {
        for (const MenuItemInfo& item : info.items) {
            if (!item.entry)
                continue;
            QAction* action = widgets.menuEntry(*item.entry);
            QObject::connect(action, &QAction::triggered, action, [action, run = item.run, &editor] {
                // A checkable entry ticks itself when chosen; only the editor's
                // tone commands decide where the tick goes, so undo that first.
                if (action->isCheckable())
                    action->setChecked(!action->isChecked());
                run(editor);
            });
        }
    }
}

} // namespace tw::gui
