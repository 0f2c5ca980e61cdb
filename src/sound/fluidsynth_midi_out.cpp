#include "sound/fluidsynth_midi_out.h"

#include "sound/alsa_log.h"
#include "sound/bounded_call.h"
#include "sound/fluid_log.h"
#include "sound/lead_estimator.h"
#include "sound/sequenced_synth.h"
#include "codecs/midi/short_message.h"
#include "tunewright/version.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <expected>
#include <optional>

#include <sched.h>

namespace tw {
namespace {

using Clock = std::chrono::steady_clock;

// Frames a period, for each stream. FluidSynth's PulseAudio driver asks the
// server to hold one period, and renders the next as soon as it has written
// one, so a stream's sound runs one to two periods ahead of the ear, and the
// audio thread may wake up to a period late before the server runs dry. The
// keys': 512 frames (11 ms; the default 64 underruns on ordinary machines), so
// that a key sounds within 20 ms. The melody's: 4096 frames (85 ms), more than
// an ordinary thread waits for a core that a build keeps busy. The schedule
// makes the period size irrelevant to the rhythm.
constexpr std::array<int, FluidSynthMidiOut::StreamCount> kPeriodFrames{512, 4096};
// The periods of the device's buffer, where FluidSynth drives an ALSA device itself.
constexpr int kPeriods = 2;

// The real-time priority the audio threads ask for: RealtimeKit's usual ceiling, to
// which FluidSynth lowers a request it makes there anyway; where the system grants
// more, a higher one would only put the synthesizers before the sound server's own
// threads, which take their sound.
constexpr int kRealtimePriority = 20;

// Room between the newest sound rendered and the time a message is scheduled
// at: the half block a message may be taken up early, and a period rendered a
// little further ahead than the estimate.
constexpr double kMarginMs = 2.0;

double msSince(Clock::time_point origin, Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t - origin).count();
}

} // namespace

// The synthesizer, its driver, and how far the rendered sound runs ahead of
// the monotonic clock, estimated by the audio thread after each period.
struct FluidSynthMidiOut::Live {
    explicit Live(int periodFrames) : lead(1000.0 * periodFrames / SequencedSynth::kSampleRate) {}

    std::unique_ptr<SequencedSynth> synth;
    Clock::time_point origin = Clock::now();
    std::atomic<double> leadMs{std::nan("")};
    //! While a melody plays on the stream, its lead as the melody began: under the output's
    //! lock. The estimate drops after a period asked for late, whether or not the server ran
    //! dry; the melody's notes keep to one lead, so a late period moves none of them.
    double heldLeadMs = std::nan("");
    std::atomic<int> dropouts{0};
    //! When the audio thread last rendered a period, on the monotonic clock.
    std::atomic<Clock::rep> lastRendered{Clock::now().time_since_epoch().count()};
    //! The audio thread's scheduling policy, as it found it at its latest period.
    std::atomic<int> policy{SCHED_OTHER};
    // Audio thread only.
    double renderedMs = 0;
    LeadEstimator lead;
    FluidAudioDriver driver; // last: stops the audio thread before the rest goes

    static int render(void* data, int frames, int, float*[], int outputs, float* out[])
    {
        auto* live = static_cast<Live*>(data);
        if (outputs < 2)
            return FLUID_FAILED;
        live->synth->render({out[0], std::size_t(frames)}, {out[1], std::size_t(frames)});
        live->renderedMs += frames * 1000.0 / SequencedSynth::kSampleRate;
        live->lead.periodRendered(live->renderedMs, msSince(live->origin, Clock::now()));
        if (const std::optional<double> lead = live->lead.lead())
            live->leadMs.store(*lead, std::memory_order_relaxed);
        live->dropouts.store(live->lead.dropouts(), std::memory_order_relaxed);
        live->lastRendered.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
        live->policy.store(sched_getscheduler(0), std::memory_order_relaxed);
        return FLUID_OK;
    }
};

