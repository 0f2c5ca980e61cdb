// `tunewright --help`, `--version`, `--verbose` and a file: what the command line asks for,
// and the editor program answering it, in its own texts and without a display where it can.

#include "gui/start_options.h"
#include "support/case_name.h"
#include "support/printers.h"
#include "tunewright/version.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tw::gui {
namespace {

using Asked = StartOptions::Asked;

// One command line and the StartOptions that parseStartOptions must give for it. In every case
// here, `problem` is empty unless `asked` is Problem, and `file` is nullopt whenever help, version
// or a problem wins.
struct OptionsCase {
    const char* name;
    QStringList arguments;
    Asked asked;
    std::optional<QString> file;
    bool verbose;
    QString problem;
};

// GoogleTest prints a parameter through PrintTo, so a failing case is named by its `name` alone
// instead of a dump of every field.
void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }

class StartOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(StartOptionsTest, TellWhatTheCommandLineAsksFor)
{
    // All four fields are compared for every case, so a case also proves that a field it does not
    // expect stays at its empty or false value.
    const StartOptions options = parseStartOptions(GetParam().arguments);
    EXPECT_EQ(options.asked, GetParam().asked);
    EXPECT_EQ(options.file, GetParam().file);
    EXPECT_EQ(options.verbose, GetParam().verbose);
    EXPECT_EQ(options.problem, GetParam().problem);
}

// One file name shared by the cases, so a case that expects the file back expects exactly the
// string it passed.
const QString kSong = QStringLiteral("song.tun");

// Cases worth reading together: in UnknownOption only the first unknown option, --bogus, is named;
// in TwoFiles the second file is named; LangTakesItsValue shows that "en" is taken as the value of
// --lang and not as a second file; and after "--" even "--help" is a file.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartOptionsTest,
    ::testing::Values(
        OptionsCase{"Nothing", {}, Asked::Start, std::nullopt, false, {}},
        OptionsCase{"AFile", {kSong}, Asked::Start, kSong, false, {}},
        OptionsCase{
            "VerboseBeforeTheFile", {QStringLiteral("--verbose"), kSong}, Asked::Start, kSong, true, {}},
        OptionsCase{
            "VerboseAfterTheFile", {kSong, QStringLiteral("--verbose")}, Asked::Start, kSong, true, {}},
        OptionsCase{"Help", {QStringLiteral("--help")}, Asked::Help, std::nullopt, false, {}},
        OptionsCase{"ShortHelp", {QStringLiteral("-h")}, Asked::Help, std::nullopt, false, {}},
        OptionsCase{"HelpWinsOverAnything",
                    {QStringLiteral("--version"), QStringLiteral("--bogus"), QStringLiteral("-h")},
                    Asked::Help,
                    std::nullopt,
                    false,
                    {}},
        OptionsCase{"Version", {QStringLiteral("--version")}, Asked::Version, std::nullopt, false, {}},
        OptionsCase{"VersionWinsOverAProblem",
                    {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("--version")},
                    Asked::Version,
                    std::nullopt,
                    false,
                    {}},
        OptionsCase{"UnknownOption",
                    {QStringLiteral("--bogus"), QStringLiteral("--worse")},
                    Asked::Problem,
                    std::nullopt,
                    false,
                    QStringLiteral("不明なオプションです: --bogus")},
        OptionsCase{"TwoFiles",
                    {kSong, QStringLiteral("other.tun")},
                    Asked::Problem,
                    std::nullopt,
                    false,
                    QStringLiteral("開けるファイルは一つだけです: other.tun")},
        OptionsCase{"AFileNamedLikeAnOption",
                    {QStringLiteral("--"), QStringLiteral("--help")},
                    Asked::Start,
                    QStringLiteral("--help"),
                    false,
                    {}},
        OptionsCase{"ADash", {QStringLiteral("-")}, Asked::Start, QStringLiteral("-"), false, {}},
        OptionsCase{"LangTakesItsValue",
                    {QStringLiteral("--lang"), QStringLiteral("en"), kSong},
                    Asked::Start,
                    kSong,
                    false,
                    {}},
        OptionsCase{
            "LangWithItsValueJoined", {kSong, QStringLiteral("--lang=ja")}, Asked::Start, kSong, false, {}},
        OptionsCase{"UnknownLanguage",
                    {QStringLiteral("--lang"), QStringLiteral("fr"), kSong},
                    Asked::Problem,
                    std::nullopt,
                    false,
                    QStringLiteral("不明な言語です: fr（ja または en）")}),
    test::caseName);

