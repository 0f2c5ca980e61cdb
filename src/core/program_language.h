#pragma once
// The language a run speaks. The texts are written in Japanese, which needs no translation;
// English comes from the translation beside the programs. A run follows the desktop unless its
// command line names a language.

#include <QCoreApplication>
#include <QString>
#include <QStringView>
#include <optional>

namespace tw {

enum class Language { Japanese, English };

//! The desktop's language: English when the first of the user's interface languages (from
//! LANGUAGE, LC_ALL, LC_MESSAGES or LANG) is English; Japanese for Japanese and for every
//! language the program has no translation for, C and POSIX included.
Language desktopLanguage();

//! The language a `--lang` value names, "ja" or "en"; nothing for any other.
std::optional<Language> languageNamed(QStringView code);

//! Installs the program's translation of `language` into the running application `app`;
//! Japanese needs none. False, with a warning in the log, where the translation is not
//! installed: the texts stay Japanese then.
bool installProgramTranslation(QCoreApplication& app, Language language);

} // namespace tw
