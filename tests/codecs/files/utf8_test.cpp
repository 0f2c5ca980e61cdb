/*
 * Checks utf8::Decoder. It takes bytes in any pieces, returns text as it goes and returns the rest
 * from finish(); it then says whether the whole stream was valid UTF-8 and whether any of it went
 * beyond ASCII. Each table entry is decoded in pieces of 1, 2 and 1024 bytes, so multi-byte
 * sequences split at different places must give the same text and the same verdict.
 */
#include "codecs/files/utf8.h"

#include "codecs/files/cp932.h"
#include "support/case_name.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

struct Stream {
    const char* name;
    QByteArray bytes;
    bool valid;
    bool beyondAscii;
    const char16_t* text; //!< for a valid stream
};

void PrintTo(const Stream& stream, std::ostream* os) { *os << stream.name; }

//! What the decoder makes of `bytes` handed over in pieces of `pieceSize` bytes.
struct Decoded {
    QString text;
    bool valid;
    bool beyondAscii;
};

// finish() comes after the last piece so that a sequence cut short at the end is judged; valid()
// and beyondAscii() are read only after it.
Decoded decodeInPieces(const QByteArray& bytes, qsizetype pieceSize)
{
    utf8::Decoder decoder;
    QString text;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
        text += decoder.decode(QByteArrayView(bytes).sliced(at, std::min(pieceSize, bytes.size() - at)));
    text += decoder.finish();
    return {text, decoder.valid(), decoder.beyondAscii()};
}

class Utf8Streams : public ::testing::TestWithParam<Stream> {};

// Whole or one byte at a time, a stream decodes the same and is judged the same.
TEST_P(Utf8Streams, AreJudgedWholeOrInPieces)
{
    for (const qsizetype pieceSize : {qsizetype(1), qsizetype(2), qsizetype(1024)}) {
        const Decoded decoded = decodeInPieces(GetParam().bytes, pieceSize);
        EXPECT_EQ(decoded.valid, GetParam().valid) << "pieces of " << pieceSize;
        // Text and beyondAscii are compared only for valid streams; the table's empty text for an
        // invalid stream is never checked.
        if (!decoded.valid)
            continue;
        EXPECT_EQ(decoded.beyondAscii, GetParam().beyondAscii) << "pieces of " << pieceSize;
        EXPECT_EQ(decoded.text, QStringView(GetParam().text).toString()) << "pieces of " << pieceSize;
    }
}

// A byte order mark at the very start is dropped yet still counts as beyond ASCII. One anywhere
// later, even a second one right after it, stays as U+FEFF. Code page 932 bytes, overlong forms,
// surrogates, code points above U+10FFFF, bytes that start no sequence and sequences cut short, at
// the end or before a line end, are all invalid.
INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf8Streams,
    ::testing::Values(Stream{"Empty", "", true, false, u""},
                      Stream{"Ascii", "'tempo=90\r\n", true, false, u"'tempo=90\r\n"},
                      Stream{"Japanese", "\xE6\xAD\x93\xE5\x96\x9C", true, true, u"歓喜"},
                      Stream{"FourByteCharacter", "a\xF0\x9F\x8E\xB5", true, true, u"a\U0001F3B5"},
                      Stream{"ByteOrderMarkDropped", "\xEF\xBB\xBF'title=x", true, true, u"'title=x"},
                      Stream{"ByteOrderMarkKeptInsideTheText", "a\xEF\xBB\xBF", true, true, u"a\uFEFF"},
                      Stream{"SecondByteOrderMarkKept", "\xEF\xBB\xBF\xEF\xBB\xBF", true, true, u"\uFEFF"},
                      Stream{"CodePage932", cp932::encode(QStringLiteral("'title=テスト曲")), false, false,
                             u""},
                      Stream{"HalfWidthKatakanaOfCodePage932", "\xB1\xB2", false, false, u""},
                      Stream{"LoneContinuationByte", "a\x80", false, false, u""},
                      Stream{"OverlongSlash", "\xC0\xAF", false, false, u""},
                      Stream{"OverlongThreeBytes", "\xE0\x80\xAF", false, false, u""},
                      Stream{"Surrogate", "\xED\xA0\x80", false, false, u""},
                      Stream{"AboveTheLastCodePoint", "\xF4\x90\x80\x80", false, false, u""},
                      Stream{"NoLeadByte", "\xF8\x88\x80\x80\x80", false, false, u""},
                      Stream{"CutShortAtTheEnd", "ab\xE6\xAD", false, false, u""},
                      Stream{"CutShortBeforeALineEnd", "\xE6\xAD\r\n", false, false, u""}),
    test::caseName);

} // namespace
} // namespace tw