namespace {

//! FluidSynth's pulseaudio driver names its client "FluidSynth" and offers no
//! setting for it. The sound server's client library lets PULSE_PROP_OVERRIDE_
//! variables replace what a program names its client (FluidSynth sets its
//! media role the same way), and the mixer shows each stream under its
//! client's name and icon. The stream's own title, "FluidSynth output", stays:
//! only a driver of our own could change it, and FluidSynth's driver is the one
//! the schedule's timing was measured with. The transfer signal's client has
//! these names already, so the variables change nothing for it but the icon.
void nameTheStreamAfterTheApplication()
{
    qputenv("PULSE_PROP_OVERRIDE_application.name", "Tunewright");
    qputenv("PULSE_PROP_OVERRIDE_application.icon_name", kAppId);
}

std::expected<std::unique_ptr<FluidSynthMidiOut::Live>, QString>
startDriver(std::unique_ptr<SequencedSynth> synth, int periodFrames, const QStringList& drivers)
{
    auto live = std::make_unique<FluidSynthMidiOut::Live>(periodFrames);
    live->synth = std::move(synth);
    fluid_settings_t* settings = live->synth->settings();
    fluid_settings_setint(settings, "audio.period-size", periodFrames);
    fluid_settings_setint(settings, "audio.periods", kPeriods);
    fluid_settings_setint(settings, "audio.realtime-prio", kRealtimePriority);

    const std::uint64_t logMark = fluidlog::mark();
    alsalog::route();
    for (const QString& driver : drivers) {
        fluid_settings_setstr(settings, "audio.driver", driver.toUtf8().constData());
        live->driver.reset(new_fluid_audio_driver2(settings, &FluidSynthMidiOut::Live::render, live.get()));
        if (live->driver)
            return live;
    }
    QString reason =
        QStringLiteral("no audio output could be started (tried %1)").arg(drivers.join(QStringLiteral(", ")));
    const QStringList logged = fluidlog::errorsSince(logMark);
    if (!logged.isEmpty())
        reason += QStringLiteral(": ") + logged.join(QStringLiteral("; "));
    return std::unexpected(reason);
}

//! Both streams' drivers, or why one of them did not start.
std::expected<FluidSynthMidiOut::Streams, QString>
startDrivers(std::array<std::unique_ptr<SequencedSynth>, FluidSynthMidiOut::StreamCount> synths,
             const QStringList& drivers)
{
    FluidSynthMidiOut::Streams streams;
    for (std::size_t stream = 0; stream < streams.size(); ++stream) {
        auto live = startDriver(std::move(synths[stream]), kPeriodFrames[stream], drivers);
        if (!live)
            return std::unexpected(live.error());
        streams[stream] = std::move(*live);
    }
    return streams;
}

//! Schedules a message on a stream: the time it was sent plus the stream's lead, no less
//! than a melody's held lead.
void schedule(FluidSynthMidiOut::Live& live, std::uint32_t message)
{
    const double sentMs = msSince(live.origin, Clock::now());
    const double leadMs = std::fmax(live.leadMs.load(std::memory_order_relaxed), live.heldLeadMs);
    // Before the sound server plays there is no rhythm to keep yet; a time the
    // synthesizer has passed already plays at once.
    const double atMs = std::isnan(leadMs) ? 0.0 : std::max(0.0, sentMs + leadMs + kMarginMs);
    live.synth->scheduleAt(message, atMs);
}

} // namespace

FluidSynthMidiOut::Options FluidSynthMidiOut::defaultOptions()
{
    Options options;
    options.soundfonts = defaultSoundfonts();
    return options;
}

FluidSynthMidiOut::FluidSynthMidiOut() : FluidSynthMidiOut(defaultOptions()) {}

FluidSynthMidiOut::FluidSynthMidiOut(Options options) : options_(std::move(options))
{
    // Here rather than in open, which may run on a thread of its own while the
    // window starts: the environment is set before any thread reads it.
    nameTheStreamAfterTheApplication();
}

FluidSynthMidiOut::~FluidSynthMidiOut() { close(); }

struct FluidSynthMidiOut::Started {
    Streams streams; //!< none when starting failed
    OutputFailure failure = OutputFailure::Synthesizer;
    QString error;
    std::chrono::microseconds soundfontLoadTime{0};
};

FluidSynthMidiOut::Started FluidSynthMidiOut::start()
{
    Started started;
    const auto loadStart = Clock::now();
    std::array<std::unique_ptr<SequencedSynth>, StreamCount> synths;
    for (std::unique_ptr<SequencedSynth>& synth : synths) {
        auto created = SequencedSynth::create(options_.soundfonts);
        if (!created) {
            started.error = created.error();
            return started;
        }
        synth = std::move(*created);
    }
    started.soundfontLoadTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now()
                                                                                      - loadStart);
    // Only the sound server can keep the drivers from starting in time.
    auto driver = callWithin(options_.serverLimit,
                             [synths = std::move(synths), drivers = options_.drivers]() mutable {
                                 return startDrivers(std::move(synths), drivers);
                             });
    if (!driver) {
        started.failure = OutputFailure::ServerNotAnswering;
        started.error =
            QStringLiteral("the sound server did not answer within %1 ms").arg(options_.serverLimit.count());
        return started;
    }
    if (!*driver) {
        started.failure = OutputFailure::ServerUnreachable;
        started.error = driver->error();
        return started;
    }
    started.streams = std::move(**driver);
    return started;
}

