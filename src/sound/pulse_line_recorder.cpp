/*
 * Records what the sound server plays or hears into a mono float buffer at kRate, and marks each
 * delivery that came more than kNoticedGap after the one before as a stall. start opens a
 * connection, creates and connects a record stream under the connection lock, waits for the stream
 * to leave the creating state and then for the first samples, and only then keeps the Capture in
 * capture_. The read callback appends to that Capture from the server loop. stop waits the margin,
 * moves the samples and stalls out only while the stream is still ready, and then destroys the
 * Capture.
 */
#include "sound/pulse_line_recorder.h"

#include "sound/pulse_connection.h"

#include <pulse/stream.h>

#include <thread>

namespace tw {
namespace {

using Clock = PulseConnection::Clock;
using namespace std::chrono_literals;

// The server hands the recording over in pieces this long; a gap of several is a stall.
constexpr auto kPiece = 20ms;
// A delivery that arrives more than 80 ms after the previous one counts as a stall.
constexpr auto kNoticedGap = 4 * kPiece;

// Mono native-endian 32-bit float; take relies on this when it divides the byte count by
// sizeof(float).
constexpr pa_sample_spec kFormat{PA_SAMPLE_FLOAT32NE, PulseLineRecorder::kRate, 1};

// Releases the stream through libpulse's reference count instead of delete.
struct StreamDeleter {
    void operator()(pa_stream* stream) const { pa_stream_unref(stream); }
};

} // namespace

struct PulseLineRecorder::Capture {
    std::unique_ptr<PulseConnection> connection;
    std::unique_ptr<pa_stream, StreamDeleter> stream;
    std::vector<float> samples;
    std::vector<ServerStall> stalls;
    // Empty until the first delivery, so the first delivery is never counted as a stall.
    std::optional<Clock::time_point> lastArrival;

    ~Capture()
    {
        // There is no stream when start failed before creating it, and then there are no callbacks
        // to clear.
        if (!stream)
            return;
        const PulseConnection::Lock lock(*connection);
        // The callbacks are cleared under the lock before disconnecting, so the loop cannot call
        // take on a Capture that is being destroyed.
        pa_stream_set_read_callback(stream.get(), nullptr, nullptr);
        pa_stream_set_state_callback(stream.get(), nullptr, nullptr);
        pa_stream_disconnect(stream.get());
        stream.reset();
    }

    void take(pa_stream* from)
    {
        const std::size_t before = samples.size();
        const void* data = nullptr;
        std::size_t bytes = 0;
        // Takes every fragment now readable, and stops when nothing is readable, the peek fails or
        // it yields zero bytes.
        while (pa_stream_readable_size(from) > 0 && pa_stream_peek(from, &data, &bytes) == 0 && bytes > 0) {
            const std::size_t count = bytes / sizeof(float);
            // A hole in the stream is silence the server did not send.
            if (data)
                samples.insert(samples.end(), static_cast<const float*>(data),
                               static_cast<const float*>(data) + count);
            else
                samples.resize(samples.size() + count, 0.0f);
            // Each peeked fragment must be dropped before the next one can be peeked.
            pa_stream_drop(from);
        }
        const auto now = Clock::now();
        // The stall is placed at the sample index before this delivery. For example, with 9600
        // samples held and 130 ms since the last arrival, it records {9600, 130 ms}.
        if (lastArrival && now - *lastArrival > kNoticedGap)
            stalls.push_back(
                {double(before), std::chrono::duration_cast<std::chrono::milliseconds>(now - *lastArrival)});
        lastArrival = now;
        // Lets the waits in start re-check whether samples are still empty.
        connection->wake();
    }
};

PulseLineRecorder::PulseLineRecorder() : PulseLineRecorder(Options{}) {}

PulseLineRecorder::PulseLineRecorder(Options options) : options_(options) {}

PulseLineRecorder::~PulseLineRecorder() = default;

std::expected<void, std::optional<ServerFault>> PulseLineRecorder::start(const ListenSource& source)
{
    // A missing fault means nothing was recorded without the server being to blame.
    const auto notRecorded = [](std::optional<ServerFault> fault = std::nullopt) {
        return std::unexpected(fault);
    };
    // Drops any earlier capture first, so its stream is disconnected even when this start fails.
    capture_.reset();
    if (source.kind == ListenSource::Kind::Off)
        return notRecorded();
    auto connection = PulseConnection::open(options_.serverLimit);
    if (!connection)
        return notRecorded(connection.error().fault);
    auto capture = std::make_unique<Capture>();
    capture->connection = std::move(*connection);
    {
        const PulseConnection::Lock lock(*capture->connection);
        capture->stream.reset(
            pa_stream_new(capture->connection->context(), "Chimebox transfer check", &kFormat, nullptr));
        if (!capture->stream)
            return notRecorded();
        pa_stream* stream = capture->stream.get();
        // The callbacks get the raw Capture pointer, which stays valid because the Capture lives
        // on the heap and only its owning pointer moves.
        pa_stream_set_state_callback(
            stream, [](pa_stream*, void* self) { static_cast<Capture*>(self)->connection->wake(); },
            capture.get());
        pa_stream_set_read_callback(
            stream, [](pa_stream* s, std::size_t, void* self) { static_cast<Capture*>(self)->take(s); },
            capture.get());
        pa_buffer_attr buffer{};
        // -1 leaves the largest buffer to the server, and fragsize asks for one piece per
        // delivery, so gaps are measured in pieces.
        buffer.maxlength = std::uint32_t(-1);
        buffer.fragsize = bytesOf(kPiece, kFormat);
        // Only an Input source uses its own name. Any other kind that is not Off records the
        // monitor of the default output.
        const QByteArray name = source.kind == ListenSource::Kind::Input
            ? source.name.toUtf8()
            : QByteArrayLiteral("@DEFAULT_MONITOR@");
        if (pa_stream_connect_record(stream, name.constData(), &buffer, PA_STREAM_ADJUST_LATENCY) < 0)
            return notRecorded();
        const auto deadline = Clock::now() + options_.serverLimit;
        // A false result means the deadline passed while the stream was still being created.
        if (!capture->connection->waitUntil([&] { return pa_stream_get_state(stream) != PA_STREAM_CREATING; },
                                            deadline))
            return notRecorded(ServerFault::NotAnswering);
        // A source the server does not have (an input unplugged) is no fault of the server's.
        if (pa_stream_get_state(stream) != PA_STREAM_READY)
            return notRecorded();
        // The first sound before the send plays brings an idle source back to real time
        // (an idle null sink runs seconds ahead of the clock). A source that gives none
        // in that time is recorded all the same: what it gives later is its verdict.
        capture->connection->waitUntil([&] { return !capture->samples.empty(); },
                                       Clock::now() + options_.serverLimit);
    }
    // The capture is kept only on success. Every earlier return destroys it through ~Capture.
    capture_ = std::move(capture);
    return {};
}

std::optional<LineRecording> PulseLineRecorder::stop()
{
    if (!capture_)
        return std::nullopt;
    // Sleeps without the lock, so the read callback keeps appending during the margin.
    std::this_thread::sleep_for(options_.margin);
    std::optional<LineRecording> recording;
    {
        const PulseConnection::Lock lock(*capture_->connection);
        // A stream that failed or ended while recording gives no recording.
        if (pa_stream_get_state(capture_->stream.get()) == PA_STREAM_READY)
            recording = LineRecording{{double(kRate), std::move(capture_->samples)},
                                      std::move(capture_->stalls)};
    }
    capture_.reset();
    return recording;
}

} // namespace tw
