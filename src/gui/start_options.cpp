#include "gui/start_options.h"

#include "tunewright/version.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace tw::gui {
namespace {

const QString kProgram = QStringLiteral("tunewright");
const QString kLangOption = QStringLiteral("--lang");

// The program's own help rather than Qt's, whose lines come in English whatever the texts of
// the window are.
//: The editor's --help on a terminal: lines of at most 79 columns (a full-width character takes
//: two); the option names and the words ja and en stay as they are.
const char* const kHelp = QT_TRANSLATE_NOOP(
    "StartOptions",
    "使い方: tunewright [オプション] [ファイル]\n"
    "\n"
    "Chimebox のメロディを作成するエディタです。\n"
    "\n"
    "引数:\n"
    "  ファイル      開くメロディファイル（.tun）、またはインポートする\n"
    "                MIDI ファイル、RTTTL 着信メロディか MusicXML の楽譜。\n"
    "                エディタが既に起動しているときは、そのウィンドウで開きます。\n"
    "\n"
    "オプション:\n"
    "  -h, --help    このヘルプを表示して終了します。\n"
    "  --version     バージョンを表示して終了します。\n"
    "  --lang 言語   表示の言語を ja（日本語）か en（英語）にします。\n"
    "                指定しないときはデスクトップの言語に従います。\n"
    "  --verbose     サウンドライブラリ（FluidSynth、ALSA、JACK、RtMidi）の\n"
    "                メッセージも標準エラー出力に表示します。\n"
    "\n"
    "Qt の標準オプション（-platform、-style など）も使えます。");

QString unknownOption(const QString& option)
{
    //: A line on standard error after "tunewright: ".
    return QCoreApplication::translate("StartOptions", "不明なオプションです: %1").arg(option);
}

QString secondFile(const QString& file)
{
    //: A line on standard error after "tunewright: ".
    return QCoreApplication::translate("StartOptions", "開けるファイルは一つだけです: %1").arg(file);
}

QString unknownLanguage(const QString& code)
{
    //: A line on standard error after "tunewright: "; ja and en stay as they are.
    return QCoreApplication::translate("StartOptions", "不明な言語です: %1（ja または en）").arg(code);
}

void write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

StartOptions problem(const QString& text) { return {StartOptions::Asked::Problem, {}, false, {}, text}; }

//! The value of --lang at `at`, given as "--lang=en" or as "--lang en"; nothing where the
//! argument is no --lang. `at` moves past a value given apart.
std::optional<QString> langValue(const QStringList& arguments, qsizetype& at)
{
    const QString& argument = arguments[at];
    if (argument.startsWith(kLangOption + u'='))
        return argument.sliced(kLangOption.size() + 1);
    if (argument != kLangOption)
        return std::nullopt;
    return ++at < arguments.size() ? arguments[at] : QString();
}

} // namespace

StartOptions parseStartOptions(const QStringList& arguments)
{
    StartOptions options;
    std::optional<StartOptions> firstProblem;
    bool version = false;
    bool optionsEnded = false;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        const bool option = !optionsEnded && argument.startsWith(u'-') && argument != u"-";
        if (!option) {
            if (!options.file)
                options.file = argument;
            else if (!firstProblem)
                firstProblem = problem(secondFile(argument));
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"-h" || argument == u"--help") {
            return {StartOptions::Asked::Help};
        } else if (argument == u"--version") {
            version = true;
        } else if (argument == u"--verbose") {
            options.verbose = true;
        } else if (const std::optional<QString> code = langValue(arguments, at)) {
            options.language = languageNamed(*code);
            if (!options.language && !firstProblem)
                firstProblem = problem(unknownLanguage(*code));
        } else if (!firstProblem) {
            firstProblem = problem(unknownOption(argument));
        }
    }
    if (version)
        return {StartOptions::Asked::Version};
    return firstProblem.value_or(options);
}

Language startLanguage(const QStringList& arguments)
{
    std::optional<Language> named;
    for (qsizetype at = 0; at < arguments.size() && arguments[at] != u"--"; ++at)
        if (const std::optional<QString> code = langValue(arguments, at); code && languageNamed(*code))
            named = languageNamed(*code);
    return named.value_or(desktopLanguage());
}

QString startHelp() { return QCoreApplication::translate("StartOptions", kHelp); }

std::optional<int> answerWithoutWindow(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    switch (parseStartOptions(arguments).asked) {
    case StartOptions::Asked::Help: {
        // An application without a display, only to hold the translation.
        QCoreApplication texts(argc, argv);
        installProgramTranslation(texts, startLanguage(arguments));
        write(stdout, startHelp());
        return 0;
    }
    case StartOptions::Asked::Version:
        write(stdout,
              QStringLiteral("%1 %2.%3.%4")
                  .arg(kProgram)
                  .arg(kVersionMajor)
                  .arg(kVersionMinor)
                  .arg(kVersionPatch));
        return 0;
    case StartOptions::Asked::Start:
    case StartOptions::Asked::Problem:
        // A problem may be an option of Qt's, which only Qt knows: judged once Qt has its own.
        break;
    }
    return std::nullopt;
}

std::optional<StartOptions> startOptions(const QApplication&)
{
    StartOptions options = parseStartOptions(QApplication::arguments().sliced(1));
    if (options.asked == StartOptions::Asked::Problem) {
        write(stderr, kProgram + QStringLiteral(": ") + options.problem);
        //: A line on standard error below a problem with the command line.
        write(stderr,
              QCoreApplication::translate("StartOptions", "「tunewright --help」で使い方を表示します。"));
        return std::nullopt;
    }
    // Start-up makes the program's folder the current one; the name is the starting folder's.
    if (options.file)
        options.file = QFileInfo(*options.file).absoluteFilePath();
    return options;
}

} // namespace tw::gui
