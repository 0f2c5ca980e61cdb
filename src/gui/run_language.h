#pragma once
// The language of a run in every text the editor shows: the program's own texts, from its
// translation, and Qt's own: the file dialogs' labels, columns and buttons, the standard
// buttons of the message boxes, the title box's context menu, and the sizes and dates the file
// dialogs show. Qt's texts follow the language chosen, not the user's locale, so a dialog
// never speaks another language than the window.

#include "core/program_language.h"

class QCoreApplication;

namespace tw::gui {

//! Makes `language` the default locale's and loads the program's translation and Qt's
//! catalogue of it (qtbase_ja.qm for Japanese, qtbase_en.qm where installed for English, whose
//! texts Qt's own are) into `app`. False, with a warning in the log, where a translation the
//! language needs is not installed: Qt's English texts, or the program's Japanese ones, stay
//! then.
bool useLanguage(QCoreApplication& app, Language language);

} // namespace tw::gui
