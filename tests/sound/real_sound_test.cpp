// Sound through a real sound server, as users have it: a private PulseAudio
// server with a null sink, recorded from the sink's monitor. Where PulseAudio
// cannot start, these tests are skipped.

#include "sound/fluid_log.h"
#include "sound/fluidsynth_midi_out.h"
#include "sound/pulse_wave_player.h"
#include "support/private_pulse.h"
#include "support/sound_analysis.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <optional>
#include <thread>

namespace tw::test {
namespace {

using namespace std::chrono_literals;

class RealSound : public testing::Test {
protected:
    void SetUp() override
    {
        server_.emplace();
        if (!server_->whyNotRunning().isEmpty())
            TW_CANNOT_HEAR("no private PulseAudio server: " + server_->whyNotRunning().toStdString());
        if (!startRecording())
            TW_CANNOT_HEAR("the private server's monitor cannot be recorded (parec)");
    }

    bool startRecording()
    {
        recorder_.emplace();
        return recorder_->start();
    }

    std::optional<PrivatePulseServer> server_;
    std::optional<MonitorRecorder> recorder_; // after the server: it stops recording before the server ends
};

double msBetween(SteadyClock::time_point from, SteadyClock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

constexpr int kOcarina = 79;

struct PlayedNote {
    int note;
    int lengthMs;
};

// Lengths of tempo 180 rows (83 ms a sixteenth) and a few others; rests between
// the notes let each release fade before the next starts.
constexpr PlayedNote kTune[] = {{65, 83}, {72, 166}, {77, 250}, {84, 124}, {89, 332}, {70, 100}};
constexpr auto kRest = 150ms;

//! Plays the tune through a freshly opened MIDI output, paced by the clock as the editor
//! paces it, and tells its notes apart in what was heard; empty when every note sounded, in
//! order, at its pitch. How far each note lies from its time is the benchmark's figure: a
//! busy machine moves it by as much as the sound server stalls.
std::string playTune(MonitorRecorder& recorder)
{
    FluidSynthMidiOut midi;
    if (!midi.open())
        return "the MIDI output did not open: " + midi.lastError().toStdString();
    auto next = SteadyClock::now();
    midi.shortMessage(programMessage(kOcarina));
    next += 300ms;
    for (const PlayedNote& n : kTune) {
        std::this_thread::sleep_until(next);
        midi.shortMessage(noteOnMessage(n.note));
        std::this_thread::sleep_until(next += std::chrono::milliseconds(n.lengthMs));
        midi.shortMessage(noteOffMessage(n.note));
        next += kRest;
    }
    std::this_thread::sleep_for(500ms);
    midi.close();
    const auto recording = recorder.stop();

    // By pitch, not by the silences between the notes: where the server runs dry, a note
    // comes in pieces.
    const auto lowest = std::ranges::min(kTune, {}, &PlayedNote::note).note;
    const auto runs = findPitchRuns(recording, midiNoteHz(lowest - 3));
    QStringList heard, played;
    for (const PitchRun& run : runs)
        heard += QString::number(run.note);
    for (const PlayedNote& n : kTune)
        played += QString::number(n.note);
    if (heard != played)
        return "the notes heard, in order, were " + heard.join(u' ').toStdString();
    QString faults;
    for (const PitchRun& run : runs)
        if (std::abs(run.hz / midiNoteHz(run.note) - 1) > 0.01)
            faults += QString::asprintf("note %d sounded at %.1f Hz, not %.1f Hz; ", run.note, run.hz,
                                        midiNoteHz(run.note));
    return faults.toStdString();
}

TEST_F(RealSound, AMelodyThroughTheMidiOutputSoundsEveryNoteInOrderAtItsPitch)
{
    EXPECT_EQ(playTune(*recorder_), "");
}

// The start-up tone's keys, each a MIDI note 60 above its number.
constexpr int kFirstKey = 5;
constexpr int kLastKey = 29;
constexpr int keyNote(int key) { return key + 60; }

struct ScalePlay {
    std::string faults; //!< empty when every key was heard, in order, at its pitch
    int dropouts = 0;   //!< how often the sound ran dry while it played
};

//! Plays every key of the start-up tone through a freshly opened MIDI output and tells the
//! keys apart in what was heard.
ScalePlay playEveryKey(MonitorRecorder& recorder)
{
    constexpr int kBeep = 67;
    constexpr auto kNote = 150ms;
    // Long enough for a release and its reverb to fade well below the next note.
    constexpr auto kGap = 200ms;
    FluidSynthMidiOut midi;
    if (!midi.open())
        return {"the MIDI output did not open: " + midi.lastError().toStdString()};
    midi.shortMessage(programMessage(kBeep));
    std::this_thread::sleep_for(300ms);
    auto next = SteadyClock::now();
    for (int key = kFirstKey; key <= kLastKey; ++key) {
        std::this_thread::sleep_until(next);
        midi.shortMessage(noteOnMessage(keyNote(key)));
        std::this_thread::sleep_until(next += kNote);
        midi.shortMessage(noteOffMessage(keyNote(key)));
        next += kGap;
    }
    std::this_thread::sleep_for(300ms);
    midi.close();
    const auto recording = recorder.stop();

    // Each key is told from the one before by its pitch, not looked for where its message was
    // sent: when the sound server runs dry it plays the rest of the sound later, so over the
    // nine seconds of the scale the recording and the clock part by more than a note. A key
    // that stays silent leaves only the fading pitch of the key before it in its place. The
    // gliding start of the tone's notes lies within three semitones below the lowest key.
    ScalePlay play{{}, dropoutsIn(recording)};
    const auto runs = findPitchRuns(recording, midiNoteHz(keyNote(kFirstKey) - 3));
    QStringList heard;
    for (const PitchRun& run : runs)
        heard += QString::number(run.note - 60);
    QStringList keys;
    for (int key = kFirstKey; key <= kLastKey; ++key)
        keys += QString::number(key);
    if (heard != keys) {
        play.faults = "the keys heard, in order, were " + heard.join(u' ').toStdString();
        return play;
    }
    for (const PitchRun& run : runs) {
        if (std::abs(run.hz / midiNoteHz(run.note) - 1) > 0.01)
            play.faults += QString::asprintf("key %d sounded at %.1f Hz, not %.1f Hz; ", run.note - 60,
                                             run.hz, midiNoteHz(run.note))
                               .toStdString();
    }
    return play;
}

TEST_F(RealSound, EveryKeyOfTheStartUpToneSoundsThroughTheMidiOutput)
{
    // Where other programs keep the machine busy, the sound server can run dry hundreds of
    // times in the scale, every few milliseconds, and a key chopped that finely may not be
    // told apart; the scale must come out right in one of a few plays. A fault of the output
    // itself shows in every play, in those that ran dry seldom too, so only a machine where
    // every play ran dry more often than there are keys skips the verdict.
    constexpr int kChoppedDropouts = kLastKey - kFirstKey + 1;
    std::string faults;
    bool everyPlayChopped = true;
    for (int play = 1; play <= 3; ++play) {
        if (play > 1) {
            ASSERT_TRUE(startRecording());
        }
        const ScalePlay result = playEveryKey(*recorder_);
        if (result.faults.empty())
            return;
        faults += "\nplay " + std::to_string(play) + " (the sound ran dry " + std::to_string(result.dropouts)
            + " times): " + result.faults;
        everyPlayChopped = everyPlayChopped && result.dropouts > kChoppedDropouts;
    }
    if (everyPlayChopped)
        GTEST_SKIP() << "the machine was too busy to keep the sound going in any play" << faults;
    ADD_FAILURE() << "the keys never came out right:" << faults;
}

//! What `pactl list what` says of the private server; empty when pactl cannot run.
QString pactlList(const QString& what)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), what});
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
        return {};
    return QString::fromUtf8(pactl.readAllStandardOutput());
}

