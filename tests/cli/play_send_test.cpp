// play and send of tunewright-cli through a private sound server: what the
// null sink hears, what a script reads on standard output, and the refusals
// with the editor's messages and the exit statuses.

#include "cli/cli_run.h"
#include "codecs/files/cp932.h"
#include "codecs/files/melody_file.h"
#include "codecs/midi/midi_messages.h"
#include "codecs/transfer/wave_file.h"
#include "core/message_catalogue.h"
#include "support/private_pulse.h"
#include "support/sound_analysis.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <signal.h>
#include <thread>

namespace tw::test {
namespace {

using namespace std::chrono_literals;

class PlayAndSend : public testing::Test {
protected:
    void SetUp() override
    {
        server_.emplace();
        if (!server_->whyNotRunning().isEmpty())
            TW_CANNOT_HEAR("no private PulseAudio server: " + server_->whyNotRunning().toStdString());
        recorder_.emplace();
        if (!recorder_->start())
            TW_CANNOT_HEAR("the private server's monitor cannot be recorded (parec)");
        // The server's address is in this process's environment now. The send's temp.wav
        // goes to the session folder, here one of the test's own.
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    }

    //! A melody file of these lines (CR LF, code page 932).
    QString melodyFile(const QString& name, const QStringList& lines) const
    {
        QFile out(dir_.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(cp932::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        return out.fileName();
    }

    //! The recording as a 16-bit mono WAV file, for decode.
    QString recordingFile(const std::vector<float>& samples) const
    {
        WaveHeader header = MakeWaveHeader(MonitorRecorder::kRate, 1, 16);
        header.dataSize = quint32(samples.size() * 2);
        header.riffSize = 36 + header.dataSize;
        QByteArray bytes = waveHeaderBytes(header);
        for (const float sample : samples) {
            const auto value = qToLittleEndian(qint16(std::clamp(sample, -1.0f, 1.0f) * 32767));
            bytes.append(reinterpret_cast<const char*>(&value), 2);
        }
        QFile out(dir_.filePath(QStringLiteral("recording.wav")));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    }

    std::optional<PrivatePulseServer> server_;
    std::optional<MonitorRecorder> recorder_; // after the server: it stops recording before the server ends
    QTemporaryDir dir_;
    QProcessEnvironment environment_;
};

//! The MIDI note each row sounds, read as the editor reads the file.
std::vector<int> notesOf(const QStringList& lines)
{
    QByteArray bytes = cp932::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const auto melody = readMelodyFile(buffer);
    std::vector<int> notes;
    for (const RowCode code : melody->rows)
        if (isSoundingKey(keyOf(code)))
            notes.push_back(keyOf(code) + kKeyToNote);
    return notes;
}

const QStringList kShortTune{QStringLiteral("'tempo=180"), QStringLiteral("O4C4"), QStringLiteral("R8"),
                             QStringLiteral("O4E4"),       QStringLiteral("R8"),   QStringLiteral("O5C4")};

TEST_F(PlayAndSend, PlayShowsEveryRowAndTheSinkHearsItsNotes)
{
    const CliRun run = runCli({QStringLiteral("play"), melodyFile(QStringLiteral("tune.tun"), kShortTune),
                               QStringLiteral("--tone"), QStringLiteral("ビープ")},
                              environment_);
    std::this_thread::sleep_for(100ms);
    const std::vector<float> recording = recorder_->stop();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());

    // Not a terminal: a plain line for each row as it starts, with the time played and
    // the melody's length (three quarters and two eighths at 180).
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), kShortTune.size() - 1) << run.out.toStdString();
    const QRegularExpression line(QStringLiteral("^(\\d{3})  .*  (\\d):(\\d\\d\\.\\d) / 0:01\\.3$"));
    double previous = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto match = line.match(lines[i]);
        ASSERT_TRUE(match.hasMatch()) << lines[i].toStdString();
        EXPECT_EQ(match.captured(1).toInt(), i + 1);
        const double elapsed = match.captured(2).toInt() * 60 + match.captured(3).toDouble();
        EXPECT_GE(elapsed, previous);
        previous = elapsed;
    }
    EXPECT_TRUE(lines[1].contains(QStringLiteral("8分休符"))) << lines[1].toStdString();

    // Told apart by pitch, not by the silences between them: a sound server that runs dry on
    // a busy machine cuts a note into pieces.
    const std::vector<int> notes = notesOf(kShortTune);
    const auto heard = findPitchRuns(recording, midiNoteHz(notes.front() - 3));
    ASSERT_EQ(heard.size(), notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(heard[i].note, notes[i]) << "note " << i;
        EXPECT_NEAR(heard[i].hz, midiNoteHz(notes[i]), midiNoteHz(notes[i]) * 0.03) << "note " << i;
    }
}

