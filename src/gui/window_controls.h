#pragma once
// Lays down the controls of the main window at their fixed places, and wires their events to
// the session's controllers. The wiring only forwards: what a press, a click or an edit means
// is the session's business.

#include "gui/window_widgets.h"

namespace tw {
struct Session;
}

namespace tw::gui {

//! The score list, its column headings, the title box, the tempo list and the
//! two start options.
void buildDocumentControls(QWidget& client, WindowWidgets& widgets);
void connectDocumentControls(const WindowWidgets& widgets, Session& session);

//! The keyboard, the note length buttons and the rest buttons.
void buildEntryButtons(QWidget& client, WindowWidgets& widgets);
void connectEntryButtons(const WindowWidgets& widgets, Session& session);

//! The eleven toolbar buttons, bound to their commands' actions, and the smoke beside Open and Save.
void buildToolImages(QWidget& client, WindowWidgets& widgets);
//! The play button's drawing follows what it does now.
void connectToolImages(const WindowWidgets& widgets, Session& session);

//! The decorative scene: the two hot spots, the animated and the falling picture.
void buildDecoration(QWidget& client, WindowWidgets& widgets);
void connectDecoration(const WindowWidgets& widgets, Session& session);

} // namespace tw::gui
