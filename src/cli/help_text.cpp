/*
 * Builds the program's help and each verb's help as lists of lines, laid out in two columns with
 * names on the left and descriptions from column 28. wrapped breaks text at blanks into lines of
 * at most 79 columns. entry uses it twice, once for the description and once for the name, then
 * puts the name into the first description line when it fits. programHelp walks the whole verb
 * table, while verbHelp walks one verb's options and examples.
 */
#include "cli/help_text.h"

namespace tw::cli {
namespace {

constexpr qsizetype kWidth = 79;
//! Where the text of an entry starts; a longer name puts its text on the next line.
constexpr qsizetype kTextColumn = 28;

const QString kProgram = QStringLiteral("tunewright-cli");

//! `text` cut at blanks into lines of at most `width` columns, each after `indent` blanks.
QStringList wrapped(const QString& text, qsizetype indent, qsizetype width = kWidth)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // A break happens only when the line already holds a word, so a single word wider than the
        // width still gets a line of its own, with no empty line before it; the 1 counts the
        // joining blank.
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > width) {
            lines << QString(indent, u' ') + line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // Empty or all-blank text gives an empty list, because SkipEmptyParts leaves no words.
    if (!line.isEmpty())
        lines << QString(indent, u' ') + line;
    return lines;
}

//! A name and its text in two columns, as option lists are laid out. A name too long for
//! one line goes on in the next, further in.
QStringList entry(const QString& name, const QString& text)
{
    QStringList lines = wrapped(text, kTextColumn);
    // The name is indented 2 and wrapped within 77 columns; its continuation lines get 2 more
    // blanks, so they start at column 4.
    QStringList names = wrapped(name, 2, kWidth - 2);
    for (qsizetype i = 1; i < names.size(); ++i)
        names[i].prepend(QStringLiteral("  "));
    const QString& start = names.front();
    // The name shares the first text line only if it is one line, leaves at least two blanks
    // before column 28, and there is text. The replace overwrites the leading blanks: "
    // --version" is 11 columns, 13 <= 28, so it is followed by 17 blanks and then the text.
    // Otherwise the name lines go above the text lines.
    if (names.size() == 1 && start.size() + 2 <= kTextColumn && !lines.isEmpty())
        lines.front().replace(0, start.size(), start);
    else
        lines = names + lines;
    return lines;
}

//! "-h, --help" or "--track N", as the option is typed.
QString optionName(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    const QString value = option.valueName();
    return names.join(QStringLiteral(", ")) + (value.isEmpty() ? QString() : u' ' + value);
}

const QString kVerbose = QStringLiteral("also print what the sound libraries (FluidSynth, ALSA, JACK, "
                                        "RtMidi) log, which is otherwise left out");
const QString kLang = QStringLiteral("print the editor's messages in ja (Japanese) or en (English) "
                                     "instead of the desktop's language");

} // namespace

QStringList programHelp()
{
    QStringList lines{QStringLiteral("Usage: %1 [--verbose] [--lang LANG] VERB ARGUMENTS").arg(kProgram),
                      QStringLiteral("       %1 help [VERB] | --help | --version").arg(kProgram), QString(),
                      QStringLiteral("Verbs:")};
    for (const Verb& verb : verbs())
        lines << entry(verb.usage(), verb.brief);
    lines << entry(QStringLiteral("help [VERB]"),
                   QStringLiteral("print this text, or the verb's usage, options and examples"));
    lines << QString() << QStringLiteral("Options:");
    lines << entry(QStringLiteral("-h, --help"),
                   QStringLiteral("print this text; after a verb, the verb's help"));
    lines << entry(QStringLiteral("--version"), QStringLiteral("print the program's name and version"));
    lines << entry(QStringLiteral("--verbose"), kVerbose);
    lines << entry(QStringLiteral("--lang LANG"), kLang);
    lines << QString();
    // An indent of 0 lets these paragraphs use the full 79 columns from the first column.
    lines << wrapped(QStringLiteral("Messages: those the editor's window would show are printed as the "
                                    "window shows them, in English where the desktop's first language "
                                    "is English and in Japanese otherwise, or in the language --lang "
                                    "names; the lines of %1 itself are in English. Each line is in one "
                                    "language. Control characters from a file are printed as escapes "
                                    "(\\x1b).")
                         .arg(kProgram),
                     0);
    lines << QString();
    lines << wrapped(QStringLiteral("Exit status: 0 done, 1 the melody or recording cannot be processed, "
                                    "2 a usage or file error, 3 no sound output, 4 a verified send that "
                                    "did not arrive whole, 5 a send --strict ended at a warning, 130 "
                                    "stopped by Ctrl+C."),
                     0);
    return lines;
}

QStringList verbHelp(const Verb& verb)
{
    QStringList lines{QStringLiteral("Usage: %1 %2").arg(kProgram, verb.usage()), QString()};
    lines << wrapped(verb.description, 0);
    lines << QString() << QStringLiteral("Options:");
    for (const QCommandLineOption& option : verb.options)
        lines << entry(optionName(option), option.description());
    // The options every verb accepts come after the verb's own options.
    lines << entry(QStringLiteral("-h, --help"), QStringLiteral("print this help"));
    lines << entry(QStringLiteral("--verbose"), kVerbose);
    lines << entry(QStringLiteral("--lang LANG"), kLang);
    lines << QString() << QStringLiteral("Examples:");
    // Examples keep their own layout: they are indented two blanks and never wrapped.
    for (const QString& example : verb.examples)
        lines << QStringLiteral("  ") + example;
    return lines;
}

} // namespace tw::cli
