// The whole send through a real sound server, as the chip hears it: a melody
// entered on the keyboard is sent by the editor through the desktop's transfer
// port (sending window, PulseAudio player) into a private PulseAudio server's
// null sink, whose monitor is recorded and decoded. Where PulseAudio cannot
// start, the tests are skipped.

#include "codecs/transfer/transfer_decoder.h"
#include "core/editor/session.h"
#include "core/message_catalogue.h"
#include "gui/sending_window.h"
#include "sound/pulse_line_recorder.h"
#include "support/fake_ports.h"
#include "support/printers.h"
#include "support/private_pulse.h"
#include "support/sound_analysis.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace tw::test {
namespace {

using namespace std::chrono_literals;

const Message kConfirm{QStringLiteral("Chimebox へデータを送信します。\n"
                                      "接続と音量を確認してＯＫを押してください。"),
                       MessageIcon::None, MessageButtons::OkCancel};

//! The desktop's transfer port, noting when each play returned.
class TimedTransfer final : public TransferPort {
public:
    std::optional<QString> tempFolder() const override { return real_.tempFolder(); }
    bool showSendingWindowWhile(const std::function<bool()>& play) override
    {
        return real_.showSendingWindowWhile(play);
    }
    std::expected<void, std::optional<ServerFault>> playWave(const QString& path) override
    {
        auto played = real_.playWave(path);
        returned.emplace_back(path, SteadyClock::now());
        return played;
    }

    std::vector<std::pair<QString, SteadyClock::time_point>> returned;

private:
    gui::TransferServices real_{nullptr};
};

//! Every key of the keyboard once, with the lengths in turn, and every rest.
std::vector<RowCode> wholeKeyboard()
{
    std::vector<RowCode> rows;
    for (int key = kFirstKey; key <= kLastKey; ++key)
        rows.push_back(RowCode(key * 10 + (key - kFirstKey) % kLengthCount));
    for (int rest = 0; rest < kRestCount; ++rest)
        rows.push_back(RowCode(kRestBase + rest));
    return rows;
}

//! The send through the private server; `Recorder` is where it listens to itself.
template <typename Recorder>
class ThroughSoundServer : public ::testing::Test, protected FakePorts<TimedTransfer, Recorder> {
protected:
    using FakePorts<TimedTransfer, Recorder>::messages;
    using FakePorts<TimedTransfer, Recorder>::transfer;

    void SetUp() override
    {
        server_.emplace();
        if (!server_->whyNotRunning().isEmpty())
            TW_CANNOT_HEAR("no private PulseAudio server: " + server_->whyNotRunning().toStdString());
        // temp.wav goes to the session's folder, here one of the test's own.
        if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
            savedRuntimeDir_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir_.path()));
        recorder_.emplace();
        if (!recorder_->start())
            TW_CANNOT_HEAR("the private server's monitor cannot be recorded (parec)");
        session.lifecycle.load();
        messages.takeShown();
    }

    void TearDown() override
    {
        if (savedRuntimeDir_)
            qputenv("XDG_RUNTIME_DIR", *savedRuntimeDir_);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

    //! Enters the rows as the user does, with the keys, length and rest buttons.
    void enter(const std::vector<RowCode>& rows)
    {
        for (const RowCode code : rows) {
            if (code >= kRestBase) {
                session.entry.pressRest(code - kRestBase);
                session.entry.releaseRest(code - kRestBase);
                continue;
            }
            session.entry.pressKey(code / 10);
            session.entry.releaseKey(code / 10);
            session.entry.pressLength(code % 10);
            session.entry.releaseLength(code % 10);
        }
    }

    QString wavePath() const { return runtimeDir_.filePath(QStringLiteral("temp.wav")); }

    std::optional<PrivatePulseServer> server_;
    std::optional<MonitorRecorder> recorder_; // after the server: it stops recording before the server ends
    QTemporaryDir runtimeDir_;
    std::optional<QByteArray> savedRuntimeDir_;

    Session session{this->ports()};
};

