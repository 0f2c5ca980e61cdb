/*
 * Adds a MIDI input submenu to the tone menu and refills it each time it is about to show. The
 * entries are one group of checkable actions, built from the keyboard's current inputs, and
 * triggering one passes its choice to the keyboard.
 */
#include "gui/midi_input_menu.h"

#include "core/message_catalogue.h"
#include "core/score/midi_keyboard.h"
#include "gui/texts.h"

#include <QActionGroup>
#include <QMenu>

namespace tw::gui {

namespace {

void fill(QMenu& menu, MidiKeyboard& keyboard)
{
    menu.clear();
    // clear() takes the old actions, but the previous QActionGroup stays a child of the menu. It
    // is deleted here so that groups do not pile up with each opening.
    qDeleteAll(menu.findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
    auto* group = new QActionGroup(&menu);
    const auto add = [&](const QString& text, const std::optional<MidiInput>& input) {
        QAction* action = menu.addAction(text);
        action->setCheckable(true);
        // Ticks the entry that equals keyboard.chosen(); a chosen std::nullopt ticks the none
        // entry.
        action->setChecked(keyboard.chosen() == input);
        group->addAction(action);
        // input is captured by value because the connection outlives this call and its loop
        // variable.
        QObject::connect(action, &QAction::triggered, &menu, [&keyboard, input] { keyboard.choose(input); });
        return action;
    };
    add(texts::kMidiInputNone.translated(), std::nullopt)->setObjectName(QStringLiteral("mnuMidiInNone"));
    for (const MidiInput& input : keyboard.inputs())
        add(msg::midiInputName(input), input);
}

} // namespace

void addMidiInputMenu(QMenu& toneMenu, MidiKeyboard& keyboard)
{
    toneMenu.addSeparator()->setObjectName(QStringLiteral("mnuNullMidiIn"));
    QMenu* inputs = toneMenu.addMenu(texts::kMidiInputMenu.translated());
    inputs->setObjectName(QStringLiteral("mnuMidiIn"));
    inputs->menuAction()->setObjectName(QStringLiteral("mnuMidiIn"));
    QObject::connect(inputs, &QMenu::aboutToShow, inputs, [inputs, &keyboard] { fill(*inputs, keyboard); });
}

} // namespace tw::gui
