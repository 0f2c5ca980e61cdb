// The editor's sound through a private sound server that stalls or is replaced while the
// editor runs, idle or in the middle of a melody, and one that stalled at the start: the
// short note over the keyboard tells the loss and the return, Play is offered again, a key
// pressed afterwards is heard, and the melody stays as it was.

#include "core/editor/session.h"
#include "core/message_catalogue.h"
#include "gui/main_window.h"
#include "gui/shell/main_window_fixture.h"
#include "gui/sound_watch.h"
#include "gui/start_up.h"
#include "sound/fluidsynth_midi_out.h"
#include "support/private_pulse.h"
#include "support/sound_analysis.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <thread>

namespace tw::gui {
namespace {

using namespace std::chrono_literals;

//! Long enough for the watch to notice, a new server to start and the output to open again,
//! on a busy machine.
constexpr int kDeadlineMs = 30000;

//! What happens to the sound server.
enum class Trouble { Frozen, Replaced };

class SoundReturn : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.emplace();
        if (!server->whyNotRunning().isEmpty())
            TW_CANNOT_HEAR("no private PulseAudio server: " + server->whyNotRunning().toStdString());
        if (!keepSinkRunning())
            TW_CANNOT_HEAR("the private server's monitor cannot be recorded (parec)");
    }

    //! An idle null sink runs ahead of the clock and delays a stream that starts then: its
    //! monitor is recorded all along, so the output that opens by itself plays in time.
    bool keepSinkRunning()
    {
        sinkRunning.emplace();
        return sinkRunning->start();
    }

    //! The editor as the program starts it, on the private server, with the fakes for the rest.
    void startEditor()
    {
        auto options = FluidSynthMidiOut::defaultOptions();
        // Only the sound server's driver: ALSA may reach a real device on a desktop.
        options.drivers = {QStringLiteral("pulseaudio")};
        auto output = std::make_unique<FluidSynthMidiOut>(options);
        FluidSynthMidiOut& synthesizer = *output;
        MainWindow::Services services = fakeServices();
        messages = static_cast<test::ScriptedMessageBox*>(services.messages.get());
        start = std::make_unique<StartUp>(std::move(output), std::move(services));
        watch = std::make_unique<SoundWatch>(synthesizer, *start);
        ASSERT_TRUE(QTest::qWaitFor([&] { return start->window().isVisible(); }, kDeadlineMs));
        hint = start->window().findChild<QLabel*>(QStringLiteral("midiHint"));
        ASSERT_NE(hint, nullptr);
    }

    void TearDown() override
    {
        if (server)
            server->freeze(false);
        watch.reset();
        start.reset();
        sinkRunning.reset();
    }

    void cause(Trouble trouble)
    {
        if (trouble == Trouble::Frozen)
            server->freeze(true);
        else
            server->stop();
    }
    void mend(Trouble trouble)
    {
        if (trouble == Trouble::Frozen) {
            server->freeze(false);
            return;
        }
        sinkRunning.reset();
        ASSERT_TRUE(server->startAgain());
        ASSERT_TRUE(keepSinkRunning());
    }

    //! Whether the note over the keyboard says `text` now.
    bool notes(const QString& text) const { return !hint->isHidden() && hint->text() == text; }

    //! Presses and releases a key while the sink is recorded; the notes heard. Where the
    //! server ran dry so often that nothing could be told apart (a busy machine), the key is
    //! pressed again, a few times at most; a silent key in a recording that never ran dry
    //! is the answer at once.
    std::vector<test::PitchRun> pressKeyAndListen(int key)
    {
        constexpr int kTries = 3;
        std::vector<test::PitchRun> heard;
        for (int tried = 0; tried < kTries; ++tried) {
            test::MonitorRecorder recorder;
            if (!recorder.start())
                return {};
            Session& session = start->window().session();
            session.entry.pressKey(key);
            QTest::qWait(300);
            session.entry.releaseKey(key);
            QTest::qWait(300);
            const std::vector<float> recording = recorder.stop();
            heard = test::findPitchRuns(recording, test::midiNoteHz(key + 60 - 3));
            if (!heard.empty() || test::dropoutsIn(recording) == 0)
                break;
        }
        return heard;
    }

    std::optional<test::PrivatePulseServer> server;
    std::optional<test::MonitorRecorder> sinkRunning; // after the server: it stops before the server ends
    std::unique_ptr<StartUp> start;
    std::unique_ptr<SoundWatch> watch;
    test::ScriptedMessageBox* messages = nullptr;
    QLabel* hint = nullptr;
};

struct TroubleCase {
    const char* name;
    Trouble trouble;
    bool playing; //!< while a melody plays, or idle
    friend void PrintTo(const TroubleCase& c, std::ostream* os) { *os << c.name; }
};

