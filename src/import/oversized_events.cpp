#include "import/oversized_events.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace tw {
namespace {

constexpr qsizetype kChunkHeaderBytes = 8;
constexpr qsizetype kHeaderBytes = 6;
// Any length past this is no event of a file that fits in memory.
constexpr std::uint64_t kHugeLength = std::uint64_t(1) << 40;

// A long event, from its length field to its end, to be replaced by its first kMaxEventBytes.
struct Cut {
    qsizetype from;
    qsizetype dataFrom;
    qsizetype to;
    qsizetype trackLengthAt; // the length field of the event's track
};

std::int64_t bigEndian32(const QByteArray& bytes, qsizetype at)
{
    std::int64_t value = 0;
    for (qsizetype i = at; i < at + 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// Walks a file's tracks as portSMF's reader does: each track reads its claimed length of events,
// an event's data may run past it, and a byte no event begins with stops the walk.
class TrackWalker {
public:
    explicit TrackWalker(const QByteArray& bytes) : bytes_(bytes) {}

    std::expected<std::vector<Cut>, ImportFailure> cuts()
    {
        if (!bytes_.startsWith("MThd") || !skipHeader())
            return cuts_;
        // The parser reads as many tracks as the header announces and nothing after them.
        const int tracks = int(bigEndian32(bytes_, 8) & 0xFFFF); // after the format
        for (int track = 1; track <= tracks; ++track) {
            if (at_ + kChunkHeaderBytes > bytes_.size() || bytes_.mid(at_, 4) != "MTrk")
                break;
            const qsizetype lengthAt = at_ + 4;
            const std::int64_t length = bigEndian32(bytes_, lengthAt);
            at_ += kChunkHeaderBytes;
            const qsizetype trackEnd = at_ + length;
            if (auto failure = walkEvents(track, lengthAt, trackEnd))
                return std::unexpected(*failure);
            if (stopped_)
                break;
        }
        return cuts_;
    }

private:
    // The header's six bytes are read whatever length it claims, and a longer one is passed over.
    bool skipHeader()
    {
        if (bytes_.size() < kChunkHeaderBytes + kHeaderBytes)
            return false;
        at_ = kChunkHeaderBytes + std::max<qsizetype>(kHeaderBytes, bigEndian32(bytes_, 4));
        return at_ <= bytes_.size();
    }
    std::optional<int> next()
    {
        if (at_ >= bytes_.size())
            return std::nullopt;
        return static_cast<unsigned char>(bytes_[at_++]);
    }
    std::optional<std::uint64_t> variableLength()
    {
        std::uint64_t value = 0;
        for (;;) {
            const auto byte = next();
            if (!byte)
                return std::nullopt;
            value = std::min(value << 7 | std::uint64_t(*byte & 0x7F), kHugeLength);
            if (!(*byte & 0x80))
                return value;
        }
    }

    // Nothing when the track was walked or the walk stopped; a failure for a long event that
    // does not end inside its track.
    std::optional<ImportFailure> walkEvents(int track, qsizetype lengthAt, qsizetype trackEnd)
    {
        int status = 0;
        while (at_ < trackEnd) {
            if (!variableLength())
                return stop();
            const auto first = next();
            if (!first)
                return stop();
            if (*first & 0x80)
                status = *first;
            else if (status == 0 || status >= 0xF0)
                return stop();
            if (status < 0xF0) {
                // A channel message: one data byte for program and channel pressure, else two,
                // the first of them the running byte where the status was left out.
                const bool oneByte = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0;
                at_ += (oneByte ? 1 : 2) - (*first & 0x80 ? 0 : 1);
                continue;
            }
            if (status == 0xFF && !next())
                return stop();
            if (status != 0xFF && status != 0xF0 && status != 0xF7)
                return stop();
            const qsizetype lengthFrom = at_;
            const auto length = variableLength();
            if (!length)
                return stop();
            const qsizetype dataFrom = at_;
            if (*length <= std::uint64_t(kMaxEventBytes)) {
                at_ += qsizetype(*length);
                continue;
            }
            if (trackEnd > bytes_.size())
                return ImportFailure{
                    ImportProblem::MidiCutShort,
                    QStringLiteral("the file ends inside track ") + QString::number(track)
                        + QStringLiteral(", which claims more bytes than the file has left")};
            // The track may end inside the length field itself, before the data begins.
            if (at_ > trackEnd || *length > std::uint64_t(trackEnd - at_))
                return ImportFailure{ImportProblem::MidiDamaged,
                                     QStringLiteral("an event of ") + QString::number(*length)
                                         + QStringLiteral(" bytes runs past the end of track ")
                                         + QString::number(track)};
            at_ += qsizetype(*length);
            cuts_.push_back({lengthFrom, dataFrom, at_, lengthAt});
        }
        return std::nullopt;
    }
    std::optional<ImportFailure> stop()
    {
        stopped_ = true;
        return std::nullopt;
    }

    const QByteArray& bytes_;
    qsizetype at_ = 0;
    bool stopped_ = false;
    std::vector<Cut> cuts_;
};

QByteArray variableLengthBytes(std::uint32_t value)
{
    QByteArray out(1, char(value & 0x7F));
    while (value >>= 7)
        out.prepend(char(0x80 | (value & 0x7F)));
    return out;
}

} // namespace

std::expected<QByteArray, ImportFailure> withOversizedEventsCut(const QByteArray& bytes)
{
    const auto cuts = TrackWalker(bytes).cuts();
    if (!cuts)
        return std::unexpected(cuts.error());
    if (cuts->empty())
        return bytes;
    const QByteArray keptLength = variableLengthBytes(kMaxEventBytes);
    struct TrackLength {
        qsizetype from; // in the file
        qsizetype at;   // in the new bytes
        std::int64_t value;
    };
    std::vector<TrackLength> lengths;
    QByteArray out;
    out.reserve(bytes.size());
    qsizetype copied = 0;
    qsizetype shrunk = 0;
    for (const Cut& cut : *cuts) {
        out.append(bytes.constData() + copied, cut.from - copied);
        out.append(keptLength);
        out.append(bytes.constData() + cut.dataFrom, kMaxEventBytes);
        copied = cut.to;
        // The track's length field lies before its first cut: only earlier tracks moved it.
        if (lengths.empty() || lengths.back().from != cut.trackLengthAt)
            lengths.push_back(
                {cut.trackLengthAt, cut.trackLengthAt - shrunk, bigEndian32(bytes, cut.trackLengthAt)});
        const qsizetype shrink = (cut.to - cut.from) - (keptLength.size() + kMaxEventBytes);
        lengths.back().value -= shrink;
        shrunk += shrink;
    }
    out.append(bytes.constData() + copied, bytes.size() - copied);
    for (const TrackLength& length : lengths)
        for (int i = 0; i < 4; ++i)
            out[length.at + i] = char(length.value >> (8 * (3 - i)) & 0xFF);
    return out;
}

} // namespace tw