TEST_F(PlayAndSend, CtrlCEndsTheNoteAtOnceAndStopsAfterTheRow)
{
    // Whole notes at 180 last 1.3 s each.
    const QString tune = melodyFile(QStringLiteral("long.tun"),
                                    {QStringLiteral("'tempo=180"), QStringLiteral("O4C1"),
                                     QStringLiteral("O4E1"), QStringLiteral("O4G1")});
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start(cliProgram(),
                  {QStringLiteral("play"), tune, QStringLiteral("--tone"), QStringLiteral("organ")});
    ASSERT_TRUE(process.waitForReadyRead(10000)) << "the first row's line never came";
    std::this_thread::sleep_for(300ms);
    ::kill(pid_t(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(10000));
    std::this_thread::sleep_for(100ms);
    const std::vector<float> recording = recorder_->stop();

    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 130);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), QStringLiteral("stopped after row 1\n"));
    const QStringList lines =
        QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1);
    // The line of row 2 would come before its note: the play went no further than row 1.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("001  ")));

    // One note, cut off long before its whole length: the sound ended at the Ctrl+C. Where
    // the sound server ran dry on a busy machine the note comes in pieces; the silences only
    // make it last longer, and a second row's note would begin after the first one's length.
    const auto heard = findNotes(recording, 0.1f * peakOf(recording));
    ASSERT_FALSE(heard.empty());
    EXPECT_LT(heard.back().endMs - heard.front().startMs, 900.0);
}

TEST_F(PlayAndSend, SendPlaysTheSignalThatDecodeGivesBack)
{
    const CliRun run = runCli({QStringLiteral("send"), melodyFile(QStringLiteral("tune.tun"), kShortTune)},
                              environment_);
    std::this_thread::sleep_for(200ms);
    const std::vector<float> recording = recorder_->stop();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());

    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    const QRegularExpression line(
        QStringLiteral("^sending \\[[#-]{30}\\] [ \\d]{3}%  \\d:\\d\\d\\.\\d left$"));
    for (const QString& shown : lines)
        EXPECT_TRUE(line.match(shown).hasMatch()) << shown.toStdString();
    EXPECT_EQ(lines.back(), QStringLiteral("sending [%1] 100%  0:00.0 left").arg(QString(30, u'#')));

    const CliRun decoded = runCli({QStringLiteral("decode"), recordingFile(recording)});
    EXPECT_EQ(decoded.exitCode, 0) << decoded.err.toStdString();
    EXPECT_EQ(decoded.out, QStringLiteral("tempo: 180\n") + kShortTune.sliced(1).join(u'\n') + u'\n');
}

TEST_F(PlayAndSend, RefusalsTellTheEditorsMessagesAndExitAsTheOtherVerbs)
{
    const QString onlyTitle = melodyFile(QStringLiteral("title.tun"),
                                         {QStringLiteral("'title=only a title")});
    // O3C8 opens as a note below the keyboard, which the transfer code refuses.
    const QString invalid = melodyFile(QStringLiteral("invalid.tun"),
                                       {QStringLiteral("O4C8"), QStringLiteral("O3C8")});
    const QString rows128 = melodyFile(QStringLiteral("long.tun"), QStringList(128, QStringLiteral("O4C8")));
    const QString missing = dir_.filePath(QStringLiteral("missing.tun"));
    const QString play = QStringLiteral("play");
    const QString send = QStringLiteral("send");
    struct Case {
        QStringList args;
        bool soundServer;
        int exitCode;
        QString err;
        //! Whether `err` is all of standard error; without a server the synthesizer and the
        //! sound library log their own lines too, and the bar has started when the
        //! transfer finds no server.
        bool all = true;
    };
    const QString noServer = msg::routeConcern(RouteAnswer(std::unexpected(ServerFault::Unreachable)))
                                 ->replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const Case cases[] = {
        {{play, onlyTitle}, true, 1, QStringLiteral("データがありません\n")},
        {{send, onlyTitle}, true, 1, QStringLiteral("データがありません\n")},
        {{send, invalid}, true, 1, QStringLiteral("無効なデータがあります。\n")},
        {{play, missing}, true, 2, QStringLiteral("ファイルが存在しません。\n")},
        {{send, missing}, true, 2, QStringLiteral("ファイルが存在しません。\n")},
        {{play, onlyTitle, QStringLiteral("--tone"), QStringLiteral("kazoo")},
         true,
         2,
         QStringLiteral("play: --tone takes one of beep, musicbox, piano, guitar, trumpet, organ or the "
                        "Tone menu's names\nTry 'tunewright-cli play --help'"),
         false},
        {{play}, true, 2, QStringLiteral("play: missing FILE.tun\nTry 'tunewright-cli play --help'"), false},
        {{send}, true, 2, QStringLiteral("send: missing FILE.tun\nTry 'tunewright-cli send --help'"), false},
        {{play, invalid}, false, 3, QStringLiteral("cannot play %1: ").arg(invalid), false},
        // Only the first 127 rows are sent, so row 128's code is never examined. The route
        // check finds no server before the signal is tried.
        {{send, rows128},
         false,
         3,
         QStringLiteral("127行目までのデータが送信されます。\n") + noServer
             + QStringLiteral("\nthe transfer signal was not played: "),
         false},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment = environment_;
        if (!c.soundServer)
            environment.insert(QStringLiteral("PULSE_SERVER"),
                               QStringLiteral("unix:") + dir_.filePath(QStringLiteral("no-server")));
        const CliRun run = runCli(c.args, environment);
        const std::string what = c.args.join(u' ').toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << what;
        if (c.all) {
            EXPECT_EQ(run.err, c.err) << what;
            EXPECT_EQ(run.out, QString()) << what;
        } else {
            EXPECT_TRUE(run.err.contains(c.err)) << what << ": " << run.err.toStdString();
        }
    }
}