TEST_F(RealSound, TheMelodyStreamIsNamedAfterTheApplicationInTheMixer)
{
    FluidSynthMidiOut midi;
    ASSERT_TRUE(midi.open()) << midi.lastError().toStdString();
    const QString streams = pactlList(QStringLiteral("sink-inputs"));
    if (streams.isEmpty())
        GTEST_SKIP() << "pactl cannot list the private server's streams";
    for (const char* property :
         {"application.name = \"Tunewright\"", "application.icon_name = \"org.tunewright.Tunewright\""})
        EXPECT_TRUE(streams.contains(QLatin1String(property))) << property << " is missing from\n"
                                                               << streams.toStdString();
}

TEST_F(RealSound, AServerThatGoesAwayWhilePlayingIsOnlyLogged)
{
    FluidSynthMidiOut midi;
    ASSERT_TRUE(midi.open()) << midi.lastError().toStdString();
    const auto logMark = fluidlog::mark();
    midi.shortMessage(noteOnMessage(72));
    std::this_thread::sleep_for(200ms);

    recorder_->stop();
    server_->stop();
    for (int key = 5; key <= 29; ++key) {
        midi.shortMessage(noteOffMessage(key + 59));
        midi.shortMessage(noteOnMessage(key + 60));
        std::this_thread::sleep_for(10ms);
    }
    const auto closing = SteadyClock::now();
    midi.close();
    EXPECT_LT(SteadyClock::now() - closing, 2500ms);
    const QStringList logged = fluidlog::errorsSince(logMark);
    ASSERT_FALSE(logged.isEmpty());
    EXPECT_TRUE(logged.join(u' ').contains(QStringLiteral("PulseAudio"))) << logged.join(u' ').toStdString();
}

