#pragma once
// The File menu's `texts::kListenMenu` submenu: where a send listens to itself. The
// output's own monitor is the default; the inputs are asked of the sound server
// each time the submenu opens, so a cable plugged in meanwhile shows up. The
// choice lasts for the run: the program reads no configuration.

class QMenu;

namespace tw {
class Sender;
}

namespace tw::gui {

//! Adds the submenu to `file` after the send entry, and lets its entries set where sends listen.
void addListenMenu(QMenu& file, Sender& sender);

} // namespace tw::gui