class SoundReturnWhileRunning : public SoundReturn, public ::testing::WithParamInterface<TroubleCase> {};

TEST_P(SoundReturnWhileRunning, IsToldAndTheKeysSoundAgain)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    Session& session = start->window().session();
    ASSERT_TRUE(session.voice.MidiReady());
    for (int i = 0; i < 8; ++i) {
        session.entry.pressKey(12 + i % 3);
        session.entry.releaseKey(12 + i % 3);
        session.entry.pressLength(3);
        session.entry.releaseLength(3);
    }
    const std::vector<RowCode> rows = session.document.rowCodes();
    const Trouble trouble = GetParam().trouble;

    std::vector<QString> noted;
    if (GetParam().playing) {
        // The melody plays on in silence meanwhile; once the sound is back, stop is clicked.
        enum class Step { Cause, Lost, Back, Done } step = Step::Cause;
        QTimer script;
        QObject::connect(&script, &QTimer::timeout, [&] {
            switch (step) {
            case Step::Cause:
                if (!session.activity.idle()) {
                    cause(trouble);
                    step = Step::Lost;
                }
                break;
            case Step::Lost:
                if (notes(msg::soundLost())) {
                    noted.push_back(hint->text());
                    mend(trouble);
                    step = Step::Back;
                }
                break;
            case Step::Back:
                if (notes(msg::kSoundBack)) {
                    noted.push_back(hint->text());
                    if (!session.activity.idle()) {
                        session.run(Command::Play);
                    }
                    step = Step::Done;
                }
                break;
            case Step::Done:
                break;
            }
        });
        script.start(20);
        // Eight quarters at 120 last four seconds; it starts over as long as the script has steps.
        QElapsedTimer playing;
        playing.start();
        while (step != Step::Done && playing.elapsed() < kDeadlineMs) {
            session.run(Command::Play); // returns when playing ends
            ASSERT_TRUE(session.activity.idle());
        }
    } else {
        cause(trouble);
        ASSERT_TRUE(QTest::qWaitFor([&] { return notes(msg::soundLost()); }, kDeadlineMs));
        noted.push_back(hint->text());
        mend(trouble);
        ASSERT_TRUE(QTest::qWaitFor([&] { return notes(msg::kSoundBack); }, kDeadlineMs));
        noted.push_back(hint->text());
    }

    EXPECT_EQ(noted, (std::vector<QString>{msg::soundLost(), msg::kSoundBack}));
    EXPECT_TRUE(messages->shown().empty()) << "no box took the focus";
    EXPECT_TRUE(start->window().widgets().tool(ToolImage::Play)->isEnabled());
    EXPECT_EQ(session.document.rowCodes(), rows);
    const auto heard = pressKeyAndListen(24);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].note, 24 + 60);
}

const TroubleCase kTroubles[] = {
    {"FrozenWhileIdle", Trouble::Frozen, false},
    {"ReplacedWhileIdle", Trouble::Replaced, false},
    {"FrozenWhilePlaying", Trouble::Frozen, true},
    {"ReplacedWhilePlaying", Trouble::Replaced, true},
};
INSTANTIATE_TEST_SUITE_P(, SoundReturnWhileRunning, ::testing::ValuesIn(kTroubles),
                         [](const auto& test) { return std::string(test.param.name); });

// Frozen at the start, the server answers later: the silent editor gets its sound, and Play
// comes for the melody entered meanwhile.
TEST_F(SoundReturn, AServerFrozenAtTheStartThatRecoversBringsTheSound)
{
    server->freeze(true);
    ASSERT_NO_FATAL_FAILURE(startEditor());
    Session& session = start->window().session();
    EXPECT_EQ(messages->shown(),
              (std::vector<Message>{
                  {msg::soundDeviceAtStart(OutputFailure::ServerNotAnswering), MessageIcon::Error}}));
    ASSERT_FALSE(session.voice.MidiReady());
    session.entry.pressKey(12);
    session.entry.releaseKey(12);
    session.entry.pressLength(3);
    session.entry.releaseLength(3);
    ASSERT_FALSE(start->window().widgets().tool(ToolImage::Play)->isEnabled()) << "silent";

    server->freeze(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notes(msg::kSoundBack); }, kDeadlineMs));
    EXPECT_TRUE(session.voice.MidiReady());
    EXPECT_TRUE(start->window().widgets().tool(ToolImage::Play)->isEnabled());
    EXPECT_EQ(session.document.rowCodes(), std::vector<RowCode>{123});
    const auto heard = pressKeyAndListen(17);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].note, 17 + 60);
}

} // namespace
} // namespace tw::gui
