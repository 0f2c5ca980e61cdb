// tunewright-cli: the melody editor's files and transfer signal, for scripts and
// for checking files without the window.

#include "cli/console.h"
#include "cli/verbs.h"
#include "tunewright/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

using namespace tw::cli;

//! The one help text: every verb, its operands and options, the exit statuses and the
//! languages of the two streams. A verb or an option added below gets its lines here.
const QString kHelp = QStringLiteral(
    "Usage: tunewright-cli [--verbose] VERB ARGUMENTS\n"
    "       tunewright-cli --help | --version\n"
    "\n"
    "Verbs:\n"
    "  show FILE.tun             print the title, the tempo and every row as the editor\n"
    "                            shows them; the editor's messages go to standard error\n"
    "  convert IN.tun OUT.tun    write the melody as the editor saves it\n"
    "  convert IN.tun OUT.wav    write the transfer audio that sending the melody plays\n"
    "  convert IN.tun OUT.mid    write a MIDI file of the melody as the editor plays it\n"
    "                            (format 0, the start-up tone)\n"
    "  decode IN.wav             print the tempo and the rows a recording of the\n"
    "                            transfer signal carries\n"
    "  import IN.mid|IN.txt OUT.tun [--track N] [--tune NAME]\n"
    "                            read a MIDI file or RTTTL ringtones, fit the tune to\n"
    "                            the chip and write it as the editor saves it; what the\n"
    "                            fitting did goes to standard error. --track takes the\n"
    "                            line from track N (by default the voice with the most\n"
    "                            notes outside the drums), --tune picks a ringtone by\n"
    "                            name or number (by default the first); OUT.tun - is\n"
    "                            standard output\n"
    "  play FILE.tun [--tone NAME]\n"
    "                            play the melody as the editor's play button does, in\n"
    "                            the Tone menu's tone NAME (beep, musicbox, piano,\n"
    "                            guitar, trumpet, organ; by default the beep), showing\n"
    "                            the row, the time played and the melody's length;\n"
    "                            Ctrl+C stops after the row, silent at once\n"
    "  send FILE.tun [--verify [--source NAME] [--keep-recording OUT.wav]]\n"
    "                            play the transfer signal to the chip as the editor's\n"
    "                            send command does, showing the time left; --verify\n"
    "                            records the send (by default from the output's own\n"
    "                            monitor, --source from the sound server's source\n"
    "                            NAME), decodes the recording, compares it with the\n"
    "                            melody and prints the verdict with the rows heard,\n"
    "                            the peak level and the carrier's frequency error;\n"
    "                            --keep-recording writes the recording to OUT.wav\n"
    "  help                      print this text\n"
    "\n"
    "Options:\n"
    "  -h, --help                print this text (also after a verb)\n"
    "  --version                 print the program's name and version\n"
    "  --verbose                 also print what the sound libraries (FluidSynth, ALSA)\n"
    "                            log, which is otherwise left out\n"
    "\n"
    "Messages: those the editor's window would show are printed in Japanese, as the\n"
    "window shows them; the lines of tunewright-cli itself are in English. Each line is\n"
    "in one language. Control characters from a file are printed as escapes (\\x1b).\n"
    "\n"
    "Exit status: 0 done, 1 the melody or recording cannot be processed,\n"
    "2 a usage or file error, 3 no sound output, 4 a verified send that did not\n"
    "arrive whole, 130 stopped by Ctrl+C.");

const QCommandLineOption kHelpOption({QStringLiteral("h"), QStringLiteral("help")}, QString());
const QCommandLineOption kVersionOption(QStringLiteral("version"), QString());
const QCommandLineOption kVerboseOption(QStringLiteral("verbose"), QString());

struct Verb {
    QString name;
    qsizetype operands;
    QList<QCommandLineOption> options;  //!< its own, besides --help and --verbose
    int (*run)(const VerbArguments&);
    //! It waits in the Qt event loop, where the clock's timers, the progress and Ctrl+C come in.
    bool eventLoop = false;
};

