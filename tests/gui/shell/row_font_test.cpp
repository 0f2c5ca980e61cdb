// The score list's columns line up only if the font draws every double-byte
// character exactly twice as wide as an ASCII character.

#include "codecs/score/row_text.h"
#include "gui/art/fonts.h"
#include "support/printers.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace tw::gui {
namespace {

//! Every character the row texts can hold.
QString rowCharacters()
{
    // The blank and the digits are the ASCII part, which the row numbers and padding use.
    QString all = QStringLiteral(" 0123456789");
    for (int i = 0; i < int(OctaveMarks.size()); ++i)
        all += lookup(OctaveMarks, i);
    for (int i = 0; i < int(PitchNames.size()); ++i)
        all += lookup(PitchNames, i);
    for (int i = 0; i < int(NoteLengthNames.size()); ++i)
        all += lookup(NoteLengthNames, i) + lookup(RestNames, i);
    return all;
}

TEST(RowFont, IsIpaGothicAtTwelvePixels)
{
    const QFontInfo info(art::rowFont());
    EXPECT_EQ(info.family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(info.pixelSize(), 12);
}

TEST(RowFont, DoubleByteCharactersAreTwoColumnsAndAsciiOne)
{
    const QFontMetrics metrics(art::rowFont());
    // The width of '0' is the unit of one column; every check below is in multiples of it.
    const int column = metrics.horizontalAdvance(QLatin1Char('0'));
    ASSERT_GT(column, 0);
    for (const QChar c : rowCharacters()) {
        // Characters below 0x80 are ASCII and take one column; every other character in a row is
        // double-byte and takes two.
        const int columns = c.unicode() < 0x80 ? 1 : 2;
        EXPECT_EQ(metrics.horizontalAdvance(c), columns * column) << QString(c).toStdString();
    }
}

// The headings above the list stand on these columns.
TEST(RowFont, NoteFieldsAndRowEndsFallInTheirColumns)
{
    const QFontMetrics metrics(art::rowFont());
    const int column = metrics.horizontalAdvance(QLatin1Char('0'));
    // The list covers every key with every length as key times ten plus length, then every rest
    // code from kRestBase.
    std::vector<RowCode> codes;
    for (int key = kFirstKey; key <= kLastKey; ++key)
        for (int length = 0; length < kLengthCount; ++length)
            codes.push_back(RowCode(key * 10 + length));
    for (int rest = 0; rest < kRestCount; ++rest)
        codes.push_back(RowCode(kRestBase + rest));
    for (const RowCode code : codes) {
        const RowFields fields = fieldsForCode(code);
        // Row number 500 stands for the width of any row number, since every row must end in the
        // same column.
        QString row = composeRowText(500, fields);
        row.chop(2); // the CR LF is not drawn
        EXPECT_EQ(metrics.horizontalAdvance(row), kRowTextEnd * column) << row.toStdString();
        // Rest rows have no pitch field, so only their end column is checked.
        if (isRestCode(code))
            continue;
        // Dividing the prefix's pixel width by the column width turns a character offset into a
        // column; for example 48 pixels at 6 per column is column 8.
        const auto columnOf = [&](qsizetype at) { return metrics.horizontalAdvance(row.left(at)) / column; };
        const qsizetype pitch = row.indexOf(fields.pitch);
        EXPECT_EQ(columnOf(pitch), kPitchColumn) << row.toStdString();
        EXPECT_EQ(columnOf(pitch + fields.pitch.size()), kPitchEnd) << row.toStdString();
        EXPECT_EQ(columnOf(row.indexOf(fields.length)), kLengthColumn) << row.toStdString();
    }
}

} // namespace
} // namespace tw::gui
