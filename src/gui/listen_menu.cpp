/*
 * Rebuilds the Listen submenu each time it opens, as one exclusive group of checkable entries: the
 * output (an empty source), each input the server lists, and Off. The entry equal to the sender's
 * listen source is checked, and a triggered entry hands its source to the sender.
 */
#include "gui/listen_menu.h"

#include "core/transfer/sender.h"
#include "gui/texts.h"
#include "sound/pulse_route_check.h"

#include <QActionGroup>
#include <QMenu>

namespace tw::gui {
namespace {

// The menu waits for the server no longer than this; without an answer it offers no inputs.
constexpr std::chrono::milliseconds kListingLimit{500};

void addChoice(QMenu& menu, QActionGroup& group, Sender& sender, const QString& caption,
               const ListenSource& source)
{
    QAction* action = menu.addAction(caption);
    action->setCheckable(true);
    action->setChecked(sender.listenSource() == source);
    group.addAction(action);
    QObject::connect(action, &QAction::triggered, &menu,
                     [&sender, source] { sender.setListenSource(source); });
}

void fill(QMenu& menu, Sender& sender)
{
    // Each opening refills the menu. clear() drops the old actions, and the old group, a direct
    // child of the menu, is deleted so that groups do not pile up.
    menu.clear();
    for (QActionGroup* old : menu.findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly))
        delete old;
    auto* group = new QActionGroup(&menu);
    group->setExclusive(true);
    addChoice(menu, *group, sender, texts::kListenToOutput.translated(), {});
    // This waits at most kListingLimit. With an empty list, no separator follows the output entry.
    const std::vector<ServerInput> inputs = serverInputs(kListingLimit);
    if (!inputs.empty())
        menu.addSeparator();
    for (const ServerInput& input : inputs)
        addChoice(menu, *group, sender, input.description, {ListenSource::Kind::Input, input.name});
    // A chosen input the server no longer lists stays chosen, and shown, until another is.
    const ListenSource& chosen = sender.listenSource();
    if (chosen.kind == ListenSource::Kind::Input
        && std::ranges::none_of(inputs, [&](const ServerInput& i) { return i.name == chosen.name; }))
        addChoice(menu, *group, sender, chosen.name, chosen);
    menu.addSeparator();
    addChoice(menu, *group, sender, texts::kListenOff.translated(), {ListenSource::Kind::Off, {}});
}

} // namespace

void addListenMenu(QMenu& file, Sender& sender)
{
    auto* menu = new QMenu(texts::kListenMenu.translated(), &file);
    menu->setObjectName(QStringLiteral("mnuListen"));
    menu->menuAction()->setObjectName(QStringLiteral("mnuListen"));
    QAction* after = nullptr;
    const QList<QAction*> actions = file.actions();
    // The loop stops one short of the end, so `after` is the action following mnuSent. With no
    // mnuSent, or mnuSent last, `after` stays null and insertMenu appends the submenu.
    for (qsizetype i = 0; i + 1 < actions.size(); ++i)
        if (actions[i]->objectName() == u"mnuSent")
            after = actions[i + 1];
    file.insertMenu(after, menu);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &sender] { fill(*menu, sender); });
}

} // namespace tw::gui