// A sound server that stalls, or goes away and is replaced by a new one on the same socket,
// while a melody plays: told on standard error in the window's words, and the rest of the
// melody is heard once it is back.
TEST_F(PlayAndSend, PlayTellsASoundServerThatStallsOrIsReplacedAndPlaysOnWhenItIsBack)
{
    const struct {
        const char* name;
        bool replaced;
    } cases[] = {{"stopped and resumed", false}, {"replaced", true}};
    // Whole notes at 120 last two seconds each.
    const QStringList tune{QStringLiteral("'tempo=120"), QStringLiteral("O4C1"), QStringLiteral("O4E1"),
                           QStringLiteral("O4C1"),       QStringLiteral("O4E1"), QStringLiteral("O4C1"),
                           QStringLiteral("O4E1"),       QStringLiteral("O4C1"), QStringLiteral("O4E1")};
    const std::vector<int> notes = notesOf(tune);
    const QString lost = msg::soundLost().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(cliProgram(), {QStringLiteral("play"), melodyFile(QStringLiteral("long.tun"), tune)});
        ASSERT_TRUE(process.waitForReadyRead(10000)) << "the first row's line never came";
        QString err;
        // Reads standard error until it holds `text`, within a generous deadline.
        const auto said = [&](const QString& text) {
            QElapsedTimer waited;
            waited.start();
            while (!err.contains(text) && waited.elapsed() < 30000) {
                process.waitForReadyRead(100);
                err += QString::fromUtf8(process.readAllStandardError());
            }
            return err.contains(text);
        };

        if (c.replaced) {
            recorder_.reset();
            server_->stop();
        } else {
            server_->freeze(true);
        }
        ASSERT_TRUE(said(lost)) << err.toStdString();
        if (c.replaced) {
            ASSERT_TRUE(server_->startAgain());
            recorder_.emplace();
            ASSERT_TRUE(recorder_->start());
        } else {
            server_->freeze(false);
        }
        ASSERT_TRUE(said(msg::kSoundBack)) << err.toStdString();
        // What plays from here on is listened to.
        recorder_.emplace();
        ASSERT_TRUE(recorder_->start());
        ASSERT_TRUE(process.waitForFinished(60000));
        const std::vector<float> recording = recorder_->stop();
        EXPECT_EQ(process.exitCode(), 0) << err.toStdString();

        const auto heard = findPitchRuns(recording, midiNoteHz(notes.front() - 3));
        ASSERT_FALSE(heard.empty()) << "nothing of the rest of the melody was heard";
        for (const PitchRun& run : heard)
            EXPECT_TRUE(std::ranges::find(notes, run.note) != notes.end()) << run.note;
        recorder_.emplace();
        ASSERT_TRUE(recorder_->start());
    }
}

// The window's word before its confirmation goes to standard error before the signal, and
// the send goes on; --strict ends it there instead, before anything plays.
TEST_F(PlayAndSend, SendWarnsOfItsOutputFirstAndStrictEndsTheSendAtAWarning)
{
    const QString tune = melodyFile(QStringLiteral("tune.tun"), kShortTune);
    const QString lost = msg::serverFault(ServerFault::NotAnswering);
    const struct {
        const char* name;
        bool muted;
        bool frozen;
        bool strict;
        int exitCode;
        QString warned; //!< empty: no warning
        bool started;   //!< the signal was started: its progress was shown
    } cases[] = {
        {"as started, strict", false, false, true, 0, {}, true},
        {"muted", true, false, false, 0, QStringLiteral("ミュートされています"), true},
        {"muted, strict", true, false, true, 5, QStringLiteral("ミュートされています"), false},
        {"not answering", false, true, false, 3, lost, true},
        {"not answering, strict", false, true, true, 5, lost, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server_->pactl({QStringLiteral("set-sink-mute"), QStringLiteral("test_sink"),
                                    QLatin1String(c.muted ? "1" : "0")}));
        server_->freeze(c.frozen);
        QStringList args{QStringLiteral("send"), tune};
        if (c.strict)
            args << QStringLiteral("--strict");
        const CliRun run = runCli(args, environment_);
        server_->freeze(false);

        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        if (c.warned.isEmpty())
            EXPECT_EQ(run.err, QString());
        else
            EXPECT_TRUE(run.err.contains(c.warned)) << run.err.toStdString();
        EXPECT_EQ(run.out.contains(QStringLiteral("sending")), c.started) << run.out.toStdString();
        if (c.frozen && !c.strict) {
            EXPECT_TRUE(run.err.endsWith(QString(msg::kSoundDevice) + QStringLiteral("\n\n") + lost + u'\n'))
                << "the signal not played, in the same words: " << run.err.toStdString();
        }
    }
}

} // namespace
} // namespace tw::test
