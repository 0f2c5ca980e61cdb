#include "codecs/files/utf8.h"

#include <QStringDecoder>
#include <algorithm>
#include <utility>

namespace tw::utf8 {
namespace {

constexpr int kLongestCharacter = 4;

bool isAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }
bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

//! How many bytes the character that `lead` starts claims to have.
int claimedLength(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
}

//! The length of the start of `bytes` that ends with a whole character: a lead byte among the
//! last three whose continuation bytes have not all come yet starts what waits for the next
//! piece. Anything malformed counts as whole, for the check to find.
qsizetype wholeCharacters(QByteArrayView bytes)
{
    const qsizetype last = std::max<qsizetype>(0, bytes.size() - (kLongestCharacter - 1));
    for (qsizetype at = bytes.size() - 1; at >= last; --at) {
        if (isContinuation(bytes[at]))
            continue;
        if (!isAscii(bytes[at]) && bytes.size() - at < claimedLength(bytes[at]))
            return at;
        break;
    }
    return bytes.size();
}

} // namespace

QString Decoder::decode(QByteArrayView piece)
{
    if (!valid_)
        return {};
    QByteArray joined;
    if (!pending_.isEmpty()) {
        joined = std::exchange(pending_, {});
        joined.append(piece);
        piece = joined;
    }
    const qsizetype whole = wholeCharacters(piece);
    pending_ = piece.sliced(whole).toByteArray();
    const QByteArrayView complete = piece.first(whole);
    if (!complete.isValidUtf8()) {
        valid_ = false;
        pending_.clear();
        return {};
    }
    beyondAscii_ = beyondAscii_ || !std::ranges::all_of(complete, isAscii);
    // QString::fromUtf8 would drop a mark at the start of every piece, not only of the stream.
    QStringDecoder toText(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = toText(complete);
    if (atStart_ && !text.isEmpty()) {
        atStart_ = false;
        if (text.front() == QChar::ByteOrderMark)
            text.remove(0, 1);
    }
    return text;
}

QString Decoder::finish()
{
    if (!std::exchange(pending_, {}).isEmpty())
        valid_ = false;
    return {};
}

} // namespace tw::utf8
