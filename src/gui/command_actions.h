#pragma once
// One action per command of the registry, owned by the window: the menu entry and the toolbar
// button of a command show the same action, so they cannot disagree on its enabled state,
// shortcut or tooltip. The actions run the session's commands and show its command states.

#include "core/command.h"

#include <QObject>
#include <array>

class QAction;
class QWidget;

namespace tw {
struct Session;
}

namespace tw::gui {

class CommandActions final : public QObject {
    Q_OBJECT
public:
    //! The actions belong to `window`, where the play command's key works.
    explicit CommandActions(QWidget& window);

    QAction* action(Command command) const { return actions_[std::size_t(command)]; }

    //! Every action runs its command in `session` and follows its state from now on.
    void bind(Session& session);

private:
    void showStates(const Session& session);

    std::array<QAction*, kCommandCount> actions_{};
};

} // namespace tw::gui
