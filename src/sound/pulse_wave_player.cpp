/*
 * Plays a WAV file, read whole by readPlayableWave, on a mono unsigned 8-bit playback stream, and
 * reports progress as the time the server says it played. play connects with a target length that
 * covers the whole signal, up to kMostQueued. Playback::write fills whatever room the server
 * offers, and once every byte is written it starts a drain. play's loop waits in progressInterval
 * steps for the drain's answer or a broken stream, asks for fresh timing, and extends its patience
 * each time the played position moves on. The connection lock is held throughout, except around
 * calls to progress.
 */
#include "sound/pulse_wave_player.h"

#include "codecs/transfer/playable_wave.h"
#include "sound/pulse_connection.h"

#include <pulse/stream.h>

#include <QFile>
#include <algorithm>
#include <memory>

namespace tw {
namespace {

using Clock = PulseConnection::Clock;
using std::chrono::milliseconds;

// The server keeps no more than this queued for one stream; a transfer of 127
// rows is some 80 kB.
constexpr std::uint32_t kMostQueued = 4u << 20;

struct StreamDeleter {
    void operator()(pa_stream* stream) const { pa_stream_unref(stream); }
};

//! One playback: the samples, how many are written, and the answers of the server.
struct Playback {
    PulseConnection& connection;
    QByteArray samples;
    std::unique_ptr<pa_stream, StreamDeleter> stream;
    // Bytes already handed to the server, which are also samples here since the format has one
    // byte per sample.
    qsizetype written = 0;
    bool draining = false;
    // Empty until the drain answers; false means the server reported that the drain failed.
    std::optional<bool> drained;
    // Keeps timing requests from overlapping; the request's callback clears it.
    bool timingAsked = false;

    ~Playback()
    {
        if (!stream)
            return;
        const PulseConnection::Lock lock(connection);
        // The callbacks are cleared under the lock before disconnecting, because they point at
        // this Playback.
        pa_stream_set_state_callback(stream.get(), nullptr, nullptr);
        pa_stream_set_write_callback(stream.get(), nullptr, nullptr);
        pa_stream_disconnect(stream.get());
        stream.reset();
    }

    void write(std::size_t room)
    {
        // For example, with 80000 samples, 65536 already written and 40000 bytes of room, it
        // writes 14464 bytes.
        const auto n = std::min<qsizetype>(qsizetype(room), samples.size() - written);
        if (n > 0
            && pa_stream_write(stream.get(), samples.constData() + written, std::size_t(n), nullptr, 0,
                               PA_SEEK_RELATIVE)
                == 0)
            written += n;
        // The draining flag makes sure the drain starts only once. Releasing the operation does
        // not cancel it, so its callback still comes.
        if (written == samples.size() && !draining) {
            draining = true;
            pa_operation* drain = pa_stream_drain(
                stream.get(),
                [](pa_stream*, int success, void* self) {
                    auto& playback = *static_cast<Playback*>(self);
                    playback.drained = success != 0;
                    playback.connection.wake();
                },
                this);
            if (drain)
                pa_operation_unref(drain);
        }
        // Wakes play's loop so it re-checks drained and the stream state.
        connection.wake();
    }

    // Counts a failed or terminated stream; a stream still being created counts as good.
    bool broken() const { return !PA_STREAM_IS_GOOD(pa_stream_get_state(stream.get())); }

    //! What the server said it played when last asked.
    milliseconds heard() const
    {
        pa_usec_t usec = 0;
        // Fails before any timing is known, and zero then means no progress.
        if (pa_stream_get_time(stream.get(), &usec) < 0)
            return milliseconds::zero();
        return std::chrono::duration_cast<milliseconds>(std::chrono::microseconds(usec));
    }

