#include "gui/command_actions.h"

#include "core/editor/session.h"
#include "gui/command_registry.h"
#include "gui/computer_keys.h"
#include "gui/texts.h"
#include "gui/window_widgets.h"

#include <QAction>
#include <QActionGroup>
#include <QWidget>

namespace tw::gui {

namespace {

QString tooltipOf(const CommandInfo& info, const QString& tooltip)
{
    return info.shortcut.key() == Qt::Key_unknown ? tooltip : withKey(tooltip, info.shortcut);
}

} // namespace

CommandActions::CommandActions(QWidget& window) : QObject(&window)
{
    // The tones are a choice of one, and look it: the desktop draws the members of an
    // exclusive group as radio items.
    auto* tones = new QActionGroup(this);
    tones->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const CommandInfo& info : kCommandRegistry) {
        auto* action = new QAction(info.text.translated(), &window);
        action->setObjectName(QLatin1String(info.name));
        if (info.shortcut.key() != Qt::Key_unknown)
            action->setShortcut(QKeySequence(info.shortcut));
        if (info.tooltip)
            action->setToolTip(tooltipOf(info, *info.tooltip));
        actions_[std::size_t(info.command)] = action;
    }
    for (const Command tone : kToneCommands) {
        action(tone)->setCheckable(true);
        tones->addAction(action(tone));
    }
    // The play command has no menu entry: its key works anywhere in the window, also inside
    // the playback's own event loop, where it stops after the sounding row. A key has no
    // release, so it is a whole click.
    QAction* play = action(Command::Play);
    play->setShortcutContext(Qt::WindowShortcut);
    play->setAutoRepeat(false);
    window.addAction(play);
}

void CommandActions::bind(Session& session)
{
    for (const CommandInfo& info : kCommandRegistry)
        connect(action(info.command), &QAction::triggered, this,
                [&session, command = info.command] { session.run(command); });
    session.commands.observe([this, &session] { showStates(session); });
    showStates(session);
}

void CommandActions::showStates(const Session& session)
{
    const CommandStates& states = session.commands;
    for (const CommandInfo& info : kCommandRegistry) {
        QAction* each = action(info.command);
        each->setEnabled(states.isEnabled(info.command));
        if (each->isCheckable())
            each->setChecked(states.isChecked(info.command));
    }
    const CommandInfo& play = commandInfo(Command::Play);
    action(Command::Play)->setToolTip(tooltipOf(play, texts::playTooltip(states.playFace())));
}

QAction* WindowWidgets::action(Command command) const { return actions->action(command); }

} // namespace tw::gui
