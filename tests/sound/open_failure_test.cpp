// Without a sound server, or with one that takes the connection and then never
// answers, both sound adapters fail quickly and say why; a file that is not the
// transfer signal's form is refused before any server is asked; a soundfont
// that cannot be loaded gives way to the next.

#include "sound/fluidsynth_midi_out.h"
#include "sound/pulse_wave_player.h"
#include "sound/sequenced_synth.h"
#include "support/frozen_server.h"
#include "support/sound_analysis.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

namespace tw {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The time each adapter is given to hear from the server; the "300 ms" in the expected reasons in
// kServerCases comes from this value, so changing one means changing the other.
constexpr auto kServerLimit = 300ms;
// Loading the soundfont and starting threads, on a busy machine, in a debug build.
constexpr auto kSlack = 1200ms;

using test::freezeServerAt;
using test::ScopedPulseServer;

// Absent sets nothing up at the socket path; Frozen has freezeServerAt prepare it before the
// address is set, so the connection is taken but never answered.
enum class Server { Absent, Frozen };

// One row of expectations for each kind of broken server; the two reason strings are looked for
// inside the adapters' errors, not compared whole.
struct ServerCase {
    const char* what;
    Server server;
    OutputFailure midiFailure; //!< what the MIDI output tells the editor
    std::string midiReason;    //!< a part of the MIDI output's error
    std::string waveReason;    //!< a part of the WAV player's error
    ServerFault waveFault;     //!< what the WAV player tells the send
};

// Googletest calls this to name the parameter in test names and failure messages, so a failure
// shows `what` rather than the struct's bytes.
void PrintTo(const ServerCase& c, std::ostream* os) { *os << c.what; }

// An absent server is unreachable for both adapters, each with its own wording. A frozen one runs
// each adapter into the time limit, and both then give the same reason.
const ServerCase kServerCases[] = {
    {"no server", Server::Absent, OutputFailure::ServerUnreachable,
     "no audio output could be started (tried pulseaudio): Failed to create PulseAudio connection",
     "cannot connect to the sound server: Connection refused", ServerFault::Unreachable},
    {"a frozen server", Server::Frozen, OutputFailure::ServerNotAnswering,
     "the sound server did not answer within 300 ms", "the sound server did not answer within 300 ms",
     ServerFault::NotAnswering},
};

// Each test gets its own temporary directory and points the sound server address at a socket
// inside it, so no server outside the test is reached.
class WithoutAWorkingServer : public testing::TestWithParam<ServerCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QString socket = dir_.filePath(QStringLiteral("pulse.sock"));
        if (GetParam().server == Server::Frozen)
            freezeServerAt(socket);
        // The optional lets the scoped server be built here, once the per-test socket path is
        // known; it then lives as long as the fixture.
        server_.emplace("unix:" + QFile::encodeName(socket));
    }

    // Writes a header and four data bytes for the player to open; if the file cannot be opened it
    // returns an empty path, which is then passed to play as it is.
    QString writeWave() const
    {
        const QString path = dir_.filePath(QStringLiteral("temp.wav"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        const char header[] =
            "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\xC0\x5D\0\0\xC0\x5D\0\0\x01\0\x08\0data\x04\0\0\0";
        // Subtracting one drops the literal's closing null. The embedded zero bytes still count,
        // which a strlen-based length would cut short.
        file.write(header, sizeof header - 1);
        file.write("\x80\xC0\xFF\x80", 4);
        return path;
    }

    QTemporaryDir dir_;
    std::optional<ScopedPulseServer> server_;
};

TEST_P(WithoutAWorkingServer, TheMidiOutputFailsQuicklyAndStaysSilent)
{
    auto options = FluidSynthMidiOut::defaultOptions();
    // Only the sound server's driver: ALSA may reach a real device on a desktop.
    options.drivers = {QStringLiteral("pulseaudio")};
    options.serverLimit = kServerLimit;
    FluidSynthMidiOut midi(options);

    // A failed open must leave the output ready to try again, and the second attempt must fail
    // just as fast and for the same reason.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(testing::Message() << GetParam().what << ", attempt " << attempt);
        const auto start = Clock::now();
        EXPECT_EQ(midi.open(), std::unexpected(GetParam().midiFailure));
        // Only open is timed; kSlack covers loading the soundfont and starting threads on a slow
        // machine.
        EXPECT_LT(Clock::now() - start, kServerLimit + kSlack);
        EXPECT_NE(midi.lastError().toStdString().find(GetParam().midiReason), std::string::npos)
            << midi.lastError().toStdString();
        EXPECT_TRUE(midi.soundfont().isEmpty());
        // A closed output drops what it is sent.
        midi.shortMessage(test::noteOnMessage(72));
        // Close follows every failed open and must be harmless before the next attempt.
        midi.close();
    }
}

