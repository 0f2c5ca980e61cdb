// tunewright-cli: the melody editor's files and transfer signal, for scripts and
// for checking files without the window.

#include "cli/console.h"
#include "cli/help_text.h"
#include "cli/verb_table.h"
#include "core/program_language.h"
#include "sound/library_log.h"
#include "tunewright/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <optional>

namespace {

using namespace tw::cli;

const QCommandLineOption kHelpOption({QStringLiteral("h"), QStringLiteral("help")}, QString());
const QCommandLineOption kVersionOption(QStringLiteral("version"), QString());
const QCommandLineOption kVerboseOption(QStringLiteral("verbose"), QString());
const QCommandLineOption kLangOption(QStringLiteral("lang"), QString(), QStringLiteral("LANG"));

int print(const QStringList& lines)
{
    for (const QString& line : lines)
        printLine(line);
    return kSuccess;
}

//! What the parser refused, in the words of the program's other usage errors.
QString parseProblem(const QCommandLineParser& parser)
{
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        const QString& name = unknown.front();
        return QStringLiteral("unknown option '%1%2'").arg(name.size() == 1 ? u"-" : u"--", name);
    }
    // Qt's own sentence for the rest ("Missing value after '--track'."), as one of ours.
    QString text = parser.errorText();
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

//! The help a `help` verb, or --help before a verb, asks for: the program's or a verb's.
int printAskedHelp(const QStringList& words)
{
    if (words.isEmpty())
        return print(programHelp());
    const Verb* verb = findVerb(words.front());
    if (!verb)
        return usageError(QStringLiteral("unknown verb '%1'").arg(words.front()));
    if (words.size() > 1)
        return usageError(
            QStringLiteral("unexpected argument '%1' after the verb to help with").arg(words[1]));
    return print(verbHelp(*verb));
}

//! The libraries' log lines (and Qt's own) go through the same escaping as everything else.
void printLogLine(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    printMessage(category.isEmpty() || category == u"default" ? message
                                                              : category + QStringLiteral(": ") + message);
}

int run(int& argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(QFile::decodeName(argv[i]));
    const QString program = QStringLiteral("tunewright-cli");
    QCommandLineParser global;
    global.addOptions({kHelpOption, kVersionOption, kVerboseOption, kLangOption});
    // What follows the verb is the verb's, parsed with its own options below.
    global.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!global.parse(QStringList{program} + arguments))
        return usageError(parseProblem(global));
    const QStringList words = global.positionalArguments();
    if (global.isSet(kHelpOption))
        return printAskedHelp(words);
    if (global.isSet(kVersionOption)) {
        if (!words.isEmpty())
            return usageError(QStringLiteral("unexpected argument '%1' after --version").arg(words.front()));
        printLine(QStringLiteral("tunewright-cli %1.%2.%3")
                      .arg(tw::kVersionMajor)
                      .arg(tw::kVersionMinor)
                      .arg(tw::kVersionPatch));
        return kSuccess;
    }
    if (words.isEmpty())
        return usageError(QStringLiteral("no verb given"));
    const QString& name = words.front();
    if (name == u"help")
        return printAskedHelp(words.sliced(1));
    const Verb* verb = findVerb(name);
    if (!verb)
        return usageError(QStringLiteral("unknown verb '%1'").arg(name));

    QCommandLineParser parser;
    parser.addOptions({kHelpOption, kVerboseOption, kLangOption});
    parser.addOptions(verb->options);
    if (!parser.parse(QStringList{program} + words.sliced(1)))
        return usageError(parseProblem(parser), name);
    if (parser.isSet(kHelpOption))
        return print(verbHelp(*verb));
    tw::librarylog::show(global.isSet(kVerboseOption) || parser.isSet(kVerboseOption));
    qInstallMessageHandler(printLogLine);
    const QStringList operands = parser.positionalArguments();
    if (operands.size() > verb->operands.size())
        return usageError(QStringLiteral("unexpected argument '%1'").arg(operands[verb->operands.size()]),
                          name);
    if (operands.size() < verb->operands.size())
        return usageError(QStringLiteral("missing %1").arg(verb->operands[operands.size()]), name);
    // The catalogue's messages speak the language --lang names, after the verb or before it, or
    // the desktop's; the program's own lines stay English.
    const QCommandLineParser& langGiven = parser.isSet(kLangOption) ? parser : global;
    const std::optional<tw::Language> language = langGiven.isSet(kLangOption)
        ? tw::languageNamed(langGiven.value(kLangOption))
        : tw::desktopLanguage();
    if (!language)
        return usageError(
            QStringLiteral("unknown language '%1' (ja or en)").arg(langGiven.value(kLangOption)),
            parser.isSet(kLangOption) ? name : QString());
    // Only the verbs that wait in the event loop, and a run that loads a translation, make the
    // application: its start also sets the C library's locale from the environment, which the
    // other verbs keep out of.
    std::optional<QCoreApplication> application;
    if (verb->eventLoop || *language != tw::Language::Japanese)
        application.emplace(argc, argv);
    if (application)
        tw::installProgramTranslation(*application, *language);
    return verb->run({operands, parser});
}

} // namespace

int main(int argc, char** argv) { return run(argc, argv); }
