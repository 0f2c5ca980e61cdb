#include "gui/start_options.h"

#include "tunewright/version.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace tw::gui {
namespace {

const QString kProgram = QStringLiteral("tunewright");

// The program's own help rather than Qt's, whose lines come in English whatever the texts of
// the window are.
const QString kHelp = QStringLiteral(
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
    "  --verbose     サウンドライブラリ（FluidSynth、ALSA、JACK、RtMidi）の\n"
    "                メッセージも標準エラー出力に表示します。\n"
    "\n"
    "Qt の標準オプション（-platform、-style など）も使えます。");

const QString kUnknownOption = QStringLiteral("不明なオプションです: %1");
const QString kSecondFile = QStringLiteral("開けるファイルは一つだけです: %1");
const QString kHelpPointer = QStringLiteral("「tunewright --help」で使い方を表示します。");

void write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

StartOptions problem(const QString& text) { return {StartOptions::Asked::Problem, {}, false, text}; }

} // namespace

StartOptions parseStartOptions(const QStringList& arguments)
{
    StartOptions options;
    std::optional<StartOptions> firstProblem;
    bool version = false;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        const bool option = !optionsEnded && argument.startsWith(u'-') && argument != u"-";
        if (!option) {
            if (!options.file)
                options.file = argument;
            else if (!firstProblem)
                firstProblem = problem(kSecondFile.arg(argument));
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"-h" || argument == u"--help") {
            return {StartOptions::Asked::Help};
        } else if (argument == u"--version") {
            version = true;
        } else if (argument == u"--verbose") {
            options.verbose = true;
        } else if (!firstProblem) {
            firstProblem = problem(kUnknownOption.arg(argument));
        }
    }
    if (version)
        return {StartOptions::Asked::Version};
    return firstProblem.value_or(options);
}

QString startHelp() { return kHelp; }

std::optional<int> answerWithoutWindow(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    switch (parseStartOptions(arguments).asked) {
    case StartOptions::Asked::Help:
        write(stdout, kHelp);
        return 0;
    case StartOptions::Asked::Version:
        write(stdout, QStringLiteral("%1 %2.%3.%4").arg(kProgram).arg(kVersionMajor).arg(kVersionMinor).arg(kVersionPatch));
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
        write(stderr, kHelpPointer);
        return std::nullopt;
    }
    // Start-up makes the program's folder the current one; the name is the starting folder's.
    if (options.file)
        options.file = QFileInfo(*options.file).absoluteFilePath();
    return options;
}

} // namespace tw::gui
