#pragma once
// What the editor tells the desktop and Qt about itself before any window exists: its name,
// the desktop entry it belongs to, its icon, and the language of its texts and Qt's. The
// program and the measurement of its start-up both begin with it.

#include "core/program_language.h"

class QApplication;

namespace tw::gui {

void setUpApplication(QApplication& app, Language language);

} // namespace tw::gui
