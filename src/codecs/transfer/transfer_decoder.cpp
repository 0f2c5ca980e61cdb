/*
 * Decodes the message of a recording from the bursts the burst finder hears: a preamble of sync
 * markers, row frames each led by a row marker, an end frame and a tempo frame. MessageReader
 * keeps the bursts and an index to the next unread one. read calls skipPreamble, then readRowFrame
 * until the end frame, then readTempoFrame, so that each step consumes bursts from where the
 * previous one stopped. A burst's symbol is judged only by its rounded cycle count. A failure
 * carries the row codes decoded before it, and row words and tempo words are checked against the
 * same tables and functions that the encoder uses.
 */
#include "codecs/transfer/transfer_decoder.h"

#include "codecs/transfer/burst_finder.h"
#include "codecs/transfer/symbols.h"
#include "codecs/transfer/transfer_code.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tw {
namespace {

// The chip's tolerance is not known; a speed error of a few percent must pass,
// another tone must not.
constexpr double kCarrierTolerance = 0.1;

bool is(const Burst& burst, Symbol symbol) { return burst.cycles == cyclesOf(symbol); }

bool isBit(const Burst& burst) { return is(burst, Symbol::One) || is(burst, Symbol::Zero); }

//! The bits heard, in sending order, as one code: the first bit heard is the highest.
unsigned codeOf(const std::vector<bool>& bits)
{
    // Each bit shifts the earlier ones up, so the bits 1, 0, 1 give 0b101, which is 5.
    unsigned code = 0;
    for (const bool bit : bits)
        code = code << 1 | (bit ? 1U : 0U);
    return code;
}

//! The index of `code` among the slots `first` on of a table of codes; -1 when none holds it.
template <std::size_t N>
int indexOfCode(const std::array<std::uint8_t, N>& codes, unsigned code, std::size_t first = 0)
{
    // Returns the first slot that matches, searching upward from `first`.
    for (std::size_t i = first; i < N; ++i)
        if (codes[i] == code)
            return int(i);
    return -1;
}

std::unexpected<DecodeFailure> failure(DecodeProblem problem, const QString& reason)
{
    return std::unexpected(DecodeFailure{problem, reason});
}

// Seven 1 bits. No row frame can pass for it: a row frame has eight bits, and
// no pitch code is 11111.
bool isEndFrame(const std::vector<bool>& bits)
{
    // The bit count is checked before any value, so eight or more 1 bits are read as a row frame
    // rather than an end frame.
    return bits.size() == std::size_t(kEndFrameBits) && std::ranges::all_of(bits, std::identity());
}

std::expected<RowCode, DecodeFailure> rowCodeOf(unsigned word, int frame)
{
    // The upper five bits are the pitch code and the lower three are the length code, as rowWord
    // packs them.
    const unsigned pitch = word >> kLengthCodeBits;
    const unsigned length = word & ((1U << kLengthCodeBits) - 1);
    const bool rest = pitch == RestPitchCode;
    // Keys below the keyboard have no pitch code of their own.
    const int key = rest ? kNoKey : indexOfCode(PitchCodes, pitch, std::size_t(kFirstKey));
    // A pitch code the table skips, such as 01001, lands here.
    if (key < 0)
        return failure(DecodeProblem::UnknownPitchCode,
                       QStringLiteral("row frame %1 carries the unknown pitch code %2")
                           .arg(frame)
                           .arg(bitText(pitch, kPitchCodeBits)));
    const int index = rest ? indexOfCode(RestLengthCodes, length) : indexOfCode(LengthCodes, length);
    // A rest is only looked up among the rest length codes, so a rest carrying 110, which only a
    // note length has, is refused.
    if (index < 0)
        return failure(DecodeProblem::UnknownLengthCode,
                       QStringLiteral("row frame %1 carries the length code %2, which no %3 has")
                           .arg(frame)
                           .arg(bitText(length, kLengthCodeBits),
                                rest ? QStringLiteral("rest") : QStringLiteral("note")));
    // The length is given as its index in the table, so decoding a word that rowWord produced
    // returns the row code it came from.
    return noteCode(key, index);
}

// Reads the symbols in the order of the message: preamble, row frames, end frame, tempo frame.
class MessageReader {
public:
    MessageReader(BurstTrain train, double sampleRate)
        : bursts_(std::move(train.bursts)),
          carrierHz_(sampleRate / train.carrierPeriod)
    {
    }

    std::expected<DecodedTransfer, DecodeFailure> read()
    {
        if (!skipPreamble())
            return failure(DecodeProblem::NoPreamble,
                           bursts_.empty()
                               ? QStringLiteral("no preamble: the recording holds no tone bursts")
                               : QStringLiteral("no preamble: no three sync markers in a row among "
                                                "%1 tone bursts")
                                     .arg(bursts_.size()));
        // Checked once the preamble is found, so that noise is told to have no preamble.
        if (std::abs(carrierHz_ / kCarrierHz - 1) > kCarrierTolerance)
            return failure(
                DecodeProblem::WrongCarrier,
                QStringLiteral("the tone bursts are at %1 Hz, not 2000 Hz").arg(std::lround(carrierHz_)));

        DecodedTransfer message;
        for (;;) {
            auto frame = readRowFrame(int(message.rows.size()));
            if (!frame) {
                // The rows decoded so far travel with the failure; the failing frame itself adds
                // no row.
                frame.error().rowsRead = std::move(message.rows);
                return std::unexpected(std::move(frame.error()));
            }
            if (!*frame)
                break; // the end frame
            message.rows.push_back(**frame);
        }
        auto tempo = readTempoFrame();
        if (!tempo) {
            tempo.error().rowsRead = std::move(message.rows);
            return std::unexpected(std::move(tempo.error()));
        }
        message.tempoItemData = *tempo;
        return message;
    }

private:
    bool atEnd() const { return next_ >= bursts_.size(); }