const std::vector<Verb>& verbs()
{
    static const std::vector<Verb> table{
        {QStringLiteral("show"), 1, {}, showMelody},
        {QStringLiteral("convert"), 2, {}, convertMelody},
        {QStringLiteral("decode"), 1, {}, decodeRecording},
        {QStringLiteral("import"), 2,
         {QCommandLineOption(QStringLiteral("track"), QString(), QStringLiteral("N")),
          QCommandLineOption(QStringLiteral("tune"), QString(), QStringLiteral("NAME"))},
         importFile},
        {QStringLiteral("play"), 1, {QCommandLineOption(QStringLiteral("tone"), QString(), QStringLiteral("NAME"))},
         playMelody, true},
        {QStringLiteral("send"), 1,
         {QCommandLineOption(QStringLiteral("verify")),
          QCommandLineOption(QStringLiteral("source"), QString(), QStringLiteral("NAME")),
          QCommandLineOption(QStringLiteral("keep-recording"), QString(), QStringLiteral("OUT.wav"))},
         sendMelody, true},
    };
    return table;
}

int printHelp()
{
    for (const QString& line : kHelp.split(u'\n'))
        printLine(line);
    return kSuccess;
}

//! The libraries' log lines (and Qt's own) go through the same escaping as everything else.
void printLogLine(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    printMessage(category.isEmpty() || category == u"default" ? message : category + QStringLiteral(": ") + message);
}

//! Without --verbose the sound libraries keep quiet: a missing sound server is told in the
//! program's one line, not in FluidSynth's and ALSA's words before it.
void logLibraries(bool verbose)
{
    QLoggingCategory::setFilterRules(verbose ? QStringLiteral("tunewright.*=true")
                                             : QStringLiteral("tunewright.*=false"));
    qInstallMessageHandler(printLogLine);
}

int run(int& argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(QFile::decodeName(argv[i]));
    const QString program = QStringLiteral("tunewright-cli");
    QCommandLineParser global;
    global.addOptions({kHelpOption, kVersionOption, kVerboseOption});
    // What follows the verb is the verb's, parsed with its own options below.
    global.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!global.parse(QStringList{program} + arguments))
        return usageError(global.errorText());
    if (global.isSet(kHelpOption))
        return printHelp();
    if (global.isSet(kVersionOption)) {
        printLine(QStringLiteral("tunewright-cli %1.%2.%3").arg(tw::kVersionMajor).arg(tw::kVersionMinor).arg(tw::kVersionPatch));
        return kSuccess;
    }
    const QStringList words = global.positionalArguments();
    if (words.isEmpty())
        return usageError(QStringLiteral("no verb given"));
    const QString& name = words.front();
    if (name == u"help")
        return printHelp();
    const auto verb = std::ranges::find(verbs(), name, &Verb::name);
    if (verb == verbs().end())
        return usageError(QStringLiteral("unknown verb '%1'").arg(name));

    QCommandLineParser parser;
    parser.addOptions({kHelpOption, kVerboseOption});
    parser.addOptions(verb->options);
    if (!parser.parse(QStringList{program} + words.sliced(1)))
        return usageError(name + QStringLiteral(": ") + parser.errorText());
    if (parser.isSet(kHelpOption))
        return printHelp();
    logLibraries(global.isSet(kVerboseOption) || parser.isSet(kVerboseOption));
    const QStringList operands = parser.positionalArguments();
    if (operands.size() != verb->operands)
        return usageError(name + QStringLiteral(": wrong number of arguments"));
    // Only the verbs that wait in the event loop make the application: its start also sets
    // the C library's locale from the environment, which the other verbs keep out of.
    if (!verb->eventLoop)
        return verb->run({operands, parser});
    const QCoreApplication application(argc, argv);
    return verb->run({operands, parser});
}

} // namespace

int main(int argc, char** argv) { return run(argc, argv); }