    void askTiming()
    {
        timingAsked = true;
        pa_operation* asking = pa_stream_update_timing_info(
            stream.get(),
            [](pa_stream*, int, void* self) {
                auto& playback = *static_cast<Playback*>(self);
                playback.timingAsked = false;
                playback.connection.wake();
            },
            this);
        if (asking)
            pa_operation_unref(asking);
        else
            timingAsked = false;
    }
};

} // namespace

PulseWavePlayer::PulseWavePlayer() : PulseWavePlayer(Options{}) {}

PulseWavePlayer::PulseWavePlayer(Options options) : options_(options) {}

std::expected<void, PlayFailure> PulseWavePlayer::play(const QString& path, const ProgressReport& progress)
{
    const auto failed = [](const QString& reason, std::optional<ServerFault> fault = std::nullopt) {
        return std::unexpected(PlayFailure{reason, fault});
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
    auto wave = readPlayableWave(file);
    if (!wave)
        return failed(QStringLiteral("%1 cannot be played: %2").arg(path, wave.error()));
    // The count is widened before multiplying by 1000. For example, 88200 samples at 44100 Hz give
    // 2000 ms.
    const milliseconds length(qint64(wave->samples.size()) * 1000 / wave->sampleRate);

    auto connection = PulseConnection::open(options_.serverLimit);
    if (!connection)
        return failed(connection.error().reason, connection.error().fault);
    PulseConnection& server = **connection;

    const pa_sample_spec format{PA_SAMPLE_U8, wave->sampleRate, 1};
    Playback playback{server, std::move(wave->samples), nullptr};
    // The queue is the whole signal, up to kMostQueued, so the first writes can queue all of it.
    const auto queued = std::min(std::uint32_t(playback.samples.size()), kMostQueued);
    pa_buffer_attr buffer;
    buffer.maxlength = queued;
    buffer.tlength = queued;
    // -1 leaves prebuffering, request size and fragment size to the server.
    buffer.prebuf = std::uint32_t(-1);
    buffer.minreq = std::uint32_t(-1);
    buffer.fragsize = std::uint32_t(-1);

    // Declared after playback, so the lock is released before ~Playback takes it again on every
    // return.
    PulseConnection::Lock lock(server);
    playback.stream.reset(pa_stream_new(server.context(), "Chimebox transfer", &format, nullptr));
    if (!playback.stream)
        return failed(QStringLiteral("cannot connect to the sound server: %1").arg(server.lastError()),
                      ServerFault::Unreachable);
    pa_stream_set_state_callback(
        playback.stream.get(),
        [](pa_stream*, void* self) { static_cast<Playback*>(self)->connection.wake(); }, &playback);
    pa_stream_set_write_callback(
        playback.stream.get(),
        [](pa_stream*, std::size_t room, void* self) { static_cast<Playback*>(self)->write(room); },
        &playback);
    // A null device plays on the server's default sink.
    if (pa_stream_connect_playback(playback.stream.get(), nullptr, &buffer, PA_STREAM_NOFLAGS, nullptr,
                                   nullptr)
        < 0)
        return failed(QStringLiteral("cannot connect to the sound server: %1").arg(server.lastError()),
                      ServerFault::Unreachable);

    // The server has until then to start playing, and each time it played on, as long again.
    auto patience = Clock::now() + options_.serverLimit;
    // The furthest position the server has reported so far.
    milliseconds heard{0};
    while (!playback.drained) {
        // Wakes on the drain's answer, a broken stream, or the sooner of the patience deadline and
        // the next progress tick.
        server.waitUntil([&] { return playback.drained || playback.broken(); },
                         std::min(patience, Clock::now() + options_.progressInterval));
        if (playback.broken())
            return failed(
                QStringLiteral("the sound server broke off while playing: %1").arg(server.lastError()));
        if (playback.drained)
            break;
        if (pa_stream_get_state(playback.stream.get()) == PA_STREAM_READY) {
            // Clamped to the range from 0 to length, so a late timing value cannot report more
            // than the whole.
            const milliseconds now = std::clamp(playback.heard(), milliseconds::zero(), length);
            if (now > heard) {
                heard = now;
                // Patience grows only when playing moved on. With serverLimit at 2000 ms, a
                // position stuck at 1200 ms for two seconds ends with NotAnswering.
                patience = Clock::now() + options_.serverLimit;
            }
            if (!playback.timingAsked)
                playback.askTiming();
        }
        if (Clock::now() >= patience)
            return failed(QStringLiteral("the sound server stopped answering while playing"),
                          ServerFault::NotAnswering);
        if (progress) {
            // Unlocked so the loop's callbacks keep running while the progress handler runs.
            pa_threaded_mainloop_unlock(server.loop());
            progress({heard, length});
            pa_threaded_mainloop_lock(server.loop());
        }
    }
    // The loop ends only once drained holds a value, so this tests whether the drain succeeded.
    if (!*playback.drained)
        return failed(
            QStringLiteral("the sound server broke off before the end: %1").arg(server.lastError()));
    if (progress) {
        pa_threaded_mainloop_unlock(server.loop());
        // Reports the full length at the end, since the last timing update may lag behind the
        // drain.
        progress({length, length});
        pa_threaded_mainloop_lock(server.loop());
    }
    return {};
}

} // namespace tw
