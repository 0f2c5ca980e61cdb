// A send that listens to itself through the editor's fakes: where it records,
// that the recording spans the playing, and when the verdict is told. The
// recordings are the send's own temp.wav, read back, or silence.

#include "send_fixture.h"

#include "core/message_catalogue.h"

#include <QFile>

namespace tw::test {
namespace {

const std::vector<RowCode> kRows{53, 0, 991, 297};
const ListenSource kMonitor{};
const ListenSource kLineIn{ListenSource::Kind::Input, QStringLiteral("alsa_input.line")};

enum class Line { AsWritten, Silent };

struct Listening {
    const char* name;
    ListenSource source;
    bool recorderStarts;
    Line line;
    std::optional<SendOutcome> verdict;
    //! Whether the verdict is told in a box after the confirmation.
    bool told;
    friend void PrintTo(const Listening& c, std::ostream* os) { *os << c.name; }
};

const Listening kListening[] = {
    // A good send with the output's monitor ends as a send always did.
    {"MonitorHearsItAll", kMonitor, true, Line::AsWritten, SendOutcome::AllArrived, false},
    {"MonitorHearsNothing", kMonitor, true, Line::Silent, SendOutcome::NothingHeard, true},
    {"LineInHearsItAll", kLineIn, true, Line::AsWritten, SendOutcome::AllArrived, true},
    {"LineInHearsNothing", kLineIn, true, Line::Silent, SendOutcome::NothingHeard, true},
    {"NotListening", {ListenSource::Kind::Off, {}}, true, Line::AsWritten, std::nullopt, false},
    // The send goes on as it would without listening.
    {"SourceCannotBeRecorded", kMonitor, false, Line::AsWritten, std::nullopt, false},
};

class SendListening : public SendFixture, public ::testing::WithParamInterface<Listening> {};

TEST_P(SendListening, RecordsWhileTheWindowPlaysAndTellsTheVerdictWhenItMatters)
{
    const Listening& c = GetParam();
    loadRows(kRows);
    session.sender.setListenSource(c.source);
    recorder.startResult = c.recorderStarts;
    bool recordedWhileShown = false;
    recorder.heard = [&]() -> std::optional<LineRecording> {
        recordedWhileShown = transfer.windowOpen && transfer.played.size() == 1;
        QFile file(wavePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        auto recording = readWaveFile(file);
        if (c.line == Line::Silent)
            std::ranges::fill(recording->samples, 0.0f);
        return LineRecording{*recording, {}};
    };

    session.run(Command::Send);

    const bool listened = c.source.kind != ListenSource::Kind::Off;
    EXPECT_EQ(recorder.started, listened ? std::vector<ListenSource>{c.source} : std::vector<ListenSource>{});
    EXPECT_EQ(recordedWhileShown, listened && c.recorderStarts);
    const auto& verdict = probe.LastSendVerdict();
    ASSERT_EQ(verdict.has_value(), c.verdict.has_value());
    std::vector<Message> shown{kConfirm};
    if (verdict) {
        EXPECT_EQ(verdict->outcome, *c.verdict);
        if (c.told)
            shown.push_back(msg::sendVerdict(*verdict));
    }
    EXPECT_EQ(messages.shown(), shown);
    EXPECT_TRUE(session.activity.idle());
}

INSTANTIATE_TEST_SUITE_P(, SendListening, ::testing::ValuesIn(kListening),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SendFixture, ASendThatDidNotSoundIsNotJudged)
{
    loadRows(kRows);
    transfer.playResult = false;
    recorder.heard = [] { return LineRecording{{24000, std::vector<float>(24000)}, {}}; };

    session.run(Command::Send);

    EXPECT_EQ(messages.shown(), (std::vector<Message>{kConfirm, kSoundDevice}));
    EXPECT_FALSE(probe.LastSendVerdict().has_value());
    EXPECT_EQ(recorder.stops, 1);
}

// Where the recorder found the sound server not answering, the player would wait for it as
// long again: the send ends at once, in the start-up's words. A recorder that failed for any
// other reason leaves the send to play.
TEST_F(SendFixture, ASoundServerThatDidNotAnswerTheRecorderIsNotWaitedForAgain)
{
    loadRows(kRows);
    const struct {
        const char* name;
        std::optional<ServerFault> fault;
        bool played;
        std::vector<Message> shown;
    } cases[] = {
        {"not answering",
         ServerFault::NotAnswering,
         false,
         {kConfirm, msg::signalNotPlayed(ServerFault::NotAnswering)}},
        {"not there", ServerFault::Unreachable, true, {kConfirm}},
        {"no such source", std::nullopt, true, {kConfirm}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        transfer.played.clear();
        recorder.startResult = false;
        recorder.startFault = c.fault;

        session.run(Command::Send);

        EXPECT_EQ(transfer.played.size(), c.played ? 1u : 0u);
        EXPECT_EQ(messages.takeShown(), c.shown);
        EXPECT_FALSE(probe.LastSendVerdict().has_value());
        EXPECT_TRUE(session.activity.idle());
    }
}

TEST(SendVerdictMessage, NamesTheRowTheFiguresAndAHint)
{
    SendVerdict verdict{SendOutcome::BrokeOff, 12, false, {40, 10, -3.04, 0.01}};
    EXPECT_EQ(msg::sendVerdict(verdict),
              (Message{QStringLiteral("送信の確認：送信の音が12行目で途切れました。\n"
                                      "ほかの重い処理を止めて、もう一度送ってください。\n\n"
                                      "届いた行：10 / 40\nピーク：-3.0 dBFS"),
                       MessageIcon::Warning}));
    verdict.afterRows = true;
    EXPECT_TRUE(msg::sendVerdict(verdict).text.contains(QStringLiteral("テンポの部分で途切れました")));
    verdict = {SendOutcome::NothingHeard, 0, false, {40, 0, -std::numeric_limits<double>::infinity(), {}}};
    EXPECT_TRUE(msg::sendVerdict(verdict).text.endsWith(QStringLiteral("ピーク：無音")));
    // A recording of no sound has no level to show, and no rows.
    EXPECT_EQ(msg::sendVerdict({SendOutcome::Unusable, 0, false, {40, 0, 0, {}}}),
              (Message{QStringLiteral("送信の確認：録音が音になっていないため、送信を確認できませんでした。\n"
                                      "「送信の確認」でほかの録音元か「確認しない」を選んでください。"),
                       MessageIcon::Warning}));
    EXPECT_EQ(
        msg::sendVerdict({SendOutcome::AllArrived, 0, false, {40, 40, -0.1, 0.0}}),
        (Message{QStringLiteral("送信の確認：すべての行とテンポが届きました。"), MessageIcon::Information}));
}

} // namespace
} // namespace tw::test
