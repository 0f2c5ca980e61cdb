/*
 * Picks the run's language from the desktop or from a command-line code, and installs the English
 * translation into the application when English is wanted; the Japanese texts need nothing
 * installed.
 */
#include "core/program_language.h"

#include "tunewright/version.h"

#include <QDir>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcProgramLanguage, "tunewright.translation")

namespace tw {

Language desktopLanguage()
{
    const QStringList languages = QLocale::system().uiLanguages();
    // Only the first interface language counts, so a list that starts with any other language
    // gives Japanese, and so does an empty list.
    if (!languages.isEmpty() && QLocale(languages.front()).language() == QLocale::English)
        return Language::English;
    return Language::Japanese;
}

std::optional<Language> languageNamed(QStringView code)
{
    if (code == u"ja")
        return Language::Japanese;
    if (code == u"en")
        return Language::English;
    return std::nullopt;
}

bool installProgramTranslation(QCoreApplication& app, Language language)
{
    if (language == Language::Japanese)
        return true;
    // Beside bin/ both where the package installs the programs and in the build tree.
    const QString folder = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))
                               .filePath(QLatin1String(kTranslationsDir));
    // Parented to the application so that it lives as long as the application does; when the load
    // fails it is deleted at once instead.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("tunewright_en"), folder)) {
        qCWarning(lcProgramLanguage, "the English texts (tunewright_en.qm) are not in %s",
                  qPrintable(folder));
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace tw
