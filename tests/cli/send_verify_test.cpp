// `send --verify` through a private sound server: the send records itself and
// its verdict decides the exit status, whatever the server does to the sound on
// the way; and the progress of every send follows what the server has played.

#include "cli/cli_run.h"
#include "codecs/files/cp932.h"
#include "support/private_pulse.h"
#include "support/special_files.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <signal.h>
#include <thread>

namespace tw::test {
namespace {

using namespace std::chrono_literals;

//! 127 rows across the keyboard: some three seconds of signal.
QStringList longTune()
{
    static const char* const notes[] = {"O4C", "O4D", "O4E", "O4F", "O4G", "O4A",
                                        "O4B", "O5C", "O5D", "O5E", "O5F"};
    QStringList lines{QStringLiteral("'tempo=150")};
    for (int i = 0; i < 127; ++i)
        lines << (i % 9 == 8 ? QStringLiteral("R8")
                             : QStringLiteral("%1%2").arg(notes[i % 11]).arg(1 << (i % 4)));
    return lines;
}

// The cases below arrange the server through the fixture, so its helpers are public.
class SendVerify : public testing::Test {
public:
    void SetUp() override
    {
        server_.emplace();
        if (!server_->whyNotRunning().isEmpty())
            GTEST_SKIP() << "no private PulseAudio server: " << server_->whyNotRunning().toStdString();
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    }

    void TearDown() override
    {
        // A server left frozen would not stop.
        if (server_ && server_->pid() > 0)
            ::kill(pid_t(server_->pid()), SIGCONT);
    }