TEST_P(WithoutAWorkingServer, TheWavePlayerFailsQuicklyAndSaysWhy)
{
    // The designated initializer sets only serverLimit; every other option keeps its default.
    PulseWavePlayer player({.serverLimit = kServerLimit});
    const QString wave = writeWave();
    const auto start = Clock::now();
    const auto played = player.play(wave, {});
    EXPECT_LT(Clock::now() - start, kServerLimit + kSlack);
    // An assertion rather than an expectation, because reading error() from an expected that holds
    // a value is undefined.
    ASSERT_FALSE(played.has_value()) << GetParam().what;
    EXPECT_NE(played.error().reason.toStdString().find(GetParam().waveReason), std::string::npos)
        << played.error().reason.toStdString();
    EXPECT_EQ(played.error().fault, GetParam().waveFault);
}

INSTANTIATE_TEST_SUITE_P(Servers, WithoutAWorkingServer, testing::ValuesIn(kServerCases));

TEST(WavePlayerFile, IsCheckedBeforeAnyServerIsAsked)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The socket is never created, so a file check that reached the server would come back with a
    // fault. The nullopt faults below show the file was judged first.
    ScopedPulseServer absent("unix:" + QFile::encodeName(dir.filePath(QStringLiteral("absent.sock"))));
    const QString stereo = dir.filePath(QStringLiteral("stereo.wav"));
    QFile file(stereo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const char header[] =
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\xC0\x5D\0\0\x80\xBB\0\0\x02\0\x08\0data\x04\0\0\0";
    file.write(header, sizeof header - 1);
    file.write("\x80\x80\x80\x80", 4);
    file.close();
    const QString missing = dir.filePath(QStringLiteral("missing.wav"));

    PulseWavePlayer player;
    // Not the server's doing: no fault of it.
    const auto unplayable = player.play(stereo, {});
    EXPECT_EQ(unplayable.error().reason.toStdString(),
              (stereo + QStringLiteral(" cannot be played: it has 2 channels, not one")).toStdString());
    EXPECT_EQ(unplayable.error().fault, std::nullopt);
    const auto unreadable = player.play(missing, {});
    EXPECT_EQ(unreadable.error().reason.toStdString(),
              (missing + QStringLiteral(" cannot be read: No such file or directory")).toStdString());
    EXPECT_EQ(unreadable.error().fault, std::nullopt);
}

struct SoundfontCase {
    const char* what;
    QStringList tried;
    QString chosen; //!< empty when none loads
};

void PrintTo(const SoundfontCase& c, std::ostream* os) { *os << c.what; }

class SoundfontChoice : public testing::TestWithParam<SoundfontCase> {};

TEST_P(SoundfontChoice, TheFirstThatLoadsIsUsed)
{
    // create tries the paths in list order and keeps the first soundfont that loads.
    const auto synth = SequencedSynth::create(GetParam().tried);
    if (GetParam().chosen.isEmpty()) {
        ASSERT_FALSE(synth.has_value()) << GetParam().what;
        // Only the prefix is checked, since the rest of the message lists the paths that were
        // tried.
        EXPECT_TRUE(synth.error().startsWith(QStringLiteral("no soundfont could be loaded (tried ")))
            << synth.error().toStdString();
    } else {
        ASSERT_TRUE(synth.has_value()) << GetParam().what << ": " << synth.error().toStdString();
        EXPECT_EQ((*synth)->soundfont().toStdString(), GetParam().chosen.toStdString()) << GetParam().what;
    }
}

const QString kSmallFont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
// A path in the source tree that is not a soundfont.
const QString kNotAFont = QStringLiteral(TUNEWRIGHT_SOURCE_DIR "/tools/pulse-test-server");
const QString kMissing = QStringLiteral("/nonexistent/font.sf2");

// The first case holds only if defaultSoundfonts() lists kSmallFont first and that file is
// installed.
INSTANTIATE_TEST_SUITE_P(
    Lists, SoundfontChoice,
    testing::Values(SoundfontCase{"the small GM font first", defaultSoundfonts(), kSmallFont},
                    SoundfontCase{"a missing font gives way", {kMissing, kSmallFont}, kSmallFont},
                    SoundfontCase{"a file that is no font gives way", {kNotAFont, kSmallFont}, kSmallFont},
                    SoundfontCase{"none loads", {kMissing, kNotAFont}, {}}));

TEST(SoundfontChoice, NoneLoadingIsTheSynthesizersFailureNotTheServers)
{
    auto options = FluidSynthMidiOut::defaultOptions();
    options.soundfonts = {kMissing, kNotAFont};
    FluidSynthMidiOut midi(options);
    // Even with no server address set by this test, the failure is reported as the synthesizer's,
    // not as one of the server failures.
    EXPECT_EQ(midi.open(), std::unexpected(OutputFailure::Synthesizer));
}

} // namespace
} // namespace tw
