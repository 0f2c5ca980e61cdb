// The send command through the fakes: its checks and messages, the file it
// writes into the temporary folder, the confirmation, the sending window and
// the steps that close every send.

#include "send_fixture.h"

#include "core/transfer/temp_wave_file.h"
#include "support/case_name.h"

#include <QDir>
#include <functional>

namespace tw::test {
namespace {

// ---- What each way through the command leaves behind ------------------------

struct Outcome {
    const char* name;
    // Changes the fakes before the send. asScripted leaves them as they were set up.
    std::function<void(FakeTransfer&, ScriptedMessageBox&)> arrange;
    std::vector<Message> messages;
    bool fileWritten;
    int windowShows;
    // Whether the steps that end every send ran. closingStepsRan checks them against the repaint
    // count taken beforehand.
    bool closingSteps;
    friend void PrintTo(const Outcome& c, std::ostream* os) { *os << c.name; }
};

// The empty middle row leaves no frame, so the file carries 53 and 991.
const std::vector<RowCode> kThreeRows{53, 0, 991};

void asScripted(FakeTransfer&, ScriptedMessageBox&) {}

// On Cancel the file still exists, since it is written before the confirmation is asked. Both
// folder cases stop before any file is written or any closing step runs.
const Outcome kOutcomes[] = {
    {"Ok", asScripted, {kConfirm}, true, 1, true},
    {"Cancel",
     [](auto&, ScriptedMessageBox& m) { m.answerNext(MessageAnswer::Cancel); },
     {kConfirm},
     true,
     0,
     true},
    {"PlaybackFails",
     [](FakeTransfer& t, auto&) { t.playResult = false; },
     {kConfirm, kSoundDevice},
     true,
     1,
     true},
    {"NoTemporaryFolder", [](FakeTransfer& t, auto&) { t.folder.reset(); }, {kNoTempFolder}, false, 0, false},
    {"TemporaryFolderEmptyBeforeItsNul",
     [](FakeTransfer& t, auto&) { t.folder = QString(QChar(u'\0')) + *t.folder; },
     {kNoTempFolder},
     false,
     0,
     false},
};

class SendOutcome : public SendFixture, public ::testing::WithParamInterface<Outcome> {};

TEST_P(SendOutcome, ShowsItsMessagesAndRunsTheClosingStepsWhereTheSendGotFarEnough)
{
    loadRows(kThreeRows);
    disturbRowAndChoice(2);
    // Taken before arrange, which may reset or change the folder.
    const QString folder = *transfer.folder;
    GetParam().arrange(transfer, messages);
    const int repaints = controls.repaintCount();

    session.run(Command::Send);

    EXPECT_EQ(messages.shown(), GetParam().messages);
    EXPECT_EQ(QFileInfo::exists(folder + "temp.wav"), GetParam().fileWritten);
    EXPECT_EQ(transfer.sendingWindowShows, GetParam().windowShows);
    // Each shown window plays the file once, so the number of plays matches the window shows.
    EXPECT_EQ(transfer.played.size(), std::size_t(GetParam().windowShows));
    EXPECT_TRUE(session.activity.idle());
    if (GetParam().closingSteps) {
        EXPECT_TRUE(closingStepsRan(repaints));
    } else {
        // Where the send stopped early nothing repaints, and the key picture 12 that
        // disturbRowAndChoice left pressed stays pressed.
        EXPECT_EQ(controls.repaintCount(), repaints);
        EXPECT_EQ(controls.pressedKeys(), std::vector<int>{12});
    }
}

INSTANTIATE_TEST_SUITE_P(, SendOutcome, ::testing::ValuesIn(kOutcomes), caseName);

TEST_F(SendFixture, AnEmptyScoreIsNotSent)
{
    const int repaints = controls.repaintCount();

    session.run(Command::Send);

    // An empty score stops at once with the no-data message and runs no closing steps.
    EXPECT_EQ(messages.shown(), std::vector<Message>{kNoData});
    EXPECT_FALSE(waveWritten());
    EXPECT_EQ(transfer.sendingWindowShows, 0);
    EXPECT_EQ(controls.repaintCount(), repaints);
}

// ---- Invalid rows ---------------------------------------------------------------

struct InvalidScore {
    const char* name;
    std::vector<RowCode> rows;
    friend void PrintTo(const InvalidScore& c, std::ostream* os) { *os << c.name; }
};

// Each score holds a row the keyboard cannot play or an unfinished row. Unlike an empty score,
// these still run the closing steps.
const InvalidScore kInvalidScores[] = {
    {"KeyBelowTheKeyboard", {53, 40, 297}},
    {"KeyAboveTheKeyboard", {300}},
    {"PendingRow", {53, 999}},
};

class InvalidRows : public SendFixture, public ::testing::WithParamInterface<InvalidScore> {};

TEST_P(InvalidRows, AreToldAndNothingIsWrittenButTheSendClosesAsUsual)
{
    loadRows(GetParam().rows);
    disturbRowAndChoice(1);
    const int repaints = controls.repaintCount();

    session.run(Command::Send);

    EXPECT_EQ(messages.shown(), std::vector<Message>{kInvalidData});
    EXPECT_FALSE(waveWritten());
    EXPECT_EQ(transfer.sendingWindowShows, 0);
    EXPECT_TRUE(closingStepsRan(repaints));
}

INSTANTIATE_TEST_SUITE_P(, InvalidRows, ::testing::ValuesIn(kInvalidScores), caseName);

// ---- What the file carries ---------------------------------------------------------

struct Score {
    const char* name;
    std::vector<RowCode> rows;
    int tempoIndex;
    std::vector<Message> messages;
    std::vector<RowCode> sent; //!< the row frames of the file
    // The tempo data expected in the file: in the cases below, indices 0 to 4 give 11, 100, 101,
    // 110 and 111.
    int tempoItemData;
    friend void PrintTo(const Score& c, std::ostream* os) { *os << c.name; }
};

std::vector<RowCode> withoutEmptyRows(std::vector<RowCode> rows)
{
    // Drops every empty row, as the file does.
    std::erase(rows, kEmptyRow);
    return rows;
}

std::vector<RowCode> firstRows(std::vector<RowCode> rows, std::size_t count)
{
    // Keeps the first count rows, since resize cuts off the rest.
    rows.resize(count);
    return rows;
}

// 127 rows of melody, then code as row 128.
std::vector<RowCode> withRow128(RowCode code)
{
    std::vector<RowCode> rows = melody(127);
    rows.push_back(code);
    return rows;
}

// Beyond 127 rows, the row-limit notice comes before the confirmation and only rows 1 to 127 are
// sent. The invalid 300 in row 128 is never checked, so no invalid-data message shows.
const Score kScores[] = {
    {"OneRow", {53}, 2, {kConfirm}, {53}, 101},
    {"EmptyRowsLeaveNoFrame", {53, 0, 297, 0}, 0, {kConfirm}, {53, 297}, 11},
    {"OnlyEmptyRows", {0, 0}, 4, {kConfirm}, {}, 111},
    {"Exactly127RowsWithoutNotice", melody(127), 1, {kConfirm}, melody(127), 100},
    {"200RowsSendRows1To127",
     melody(200, 10),
     3,
     {kRowLimit, kConfirm},
     withoutEmptyRows(firstRows(melody(200, 10), 127)),
     110},
    {"AnInvalidRowAfterRow127IsNeverLookedAt", withRow128(300), 2, {kRowLimit, kConfirm}, melody(127), 101},
};

class SentFile : public SendFixture, public ::testing::WithParamInterface<Score> {};

TEST_P(SentFile, CarriesTheRowFramesAndTheTempoTheChipShouldGet)
{
    loadRows(GetParam().rows);
    chooseTempo(GetParam().tempoIndex);
    // Clears anything already shown, so only the send's own messages are compared.
    messages.takeShown();

    session.run(Command::Send);

    EXPECT_EQ(messages.shown(), GetParam().messages);
    const auto decoded = decodeFile(wavePath());
    // decodeFile returns std::expected, and on failure its error text is printed.
    ASSERT_TRUE(decoded.has_value()) << decoded.error();
    EXPECT_EQ(decoded->rows, GetParam().sent);
    EXPECT_EQ(decoded->tempoItemData, GetParam().tempoItemData);
}

INSTANTIATE_TEST_SUITE_P(, SentFile, ::testing::ValuesIn(kScores), caseName);

// ---- The sending window ----------------------------------------------------------------

TEST_F(SendFixture, OkPlaysTheWholeWrittenFileWhileTheWindowIsShownAndTheEditorIsBusy)
{
    loadRows(kThreeRows);
    // Runs while the confirmation is shown, so the file must already exist by then.
    messages.whileShown(
        [&](const Message&) { EXPECT_TRUE(waveWritten()) << "asked before the file was written"; });
    bool idleWhilePlaying = true;
    std::expected<DecodedTransfer, std::string> heard = std::unexpected("nothing played");
    // Runs during playback: it records whether the editor counted as idle and decodes the file
    // being played.
    transfer.whilePlaying = [&](const QString& path) {
        idleWhilePlaying = session.activity.idle();
        heard = decodeFile(path);
    };

    clickSend();

    ASSERT_EQ(transfer.played.size(), 1u);
    EXPECT_EQ(transfer.played[0].path, wavePath());
    EXPECT_TRUE(transfer.played[0].whileWindowShown);
    EXPECT_FALSE(idleWhilePlaying);
    ASSERT_TRUE(heard.has_value()) << heard.error();
    // The empty middle row leaves no frame.
    EXPECT_EQ(heard->rows, (std::vector<RowCode>{53, 991}));
    EXPECT_TRUE(session.activity.idle());
    EXPECT_FALSE(transfer.windowOpen);
}

TEST_F(SendFixture, APlaybackFailureIsToldOnceTheWindowHasClosed)
{
    loadRows(kThreeRows);
    transfer.playResult = false;
    bool windowOpenAtMessage = true;
    bool idleAtMessage = false;
    // Records the window and activity state at the moment the sound-device message shows.
    messages.whileShown([&](const Message& message) {
        if (message == kSoundDevice) {
            windowOpenAtMessage = transfer.windowOpen;
            idleAtMessage = session.activity.idle();
        }
    });

    session.run(Command::Send);

    EXPECT_EQ(messages.shown(), (std::vector<Message>{kConfirm, kSoundDevice}));
    EXPECT_FALSE(windowOpenAtMessage);
    EXPECT_TRUE(idleAtMessage);
}

// ---- The temporary folder's text --------------------------------------------------------

TEST(CutAtNul, EndsTheTextAtItsFirstNul)
{
    using namespace Qt::StringLiterals;
    // Text without a NUL is unchanged. A NUL cuts the text at the first one, whatever follows. A
    // leading NUL or a null string gives an empty string.
    EXPECT_EQ(CutAtNul(u"/tmp/"_s), u"/tmp/"_s);
    EXPECT_EQ(CutAtNul(u"/tmp/\0rest\0more"_s), u"/tmp/"_s);
    EXPECT_EQ(CutAtNul(u"\0/tmp/"_s), QString());
    EXPECT_EQ(CutAtNul(QString()), QString());
}

TEST_F(SendFixture, AFolderTextWithANulIsCutThere)
{
    loadRows(kThreeRows);
    const QString folder = *transfer.folder;
    // The text after the NUL is ignored, so the file lands in the folder before it.
    transfer.folder = folder + QChar(u'\0') + QStringLiteral("junk/");

    session.run(Command::Send);

    EXPECT_TRUE(decodeFile(folder + "temp.wav").has_value());
}

} // namespace
} // namespace tw::test