// The cases expect the last language given by --lang, whether written as one argument or two, or
// the desktop's language when none is given.
TEST(StartLanguage, IsTheLastOneLangNamesOrTheDesktops)
{
    // The tests run under C, which has no translation: the desktop's language is Japanese.
    ASSERT_EQ(desktopLanguage(), Language::Japanese);
    const struct {
        QStringList arguments;
        Language language;
    } cases[] = {
        {{kSong}, Language::Japanese},
        {{QStringLiteral("--lang"), QStringLiteral("en"), kSong}, Language::English},
        {{QStringLiteral("--lang=en")}, Language::English},
        {{QStringLiteral("--lang=en"), QStringLiteral("--lang"), QStringLiteral("ja")}, Language::Japanese},
        // One it does not speak is refused later; the run says so in the last one it does.
        {{QStringLiteral("--lang=en"), QStringLiteral("--lang=fr")}, Language::English},
        // After "--" a file may be named --lang.
        {{QStringLiteral("--"), QStringLiteral("--lang"), QStringLiteral("en")}, Language::Japanese},
    };
    // The joined arguments label a failure, because these cases have no name of their own.
    for (const auto& c : cases)
        EXPECT_EQ(startLanguage(c.arguments), c.language) << c.arguments.join(u' ').toStdString();
}

// exitCode stays -1 both for a run that did not end in time and for one that did not exit
// normally, so neither can pass as a status.
struct EditorRun {
    int exitCode = -1;
    QString out;
    QString err;
};

//! The editor program run to its end. `platform` "xcb" with no display proves that nothing
//! needed one: Qt would end the program at once without it.
EditorRun runEditor(const QStringList& arguments, const QString& platform, const QString& lang = {})
{
    // A fresh runtime folder for each run, so the lock and socket of the run cannot meet any other
    // editor's.
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With no `lang`, the test's own locale variables pass through unchanged. Otherwise LANGUAGE,
    // LC_ALL and LC_MESSAGES are removed, because each would take precedence over LANG.
    if (!lang.isEmpty()) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QLatin1StringView(name));
        environment.insert(QStringLiteral("LANG"), lang);
    }
    // Both display variables are removed, so neither an X nor a Wayland session of the machine can
    // be reached.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral(TUNEWRIGHT_EDITOR), arguments);
    // The run gets up to 60 seconds. A run still going after that is killed and reported as the
    // default EditorRun: -1 with empty output.
    if (!editor.waitForFinished(60000)) {
        editor.kill();
        editor.waitForFinished();
        return {};
    }
    return {editor.exitStatus() == QProcess::NormalExit ? editor.exitCode() : -1,
            QString::fromUtf8(editor.readAllStandardOutput()),
            QString::fromUtf8(editor.readAllStandardError())};
}

TEST(EditorProgram, AnswersHelpInJapaneseAndVersionWithoutADisplay)
{
    // Help must come on stdout with nothing on stderr, and the output is exactly the help text
    // followed by one newline.
    const EditorRun help = runEditor({QStringLiteral("--help")}, QStringLiteral("xcb"));
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_EQ(help.out, startHelp() + u'\n');
    EXPECT_EQ(help.err, QString());
    // One language throughout: every line says something in Japanese, none is Qt's English.
    for (const QString& line : help.out.split(u'\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(std::ranges::any_of(line, [](QChar c) { return c.unicode() >= 0x3000; }))
            << line.toStdString();

    // The version line is built from the three version constants joined by dots, followed by a
    // newline.
    const EditorRun version = runEditor({QStringLiteral("--version")}, QStringLiteral("xcb"));
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_EQ(
        version.out,
        QStringLiteral("tunewright %1.%2.%3\n").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionPatch));
    EXPECT_EQ(version.err, QString());
}

// Counts any character at or above U+3000, where CJK punctuation and kana begin. Latin letters and
// ASCII fall below it.
bool hasJapanese(const QString& text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x3000; });
}