std::expected<void, OutputFailure> FluidSynthMidiOut::open()
{
    close();
    Started started = start();
    soundfontLoadTime_ = started.soundfontLoadTime;
    lastError_ = started.error;
    const std::lock_guard lock(mutex_);
    wanted_ = true;
    if (!started.streams[Keys])
        return std::unexpected(started.failure);
    streams_ = std::move(started.streams);
    return {};
}

std::expected<void, OutputFailure> FluidSynthMidiOut::reopen()
{
    {
        const std::lock_guard lock(mutex_);
        if (!wanted_)
            return {};
    }
    Started started = start();
    if (!started.streams[Keys])
        return std::unexpected(started.failure);
    Streams replaced;
    {
        const std::lock_guard lock(mutex_);
        // Closed meanwhile: the new ones go instead.
        if (wanted_) {
            replaced = std::exchange(streams_, std::move(started.streams));
            for (const std::unique_ptr<Live>& live : streams_)
                for (const std::optional<std::uint32_t>& program : programs_)
                    if (program)
                        live->synth->scheduleAt(*program, 0.0);
        } else {
            replaced = std::move(started.streams);
        }
    }
    retire(std::move(replaced));
    return {};
}

void FluidSynthMidiOut::shortMessage(std::uint32_t message)
{
    const std::lock_guard lock(mutex_);
    const ShortMessage::Kind kind = decodeShortMessage(message).kind;
    if (kind == ShortMessage::Kind::ProgramChange)
        programs_[message & 0x0F] = message;
    if (!streams_[Keys])
        return;
    // A note-on sounds on the stream of the moment. Both streams keep the same programs,
    // and a note-off goes to both: a note struck just before a melody starts or ends
    // still ends where it sounds, and ending a note that does not sound does nothing.
    if (kind == ShortMessage::Kind::NoteOn)
        schedule(*streams_[melodyPlaying_ ? Melody : Keys], message);
    else
        for (const std::unique_ptr<Live>& live : streams_)
            schedule(*live, message);
}

void FluidSynthMidiOut::setMelodyPlaying(bool playing)
{
    const std::lock_guard lock(mutex_);
    melodyPlaying_ = playing;
    if (Live* melody = streams_[Melody].get())
        melody->heldLeadMs = playing ? melody->leadMs.load(std::memory_order_relaxed) : std::nan("");
}

void FluidSynthMidiOut::close()
{
    Streams closing;
    {
        const std::lock_guard lock(mutex_);
        wanted_ = false;
        closing = std::move(streams_);
    }
    retire(std::move(closing));
}

void FluidSynthMidiOut::retire(Streams streams) const
{
    if (!streams[Keys])
        return;
    // Stopping a driver waits for its audio thread, which a frozen server can
    // hold in a write forever: both stop within one bound.
    callWithin(options_.serverLimit, [streams = std::move(streams)]() mutable {
        for (std::unique_ptr<Live>& live : streams)
            live.reset();
        return true;
    });
}

bool FluidSynthMidiOut::renders(std::chrono::milliseconds within) const
{
    const std::lock_guard lock(mutex_);
    if (!streams_[Keys])
        return false;
    const Clock::time_point last{
        Clock::duration(streams_[Keys]->lastRendered.load(std::memory_order_relaxed))};
    return Clock::now() - last < within;
}

bool FluidSynthMidiOut::realtime() const
{
    const std::lock_guard lock(mutex_);
    if (!streams_[Keys])
        return false;
    return std::ranges::all_of(streams_, [](const std::unique_ptr<Live>& live) {
        // RealtimeKit grants its priority with SCHED_RESET_ON_FORK, which the policy carries.
        const int policy = live->policy.load(std::memory_order_relaxed) & ~SCHED_RESET_ON_FORK;
        return policy == SCHED_FIFO || policy == SCHED_RR;
    });
}

int FluidSynthMidiOut::dropouts() const
{
    const std::lock_guard lock(mutex_);
    int dropouts = 0;
    for (const std::unique_ptr<Live>& live : streams_)
        if (live)
            dropouts += live->dropouts.load(std::memory_order_relaxed);
    return dropouts;
}

QString FluidSynthMidiOut::soundfont() const
{
    const std::lock_guard lock(mutex_);
    return streams_[Keys] ? streams_[Keys]->synth->soundfont() : QString();
}

} // namespace tw