    QString melodyFile(const QString& name, const QStringList& lines) const
    {
        QFile out(dir_.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(cp932::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        return out.fileName();
    }

    void pactl(const QStringList& arguments)
    {
        ASSERT_TRUE(server_->pactl(arguments).has_value()) << arguments.join(u' ').toStdString();
    }

    //! Runs `send` with `arguments` after the file; `whileSending` runs once the first
    //! progress line came, that is, once the sound is about to start.
    CliRun send(const QStringList& arguments, const std::function<void()>& whileSending = {})
    {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(cliProgram(), QStringList{QStringLiteral("send"), tune_} + arguments);
        if (whileSending) {
            EXPECT_TRUE(process.waitForReadyRead(10000)) << "no progress came";
            whileSending();
        }
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    //! Freezes the server for `length`, `after` the call.
    void freeze(std::chrono::milliseconds after, std::chrono::milliseconds length)
    {
        std::this_thread::sleep_for(after);
        ::kill(pid_t(server_->pid()), SIGSTOP);
        std::this_thread::sleep_for(length);
        ::kill(pid_t(server_->pid()), SIGCONT);
    }

    std::optional<PrivatePulseServer> server_;
    QTemporaryDir dir_;
    QProcessEnvironment environment_;
    QString tune_ = melodyFile(QStringLiteral("long.tun"), longTune());
};

//! The verdict line: "verified: WORD ..." as the last line of standard output.
QString verdictWord(const CliRun& run)
{
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    static const QRegularExpression verdict(QStringLiteral("^verified: ([a-z-]+)"));
    const auto match = lines.isEmpty() ? QRegularExpressionMatch() : verdict.match(lines.back());
    return match.hasMatch() ? match.captured(1) : QString();
}

TEST_F(SendVerify, TheVerdictFollowsWhatTheLineCarried)
{
    const struct {
        const char* name;
        std::function<QStringList(SendVerify&)> arrange; //!< the arguments it adds after --verify
        std::function<void(SendVerify&)> whileSending;
        int exitCode;
        const char* verdict;
    } cases[] = {
        {"the output's monitor", [](auto&) { return QStringList(); }, {}, 0, "all-arrived"},
        {"the output muted",
         [](SendVerify& t) {
             t.pactl({"set-sink-mute", "test_sink", "1"});
             return QStringList();
         },
         {},
         4,
         "nothing-heard"},
        {"the output at 10 % volume",
         [](SendVerify& t) {
             t.pactl({"set-sink-mute", "test_sink", "0"});
             t.pactl({"set-sink-volume", "test_sink", "10%"});
             return QStringList();
         },
         {},
         4,
         "too-quiet"},
        {"a silent source",
         [](SendVerify& t) {
             t.pactl({"set-sink-volume", "test_sink", "100%"});
             t.pactl({"load-module", "module-null-sink", "sink_name=quiet"});
             return QStringList{"--source", "quiet.monitor"};
         },
         {},
         4,
         "nothing-heard"},
        {"a source behind a 44.1 kHz loopback",
         [](SendVerify& t) {
             t.pactl({"load-module", "module-null-sink", "sink_name=far", "rate=44100", "channels=1"});
             t.pactl({"load-module", "module-loopback", "source=test_sink.monitor", "sink=far", "rate=44100",
                      "latency_msec=30"});
             return QStringList{"--source", "far.monitor"};
         },
         {},
         0,
         "all-arrived"},
        {"a second transfer at once", [](auto&) { return QStringList(); },
         [](SendVerify& t) {
             const CliRun other = runCli(
                 {QStringLiteral("convert"),
                  t.melodyFile(QStringLiteral("other.tun"), {QStringLiteral("O4C4"), QStringLiteral("R8")}),
                  t.dir_.filePath(QStringLiteral("other.wav"))});
             ASSERT_EQ(other.exitCode, 0) << other.err.toStdString();
             QProcess::startDetached(QStringLiteral("paplay"),
                                     {t.dir_.filePath(QStringLiteral("other.wav"))});
         },
         4, nullptr},
        {"the server stopped for 300 ms mid-send", [](auto&) { return QStringList(); },
         [](SendVerify& t) { t.freeze(800ms, 300ms); }, 4, "broke-off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList arguments = QStringList{QStringLiteral("--verify")} + c.arrange(*this);
        std::function<void()> during;
        if (c.whileSending)
            during = [&] { c.whileSending(*this); };
        const CliRun run = send(arguments, during);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out.toStdString() << run.err.toStdString();
        const QString word = verdictWord(run);
        if (c.verdict)
            EXPECT_EQ(word, QLatin1String(c.verdict)) << run.out.toStdString() << run.err.toStdString();
        else
            EXPECT_TRUE(!word.isEmpty() && word != u"all-arrived") << run.out.toStdString();
        // In the editor's words as well, where the window would show it: a verdict other
        // than success, and every verdict of a chosen source.
        EXPECT_EQ(run.err.contains(QStringLiteral("送信の確認")),
                  c.exitCode != 0 || arguments.contains(u"--source"))
            << run.err.toStdString();
    }
}

TEST_F(SendVerify, TheRecordingIsKeptForDecode)
{
    const QString kept = dir_.filePath(QStringLiteral("heard.wav"));
    const CliRun run = send({QStringLiteral("--verify"), QStringLiteral("--keep-recording"), kept});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const CliRun decoded = runCli({QStringLiteral("decode"), kept});
    EXPECT_EQ(decoded.exitCode, 0) << decoded.err.toStdString();
    EXPECT_TRUE(decoded.out.startsWith(QStringLiteral("tempo: 150\n"))) << decoded.out.toStdString();
    EXPECT_EQ(decoded.out.count(u'\n'), 128);
}

// A device node where the recording is to go is written into, never replaced by a file; one
// that takes nothing fails the send after its verdict.
TEST_F(SendVerify, ARecordingKeptOnAFullDeviceFailsTheSendAndLeavesTheDevice)
{
    const QString full = dir_.filePath(QStringLiteral("full.wav"));
    if (!makeDeviceNode(full, DeviceNode::Full))
        GTEST_SKIP()
            << "no device node can be made and opened here (only the superuser may, and not on nodev)";
    const CliRun run = send({QStringLiteral("--verify"), QStringLiteral("--keep-recording"), full});
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("verified: all-arrived"))) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("cannot write %1: No space left on device\n").arg(full)))
        << run.err.toStdString();
    EXPECT_EQ(nodeKind(full), mode_t(S_IFCHR));
}

TEST_F(SendVerify, AFrozenServerStopsTheProgressBar)
{
    const CliRun run = send({}, [&] {
        std::this_thread::sleep_for(700ms);
        ::kill(pid_t(server_->pid()), SIGSTOP);
    });
    ::kill(pid_t(server_->pid()), SIGCONT);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains(QStringLiteral("stopped answering"))) << run.err.toStdString();
    // One line every tenth of the way: it stops where the server stopped, far from the end.
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    static const QRegularExpression percent(QStringLiteral("\\] +(\\d+)%"));
    const auto match = percent.match(lines.back());
    ASSERT_TRUE(match.hasMatch()) << lines.back().toStdString();
    EXPECT_LE(match.captured(1).toInt(), 60) << run.out.toStdString();
}

TEST_F(SendVerify, OptionsOfTheCheckNeedTheCheck)
{
    const CliRun run = runCli(
        {QStringLiteral("send"), tune_, QStringLiteral("--source"), QStringLiteral("x")}, environment_);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith(
        QStringLiteral("tunewright-cli: send: --source and --keep-recording go with --verify")))
        << run.err.toStdString();
}

} // namespace
} // namespace tw::test