// The transfer signal's base cycle at 24000 samples a second: 2 kHz.
constexpr unsigned char kCycle[] = {192, 255, 255, 255, 255, 192, 64, 0, 0, 0, 0, 64};
constexpr int kWaveRate = 24000;

//! `bursts` bursts of `burstMs` after `leadMs` of silence, `gapMs` apart; the file ends with the last burst.
QString writeBursts(const QTemporaryDir& dir, int leadMs, int bursts, int burstMs, int gapMs)
{
    QByteArray samples(leadMs * kWaveRate / 1000, char(128));
    for (int b = 0; b < bursts; ++b) {
        if (b > 0)
            samples += QByteArray(gapMs * kWaveRate / 1000, char(128));
        for (int i = 0; i < burstMs * kWaveRate / 1000; ++i)
            samples += char(kCycle[i % std::size(kCycle)]);
    }
    auto le32 = [](quint32 v) {
        const char bytes[] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        return QByteArray(bytes, 4);
    };
    const QByteArray format("\x01\0\x01\0", 4);
    QByteArray file = "RIFF" + le32(36 + samples.size()) + "WAVEfmt " + le32(16) + format + le32(kWaveRate)
        + le32(kWaveRate) + QByteArray("\x01\0\x08\0", 4) + "data" + le32(samples.size()) + samples;
    const QString path = dir.filePath(QStringLiteral("temp.wav"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        return {};
    return path;
}

TEST_F(RealSound, TheWavePlayerReturnsWhenTheLastBurstHasBeenHeard)
{
    constexpr int kLeadMs = 200, kBursts = 3, kBurstMs = 100, kGapMs = 100;
    QTemporaryDir dir;
    const QString wave = writeBursts(dir, kLeadMs, kBursts, kBurstMs, kGapMs);
    ASSERT_FALSE(wave.isEmpty());

    PulseWavePlayer player;
    const auto started = SteadyClock::now();
    const auto played = player.play(wave, {});
    const auto returned = SteadyClock::now();
    ASSERT_TRUE(played.has_value()) << played.error().reason.toStdString();
    std::this_thread::sleep_for(200ms); // the last piece of the recording comes through
    const auto recording = recorder_->stop();

    EXPECT_EQ(findNotes(recording, 0.1f * peakOf(recording)).size(), std::size_t(kBursts));
    // The sink plays no faster than its clock, which keeps to the monotonic one within far
    // less than a per cent: a play that returned sooner than the whole file lasts (a player
    // that returned once it had handed the file over) did not wait for the end to be heard.
    // How soon after the end it returns is the benchmark's figure.
    constexpr double kFileMs = kLeadMs + kBursts * kBurstMs + (kBursts - 1) * kGapMs;
    EXPECT_GE(msBetween(started, returned), 0.99 * kFileMs);
}

TEST_F(RealSound, TheWavePlayerReportsAServerThatGoesAwayWhilePlaying)
{
    QTemporaryDir dir;
    const QString wave = writeBursts(dir, 0, 6, 400, 100);
    ASSERT_FALSE(wave.isEmpty());

    PulseWavePlayer player;
    auto playing = std::async(std::launch::async, [&] { return player.play(wave, {}); });
    std::this_thread::sleep_for(500ms);
    recorder_->stop();
    server_->stop();
    const auto gone = SteadyClock::now();
    const auto played = playing.get();
    EXPECT_LT(SteadyClock::now() - gone, 1000ms) << "it waited for a sound that could not be heard";
    ASSERT_FALSE(played.has_value());
    EXPECT_TRUE(played.error().reason.startsWith(QStringLiteral("the sound server broke off")))
        << played.error().reason.toStdString();
}

} // namespace
} // namespace tw::test
