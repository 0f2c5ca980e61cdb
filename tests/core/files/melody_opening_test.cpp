// The open step on its own: what reading a melody met, with the closing word kept apart as
// lines left out or the plain confirmation, so a reader of its own can leave the latter out.

#include "file_fixture.h"
#include "core/files/melody_opening.h"
#include "core/message_catalogue.h"

#include "support/case_name.h"

#include <QBuffer>

namespace tw::test {
namespace {

QByteArray manyRows(int count)
{
    QByteArray rows;
    for (int i = 0; i < count; ++i)
        rows += "O4C4\r\n";
    return rows;
}

struct OpeningCase {
    const char* name;
    QByteArray file;
    std::vector<Message> whileReading;
    std::optional<Message> invalidLines;
    std::optional<Message> opened;
    bool titleNeedsReplacing;
};

class MelodyOpening : public testing::TestWithParam<OpeningCase> {};

TEST_P(MelodyOpening, KeepsTheClosingWordApartFromWhatReadingMet)
{
    const OpeningCase& c = GetParam();
    QByteArray bytes = c.file;
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));

    const auto melody = readOpenedMelody(device);

    ASSERT_TRUE(melody.has_value());
    EXPECT_EQ(melody->whileReading, c.whileReading);
    EXPECT_EQ(melody->invalidLines, c.invalidLines);
    EXPECT_EQ(melody->opened, c.opened);
    EXPECT_EQ(melody->titleNeedsReplacing, c.titleNeedsReplacing);
}

const Message kOpened{msg::kFileOpened};
const Message kRowLimit{msg::kReadRowLimit, MessageIcon::Error};

INSTANTIATE_TEST_SUITE_P(
    Cases, MelodyOpening,
    testing::Values(
        OpeningCase{"EveryLineARow",
                    sjis(QStringLiteral("'title=歌\r\n'tempo=90\r\nO4C4\r\n")),
                    {},
                    std::nullopt,
                    kOpened,
                    false},
        OpeningCase{"LinesLeftOut",
                    "O4C4\r\nXYZ\r\nO4D4\r\nnonsense\r\n",
                    {},
                    Message{QStringLiteral("ファイルに不正な行が含まれています。\n\nnonsense")},
                    std::nullopt,
                    false},
        // The row limit ends the reading: neither closing word follows it.
        OpeningCase{
            "PastTheRowLimit", "XYZ\r\n" + manyRows(501), {kRowLimit}, std::nullopt, std::nullopt, false},
        // A byte code page 932 has no character for reads as one the title box turns into "?".
        OpeningCase{"ATitleAFileCannotHold", "'title=ab\xff\r\nO4C4\r\n", {}, std::nullopt, kOpened, true}),
    caseName);

} // namespace
} // namespace tw::test
