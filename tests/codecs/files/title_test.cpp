/*
 * Checks the title helpers. cutTitleToLimit drops characters from the end until the title is no
 * wider than 64, counting a full-width character as 2 and an ASCII character or one code page 932
 * lacks as 1. titleTooWide says whether that cut changes the title. dropLastCharacter removes one
 * whole character, a surrogate pair included. MakeFileName replaces thirteen ASCII signs with "-".
 */
#include "codecs/files/title.h"

#include "support/printers.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Repeats a piece to build long titles without spelling them out.
QString repeat(QStringView piece, int times) { return piece.toString().repeated(times); }

struct Cut {
    const char* name;
    QString title;
    QString kept;
};

class CutTitleToLimit : public ::testing::TestWithParam<Cut> {};

TEST_P(CutTitleToLimit, DropsTheLastCharacterWhileTheTitleIsWiderThan64)
{
    EXPECT_EQ(cutTitleToLimit(GetParam().title), GetParam().kept);
    // A title counts as too wide exactly when the cut changed it, so the two functions must agree
    // on every case.
    EXPECT_EQ(titleTooWide(GetParam().title), GetParam().kept != GetParam().title);
}

// 63 ASCII characters plus one full-width character make 65, so the whole full-width character
// goes and 63 remain. 63 ASCII characters, an emoji and "b" also make 65, so only the "b" goes. A
// million full-width characters still end at 32.
INSTANTIATE_TEST_SUITE_P(
    Titles, CutTitleToLimit,
    ::testing::Values(Cut{"ThirtyTwoFullWidth", repeat(u"曲", 32), repeat(u"曲", 32)},
                      Cut{"ThirtyThreeFullWidth", repeat(u"曲", 33), repeat(u"曲", 32)},
                      Cut{"ThirtySevenFullWidth", repeat(u"あ", 37), repeat(u"あ", 32)},
                      Cut{"SixtyFourAscii", repeat(u"a", 64), repeat(u"a", 64)},
                      Cut{"SixtyFiveAscii", repeat(u"a", 65), repeat(u"a", 64)},
                      Cut{"ThirtyOneFullWidthAndTwoAscii", repeat(u"曲", 31) + QStringLiteral("ab"),
                          repeat(u"曲", 31) + QStringLiteral("ab")},
                      Cut{"FullWidthPastTheLimitByOne", repeat(u"a", 63) + u'曲', repeat(u"a", 63)},
                      // An emoji counts 1, as any character code page 932 lacks, and goes as one character.
                      Cut{"EmojiAtTheEnd", repeat(u"曲", 32) + QString::fromUtf16(u"\U0001F600"),
                          repeat(u"曲", 32)},
                      Cut{"EmojiInside", repeat(u"a", 63) + QString::fromUtf16(u"\U0001F600") + u'b',
                          repeat(u"a", 63) + QString::fromUtf16(u"\U0001F600")},
                      Cut{"Empty", QString(), QString()},
                      Cut{"Huge", repeat(u"曲", 1'000'000), repeat(u"曲", 32)}),
    test::caseName);

TEST(DropLastCharacter, RemovesAWholeCharacter)
{
    EXPECT_EQ(dropLastCharacter(u"ab"), QStringLiteral("a"));
    EXPECT_EQ(dropLastCharacter(QString::fromUtf16(u"a\U0001F600")), QStringLiteral("a"));
    // An empty string stays empty.
    EXPECT_EQ(dropLastCharacter(u""), QString());
}

struct FileName {
    const char16_t* title;
    const char16_t* name;
};

class MakeFileNameTest : public ::testing::TestWithParam<FileName> {};

TEST_P(MakeFileNameTest, ReplacesTheThirteenAsciiSigns)
{
    EXPECT_EQ(MakeFileName(QString::fromUtf16(GetParam().title)), QString::fromUtf16(GetParam().name));
}

// The thirteen signs are backslash, slash, colon, semicolon, asterisk, double quote, less than,
// greater than, bar, plus, equals, comma and period. The question mark, underscore, hyphen and
// blanks pass through.
INSTANTIATE_TEST_SUITE_P(
    Titles, MakeFileNameTest,
    ::testing::Values(FileName{u"Song: A/B.mid", u"Song- A-B-mid"},
                      FileName{u"\\/:;*\"<>|+=,.", u"-------------"}, FileName{u"春の小川", u"春の小川"},
                      // Full-width look-alikes and the yen sign stay: only the ASCII signs are replaced.
                      FileName{u"＼／：；＊＂＜＞｜＋＝，．¥", u"＼／：；＊＂＜＞｜＋＝，．¥"},
                      FileName{u" a?b_c-d ", u" a?b_c-d "}, FileName{u"", u""}));

} // namespace
} // namespace tw