// The editor's own lines follow the desktop's first language, or --lang, as its window does.
TEST(EditorProgram, AnswersInTheDesktopsLanguageOrTheOneAsked)
{
    // The Japanese help that a run without an English choice must print in full.
    const QString japaneseHelp = startHelp() + u'\n';
    const struct {
        const char* name;
        QStringList arguments;
        QString lang;
        // When true, only the usage line, the --lang line and the absence of Japanese are checked.
        // When false, the whole output must equal the Japanese help. The German desktop falls into
        // this second kind, like the C locale.
        bool inEnglish;
    } cases[] = {
        {"an English desktop", {QStringLiteral("--help")}, QStringLiteral("en_US.UTF-8"), true},
        {"--lang en", {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")}, {}, true},
        {"--lang ja on an English desktop",
         {QStringLiteral("--lang=ja"), QStringLiteral("-h")},
         QStringLiteral("en_US.UTF-8"),
         false},
        {"a German desktop", {QStringLiteral("--help")}, QStringLiteral("de_DE.UTF-8"), false},
    };
    // Every case asks for help, so each must exit 0 with an empty stderr.
    for (const auto& c : cases) {
        const EditorRun help = runEditor(c.arguments, QStringLiteral("xcb"), c.lang);
        EXPECT_EQ(help.exitCode, 0) << c.name << ": " << help.err.toStdString();
        EXPECT_EQ(help.err, QString()) << c.name;
        if (!c.inEnglish) {
            EXPECT_EQ(help.out, japaneseHelp) << c.name;
            continue;
        }
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: tunewright [options] [file]\n"))) << c.name;
        EXPECT_TRUE(help.out.contains(QStringLiteral("\n  --lang LANG "))) << c.name;
        EXPECT_FALSE(hasJapanese(help.out)) << c.name << ": " << help.out.toStdString();
    }

    // With an English locale, a refused option gets English text in both lines: the problem and
    // the pointer to the help.
    const EditorRun refused = runEditor({QStringLiteral("--bogus")}, QStringLiteral("offscreen"),
                                        QStringLiteral("en_US.UTF-8"));
    EXPECT_EQ(refused.exitCode, kUsageStatus);
    EXPECT_EQ(refused.err,
              QStringLiteral("tunewright: unknown option: --bogus\n"
                             "Run 'tunewright --help' to see the options.\n"));
}

// Each case gives the problem line that the Japanese text is expected to name.
TEST(EditorProgram, RefusesAWrongCommandLineInOneLineWithThePointerToTheHelp)
{
    const struct {
        QStringList arguments;
        QString problem;
    } cases[] = {
        {{QStringLiteral("--bogus")}, QStringLiteral("不明なオプションです: --bogus")},
        // An option of Qt's own is Qt's, not a wrong one.
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--bogus")},
         QStringLiteral("不明なオプションです: --bogus")},
        {{QStringLiteral("a.tun"), QStringLiteral("b.tun")},
         QStringLiteral("開けるファイルは一つだけです: b.tun")},
    };
    // A wrong command line ends with kUsageStatus and nothing on stdout. Stderr holds exactly two
    // lines: the problem after "tunewright: ", then the pointer to --help.
    for (const auto& c : cases) {
        const EditorRun run = runEditor(c.arguments, QStringLiteral("offscreen"));
        EXPECT_EQ(run.exitCode, kUsageStatus) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(
            run.err,
            QStringLiteral("tunewright: %1\n「tunewright --help」で使い方を表示します。\n").arg(c.problem));
    }
}

} // namespace
} // namespace tw::gui