    // Moves past the first run of sync markers long enough to be the preamble.
    bool skipPreamble()
    {
        int run = 0;
        // A run of more than three syncs is skipped whole. On success next_ stands at the first
        // burst after the run. With Sync, Sync, One, Sync, Sync, Sync, RowMarker the run is reset
        // at One and next_ stops at the RowMarker.
        for (; !atEnd(); ++next_) {
            if (is(bursts_[next_], Symbol::Sync))
                ++run;
            else if (run >= kPreambleSyncs)
                return true;
            else
                run = 0;
        }
        // A preamble at the very end of the bursts counts too; readRowFrame then reports that the
        // signal ends.
        return run >= kPreambleSyncs;
    }

    std::vector<bool> readBits()
    {
        std::vector<bool> bits;
        // Stops at the first burst that is not 1 or 2 cycles long and leaves it unread, so the
        // next frame's marker is still available.
        for (; !atEnd() && isBit(bursts_[next_]); ++next_)
            bits.push_back(is(bursts_[next_], Symbol::One));
        return bits;
    }

    // The row code of the frame after `framesRead` row frames; nothing for the end frame.
    std::expected<std::optional<RowCode>, DecodeFailure> readRowFrame(int framesRead)
    {
        const QString previous = framesRead == 0 ? QStringLiteral("the preamble")
                                                 : QStringLiteral("row frame %1").arg(framesRead);
        if (atEnd())
            return failure(DecodeProblem::NoTempoFrame,
                           QStringLiteral("the signal ends after %1, before the end frame").arg(previous));
        // The marker is consumed before it is judged, so next_ moves on even when the frame fails.
        const Burst& marker = bursts_[next_++];
        if (is(marker, Symbol::TempoMarker))
            return failure(
                DecodeProblem::NoEndFrame,
                QStringLiteral("a tempo frame comes after %1, without an end frame").arg(previous));
        if (!is(marker, Symbol::RowMarker))
            return failure(DecodeProblem::UnexpectedSymbol,
                           QStringLiteral("a burst of %1 carrier cycles after %2, where a row marker "
                                          "belongs")
                               .arg(marker.cycles)
                               .arg(previous));

        const std::vector<bool> bits = readBits();
        // The end frame is recognised before the bit count is checked, because seven bits would
        // otherwise fail as a row frame.
        if (isEndFrame(bits))
            return std::nullopt;
        // Running out of bursts with too few bits counts as a cut-off signal rather than a
        // malformed frame; nine bits, or seven bits before another marker that are not all 1, give
        // WrongBitCount.
        if (atEnd() && bits.size() < std::size_t(kRowBits))
            return failure(DecodeProblem::NoTempoFrame,
                           QStringLiteral("the signal ends within the frame that follows %1").arg(previous));
        const int frame = framesRead + 1;
        if (bits.size() != std::size_t(kRowBits))
            return failure(DecodeProblem::WrongBitCount,
                           QStringLiteral("row frame %1 has %2 bits instead of %3")
                               .arg(frame)
                               .arg(bits.size())
                               .arg(kRowBits));
        return rowCodeOf(codeOf(bits), frame);
    }

    std::expected<int, DecodeFailure> readTempoFrame()
    {
        if (atEnd())
            return failure(DecodeProblem::NoTempoFrame,
                           QStringLiteral("the signal ends after the end frame, without a tempo frame"));
        const Burst& marker = bursts_[next_++];
        if (!is(marker, Symbol::TempoMarker))
            return failure(DecodeProblem::NoTempoFrame,
                           QStringLiteral("a burst of %1 carrier cycles follows the end frame where "
                                          "the tempo marker belongs")
                               .arg(marker.cycles));
        const std::vector<bool> bits = readBits();
        // As in the row frames, a tempo frame cut short by the end of the bursts is told apart
        // from one with the wrong number of bits.
        if (atEnd() && bits.size() < std::size_t(kTempoBits))
            return failure(DecodeProblem::NoTempoFrame,
                           QStringLiteral("the signal ends within the tempo frame"));
        if (bits.size() != std::size_t(kTempoBits))
            return failure(
                DecodeProblem::WrongBitCount,
                QStringLiteral("the tempo frame has %1 bits instead of %2").arg(bits.size()).arg(kTempoBits));
        const unsigned word = codeOf(bits);
        // Each known tempo is encoded with the writer's own tempoFrameWord, so an item is found
        // only if its frame word matches exactly.
        for (const TempoItem& item : TempoItems)
            if (word == tempoFrameWord(item.itemData))
                return item.itemData;
        return failure(
            DecodeProblem::UnknownTempoCode,
            QStringLiteral("the tempo frame carries the unknown bits %1").arg(bitText(word, kTempoBits)));
    }

    std::vector<Burst> bursts_;
    double carrierHz_;
    std::size_t next_ = 0;
};

} // namespace

std::expected<DecodedTransfer, DecodeFailure> decodeTransfer(const Recording& recording)
{
    // The sample rate lets the carrier period, counted in samples, be turned into hertz.
    return decodeTransfer(findBursts(recording), recording.sampleRate);
}

std::expected<DecodedTransfer, DecodeFailure> decodeTransfer(BurstTrain train, double sampleRate)
{
    return MessageReader(std::move(train), sampleRate).read();
}

QString tempoTextOf(int tempoItemData)
{
    // The first tempo item with this item data supplies the text; an unknown value gives an empty
    // string.
    for (const TempoItem& item : TempoItems)
        if (item.itemData == tempoItemData)
            return text(item.text);
    return {};
}

} // namespace tw
