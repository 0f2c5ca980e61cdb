/*
 * Gives Qt the application's name, desktop entry and window icon, then applies the chosen
 * language, before any window is created.
 */
#include "gui/application_identity.h"

#include "core/message.h"
#include "gui/art/artwork.h"
#include "gui/run_language.h"
#include "tunewright/version.h"

#include <QApplication>

namespace tw::gui {

void setUpApplication(QApplication& app, Language language)
{
    QApplication::setApplicationName(kAppTitle);
    QApplication::setDesktopFileName(QLatin1String(kAppId));
    QApplication::setWindowIcon(art::appIcon());
    useLanguage(app, language);
}

} // namespace tw::gui
