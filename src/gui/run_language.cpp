#include "gui/run_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcQtTranslation, "tunewright.translation")

namespace tw::gui {
namespace {

//! Qt's catalogue `name` from Qt's translations folder; false where it is not installed.
bool loadQtCatalogue(QCoreApplication& app, const QString& name)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

bool useLanguage(QCoreApplication& app, Language language)
{
    if (language == Language::Japanese) {
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        if (!loadQtCatalogue(app, QStringLiteral("qtbase_ja"))) {
            qCWarning(lcQtTranslation, "Qt's Japanese texts (qtbase_ja.qm) are not in %s",
                      qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
            return false;
        }
        return true;
    }
    // An English desktop keeps its own way of writing dates and sizes; an English run on
    // another desktop writes them as American English does.
    const QLocale system = QLocale::system();
    QLocale::setDefault(
        system.language() == QLocale::English ? system : QLocale(QLocale::English, QLocale::UnitedStates));
    // Qt's texts are English already: its English catalogue only adds plural forms.
    loadQtCatalogue(app, QStringLiteral("qtbase_en"));
    return installProgramTranslation(app, language);
}

} // namespace tw::gui
