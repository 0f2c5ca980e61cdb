#pragma once
// The editor's command line: `tunewright [--verbose] [--lang ja|en] [FILE]` (as the desktop
// entry and the file manager start it), `tunewright --help` and `tunewright --version`. Help
// and version are answered before anything needs a display, so they work in any terminal; the
// rest is read once Qt has taken its own options (-platform, -style, ...) out of the command
// line.

#include "core/program_language.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <optional>

namespace tw::gui {

//! The exit status of a command line the editor cannot start with.
inline constexpr int kUsageStatus = 2;

struct StartOptions {
    enum class Asked { Start, Help, Version, Problem };
    Asked asked = Asked::Start;
    std::optional<QString> file;      //!< to start with, as given
    bool verbose = false;             //!< the sound libraries' own lines go to standard error
    std::optional<Language> language; //!< as --lang names it; the desktop's without it
    QString problem;                  //!< what is wrong with the command line, in one line
};

//! What `arguments` (without the program's name) ask for. --help wins over everything else,
//! then --version; "--" ends the options, so a file may be named "--help".
StartOptions parseStartOptions(const QStringList& arguments);

//! The language of the run: the last one --lang names that the program speaks, or the
//! desktop's. Read before the rest of the command line, so that what is said of the rest is
//! said in it.
Language startLanguage(const QStringList& arguments);

//! The editor's help, all of it in the run's language.
QString startHelp();

//! Answers --help and --version on standard output; the exit status when it did.
std::optional<int> answerWithoutWindow(int argc, char** argv);

//! The options of the command line that Qt has left; nothing when it is wrong, after saying
//! what is wrong and where the help is on standard error. The file becomes an absolute path,
//! resolved against the folder the editor was started in.
std::optional<StartOptions> startOptions(const QApplication& app);

} // namespace tw::gui
