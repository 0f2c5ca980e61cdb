/*
 * Turns score row codes into the 8-bit words of a send, each a pitch code shifted above a length
 * code, and turns a tempo's item data into its code text and its frame word. EncodeMelody walks
 * the rows and calls EncodeRow, which asks rowWord for each word. rowWord refuses any code that
 * fails isValidRowCode or whose length index lies outside its table.
 */
#include "codecs/transfer/transfer_code.h"

#include <algorithm>

namespace tw {
QString bitText(unsigned code, int width)
{
    QString text;
    // Bits are taken highest first, so code 5 at width 3 gives "101" and at width 5 gives "00101".
    for (int position = 0; position < width; ++position)
        text += sentBit(code, width, position) ? u'1' : u'0';
    return text;
}

bool isValidRowCode(RowCode code)
{
    const int key = keyOf(code);
    return (key >= kFirstKey && key <= kLastKey) || key == kNoKey;
}

std::expected<RowWord, InvalidData> rowWord(RowCode code)
{
    if (!isValidRowCode(code))
        return std::unexpected(InvalidData{code});
    const int key = keyOf(code);
    const int length = lengthOf(code);
    const bool rest = key == kNoKey;
    // Rests and notes have length tables of different sizes, so the index is bounded by the table
    // of its own kind.
    const std::size_t lengthSlots = rest ? RestLengthCodes.size() : std::size_t(kLengthCount);
    // Codes that pass the key test are positive, so the units digit is never negative.
    if (std::size_t(length) >= lengthSlots)
        return std::unexpected(InvalidData{code});

    const unsigned pitch = rest ? RestPitchCode : PitchCodes[std::size_t(key)];
    const unsigned lengthCode = rest ? RestLengthCodes[std::size_t(length)]
                                     : LengthCodes[std::size_t(length)];
    // For a rest with length index 2 this gives 00001 then 101, the word 00001101.
    return RowWord(pitch << kLengthCodeBits | lengthCode);
}

std::expected<void, InvalidData> EncodeRow(RowCode code, int sendRow, SendBitTable& bits)
{
    const auto word = rowWord(code);
    if (!word)
        return std::unexpected(word.error());
    if (bits.size() <= std::size_t(sendRow))
        bits.resize(std::size_t(sendRow) + 1);
    bits[std::size_t(sendRow)] = *word;
    return {};
}

std::expected<SendTable, InvalidData> EncodeMelody(std::span<const RowCode> rows)
{
    SendTable table;
    // Only the first 127 score rows are looked at, empty ones included, so empty rows among them
    // leave fewer than 127 words. Rows beyond them are never tested for validity.
    for (const RowCode code : rows.first(std::min(rows.size(), std::size_t(kMaxSendRows)))) {
        if (code == kEmptyRow)
            continue;
        // Rows go in one after another, so the table grows by exactly one word each time and has
        // no holes.
        if (const auto encoded = EncodeRow(code, table.SendRowCount, table.SendBits); !encoded)
            return std::unexpected(encoded.error());
        ++table.SendRowCount;
    }
    return table;
}

QString TempoCode(int tempoItemData) { return QString::number(tempoItemData).rightJustified(3, u'0'); }

std::uint8_t tempoFrameWord(int tempoItemData)
{
    // The first three digits of the tempo code, each a bit: 1 where the digit is 1.
    int scale = 100;
    // Grows the scale until the quotient is the leading digit. For 11 the scale stays 100, so the
    // digits read are 0, 1 and 1, matching TempoCode's "011".
    while (tempoItemData / scale >= 10)
        scale *= 10;
    // The five leading 1 bits end up above the three digit bits: 11 gives 11111011 and 100 gives
    // 11111100.
    unsigned word = 0b11111;
    for (int i = 0; i < kLengthCodeBits; ++i, scale /= 10)
        word = word << 1 | (tempoItemData / scale % 10 == 1 ? 1U : 0U);
    return std::uint8_t(word);
}

} // namespace tw