using SendThroughSoundServer = ThroughSoundServer<FakeLineRecorder>;
//! Listening to itself on the output's monitor, as the editor does unless told otherwise.
using SendListeningThroughSoundServer = ThroughSoundServer<PulseLineRecorder>;

double msBetween(SteadyClock::time_point from, SteadyClock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

TEST_F(SendThroughSoundServer, TheChipHearsEveryRowAndTheTempoAndTheWindowClosesAfterTheLastBurst)
{
    const std::vector<RowCode> rows = wholeKeyboard();
    enter(rows);
    ASSERT_EQ(session.document.EndRow, int(rows.size()) + 1);
    controls.setTempoIndex(4); // "180"
    session.edits.tempoChosen(4);

    session.run(Command::Send);
    std::this_thread::sleep_for(200ms);
    const std::vector<float> recording = recorder_->stop();

    EXPECT_EQ(messages.shown(), std::vector<Message>{kConfirm});
    ASSERT_EQ(transfer.returned.size(), 1u);
    EXPECT_EQ(transfer.returned[0].first, wavePath());

    const auto decoded = decodeTransfer({double(MonitorRecorder::kRate), recording});
    ASSERT_TRUE(decoded.has_value()) << decoded.error().reason.toStdString();
    EXPECT_EQ(decoded->rows, rows);
    EXPECT_EQ(decoded->tempoItemData, 111);

    // The last burst, the tempo frame's last bit, is followed by the lead-out's
    // 50 ms of silence. The play returns, and the window closes, only once all of
    // the file has been heard, and soon after.
    const auto bursts = findNotes(recording, 0.1f * peakOf(recording));
    ASSERT_FALSE(bursts.empty());
    const auto lastHeard = recorder_->heardNoLaterThan(
        std::size_t(bursts.back().endMs * MonitorRecorder::kRate / 1000));
    const double returnedAfterMs = msBetween(lastHeard, transfer.returned[0].second);
    constexpr double kLeadOutMs = 50;
    EXPECT_GT(returnedAfterMs, kLeadOutMs - 5.0) << "the play returned before the whole file was heard";
    EXPECT_LT(returnedAfterMs, kLeadOutMs + 150.0);
}

// A signal that a server gone, or stopped and not answering, did not play is told after the
// window closes in the start-up's words. (What the route check says before is the route
// check's test; here it has nothing to say.)
TEST_F(SendThroughSoundServer, ASoundServerThatIsGoneOrStoppedIsToldAfterTheWindowCloses)
{
    enter({53, 991, 297});
    recorder_->stop();
    const struct {
        const char* name;
        ServerFault fault;
    } cases[] = {{"stopped", ServerFault::NotAnswering}, {"gone", ServerFault::Unreachable}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fault == ServerFault::NotAnswering)
            server_->freeze(true);
        else
            server_->stop();

        session.run(Command::Send);
        server_->freeze(false);

        EXPECT_EQ(messages.takeShown(), (std::vector<Message>{kConfirm, msg::signalNotPlayed(c.fault)}));
        EXPECT_TRUE(session.activity.idle());
    }
}

// Stopped, the server keeps the recorder waiting for its answer in vain: the player is not
// sent to wait as long again, and the window closes with the start-up's words. Gone, the
// server answers nobody at once, and the player still tries.
TEST_F(SendListeningThroughSoundServer, AServerThatKeptTheRecorderWaitingIsNotWaitedForAgain)
{
    enter({53, 991, 297});
    recorder_->stop();
    const struct {
        const char* name;
        ServerFault fault;
        bool played;
    } cases[] = {{"stopped", ServerFault::NotAnswering, false}, {"gone", ServerFault::Unreachable, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        transfer.returned.clear();
        if (c.fault == ServerFault::NotAnswering)
            server_->freeze(true);
        else
            server_->stop();

        session.run(Command::Send);
        server_->freeze(false);

        EXPECT_EQ(transfer.returned.size(), c.played ? 1u : 0u);
        EXPECT_EQ(messages.takeShown(), (std::vector<Message>{kConfirm, msg::signalNotPlayed(c.fault)}));
        EXPECT_TRUE(session.activity.idle());
    }
}

} // namespace
} // namespace tw::test
