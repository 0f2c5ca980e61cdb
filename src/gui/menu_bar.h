#pragma once

#include "gui/window_widgets.h"

class QMenuBar;

namespace tw::gui {

class CommandActions;

//! Lays down the menu bar: File, Edit, Tone, Help and the blank, disabled `mnuDumy`. The
//! entries are the commands' actions; separators are named too. Fills `widgets.menus`.
void buildMenuBar(QMenuBar& bar, const CommandActions& actions, WindowWidgets& widgets);

} // namespace tw::gui
