// Start-up, ResetDocument, New and closing.

#include "support/editor_fixture.h"
#include "support/case_name.h"

namespace tw::test {
namespace {

const QString kSoundDeviceMessage = QStringLiteral(
    "サウンドデバイスが不正です。\n\nサウンドサーバー（PulseAudio または PipeWire）に接続できません。"
    "\n鍵盤を押しても演奏しても、音は出ません。\nChimebox へのデータ送信もできません。");
const QString kNewQuestion = QStringLiteral("編集中のデータが初期化されます。よろしいですか？");
const QString kExitQuestion = QStringLiteral(
    "編集中のデータは保存されていません。\n終了してもよろしいですか？");

// The list shows one empty row even when the score has none.
const QStringList kEmptyList{QString()};

TEST_F(EditorFixture, StartUpOpensMidiSelectsTheFirstToneAndShowsAnEmptySavedDocument)
{
    EXPECT_TRUE(startUpMessages.empty());
    // A MIDI program change packed low byte first: status 192 (0xC0) and program 67, the first
    // tone table entry.
    EXPECT_EQ(startUpMidi, std::vector<std::uint32_t>{67 * 256 + 192});
    EXPECT_TRUE(session.voice.MidiReady());
    session.voice.noteOn(12);
    // Key 12 sounds note 72 in a note-on (0x90) at velocity 127. Key 14 later sounds 74, so each
    // key sits 60 above its index.
    EXPECT_EQ(midi.takeMessages(), std::vector<std::uint32_t>{0x90 + (72 << 8) + (127 << 16)})
        << "at full velocity";
    EXPECT_EQ(session.voice.ToneTable(), (std::array<int, 8>{67, 12, 0, 36, 56, 19, 0, 0}));

    EXPECT_EQ(commandStates(), kStartUpStates);
    EXPECT_EQ(list.texts(), kEmptyList);
    EXPECT_EQ(controls.titleText(), msg::kUntitled);
    EXPECT_EQ(controls.tempoIndex(), kDefaultTempoIndex);
    EXPECT_EQ(controls.playStart(), PlayStart::FromTop);
    EXPECT_EQ(session.document.CurrentRow, 1);
    EXPECT_EQ(session.document.EndRow, 1);
    EXPECT_EQ(session.entryState.CurKey, kNoKey);
    EXPECT_EQ(session.entryState.CurLength, kNoLength);
    EXPECT_EQ(session.document.Tempo, 120);
    EXPECT_FALSE(session.entryState.EntryOpen);
    EXPECT_TRUE(session.activity.idle());
    EXPECT_TRUE(session.document.Saved);
    EXPECT_EQ(session.document.Title, msg::kUntitled);
    EXPECT_EQ(session.document.FilePath, QString());
}

TEST_F(SilentEditorFixture, StartUpWithoutMidiReportsTheDeviceAndStaysSilent)
{
    EXPECT_EQ(startUpMessages, (std::vector<Message>{{kSoundDeviceMessage, MessageIcon::Error}}));
    EXPECT_TRUE(startUpMidi.empty());
    EXPECT_FALSE(session.voice.MidiReady());
    session.voice.noteOn(12);
    EXPECT_EQ(midi.takeMessages(), std::vector<std::uint32_t>{});
    // Without an output the tone table stays all zeros.
    EXPECT_EQ(session.voice.ToneTable(), (std::array<int, 8>{}));
    EXPECT_EQ(commandStates(), kStartUpStates);
    EXPECT_EQ(list.texts(), kEmptyList);

    // Closing proceeds and closes nothing, since no output was ever opened.
    EXPECT_EQ(session.lifecycle.unload(), Closing::Proceed);
    EXPECT_EQ(midi.closeCalls, 0);
}

// The sound server came after the start: the output, opened by itself, sounds the keys in the
// tone ticked meanwhile and Play is offered where the melody has rows; the melody stays as it was.
TEST_F(SilentEditorFixture, AnOutputThatOpensAfterTheStartSoundsTheKeysAndOffersPlay)
{
    // A row and a new tone while silent: Tone3 picks table entry 3, which is 36.
    enterNote(12, 3);
    session.run(Command::Tone3);
    ASSERT_FALSE(session.commands.isEnabled(Command::Play)) << "silent, with a row to play";
    const std::vector<RowCode> rowsBefore = rows();
    const bool savedBefore = session.document.Saved;
    // Drops what was sent so far, so only what the returning output sends is compared.
    midi.takeMessages();

    session.midiOutputReturned();

    EXPECT_TRUE(session.voice.MidiReady());
    EXPECT_EQ(midi.takeMessages(), (std::vector<std::uint32_t>{67 * 256 + 192, 36 * 256 + 192}))
        << "the start-up tone, then the one ticked";
    EXPECT_TRUE(session.commands.isEnabled(Command::Play));
    clickKey(14);
    // A note-on for 74 at velocity 127, then a note-off (0x80) with velocity 0 when the click
    // ends.
    EXPECT_EQ(midi.takeMessages(),
              (std::vector<std::uint32_t>{74 * 256 + 0x90 + 127 * 65536, 74 * 256 + 0x80}));
    EXPECT_EQ(rows(), rowsBefore);
    EXPECT_EQ(session.document.Saved, savedBefore);
    EXPECT_EQ(midi.openCalls, 1) << "the output opened by itself, not by the editor";
}

TEST_F(EditorFixture, ResetDocumentEmptiesTheScoreAndLeavesTheEntryStateToItsCaller)
{
    loadRows({123, 994, 50});
    // Written past the loaded rows, so the check below covers the whole array and not just the
    // counted rows.
    document().ScoreData[501] = Row{70};
    document().Saved = false;
    document().Title = document().FilePath = QStringLiteral("歌.tun");
    entryState().CurKey = 12;
    entryState().CurLength = 3;
    entryState().EntryOpen = true;
    typeTitle(QStringLiteral("歌"));
    chooseTempo(0);
    chooseStart(PlayStart::FromRow);
    // Every command on but one, to see the reset bring back the start-up states.
    session.commands.set(CommandSettings{On, On, On, On, On, Off, On, On, On, On, On, On});

    session.edits.resetDocument();

    EXPECT_EQ(session.document.ScoreData, (std::array<Row, kScoreSize>{}));
    EXPECT_EQ(list.texts(), kEmptyList);
    EXPECT_EQ(session.document.Title, msg::kUntitled);
    EXPECT_EQ(session.document.FilePath, QString());
    EXPECT_EQ(controls.titleText(), msg::kUntitled);
    EXPECT_EQ(controls.tempoIndex(), kDefaultTempoIndex);
    EXPECT_EQ(controls.playStart(), PlayStart::FromTop);
    EXPECT_TRUE(session.document.Saved);
    EXPECT_EQ(commandStates(), kStartUpStates);
    // The list shows the empty score, so the score counts no rows either.
    EXPECT_EQ(session.document.EndRow, 1);
    EXPECT_EQ(session.document.CurrentRow, 1);
    // Left for the caller.
    EXPECT_EQ(session.entryState.CurKey, 12);
    EXPECT_EQ(session.entryState.CurLength, 3);
    EXPECT_TRUE(session.entryState.EntryOpen);
}

// New and closing ask only when rows exist that were not saved.
struct QuestionCase {
    const char* name;
    std::vector<RowCode> rows;
    bool saved;
    MessageAnswer answer;
    // Whether the question is expected to show.
    bool asks;
    // Whether New clears the document and closing goes on.
    bool proceeds;
};

// SavedRows and UnsavedEmptyScore queue a Cancel that is never used: no question is asked, so both
// proceed.
const QuestionCase kQuestionCases[] = {
    {"UnsavedRowsOk", {123, 994}, false, MessageAnswer::Ok, true, true},
    {"UnsavedRowsCancel", {123, 994}, false, MessageAnswer::Cancel, true, false},
    {"SavedRows", {123, 994}, true, MessageAnswer::Cancel, false, true},
    {"UnsavedEmptyScore", {}, false, MessageAnswer::Cancel, false, true},
};

class QuestionTest : public EditorFixture, public ::testing::WithParamInterface<QuestionCase> {
protected:
    void prepare()
    {
        loadRows(GetParam().rows);
        document().Saved = GetParam().saved;
        // Queues the answer the scripted box gives to the next question.
        messages.answerNext(GetParam().answer);
    }
    std::vector<Message> expectedQuestion(const QString& text) const
    {
        if (!GetParam().asks)
            return {};
        // Questions have no icon and offer Ok and Cancel.
        return {{text, MessageIcon::None, MessageButtons::OkCancel}};
    }
};

TEST_P(QuestionTest, NewClearsTheDocumentUnlessCancelled)
{
    prepare();
    entryState().CurKey = 12;
    entryState().EntryOpen = true;
    // A pressed key picture, which a New that goes ahead must release.
    controls.showKeyPicture(12, true);
    const auto before = session.document.ScoreData;

    session.run(Command::New);

    EXPECT_EQ(messages.shown(), expectedQuestion(kNewQuestion));
    if (GetParam().proceeds) {
        EXPECT_EQ(session.document.ScoreData, (std::array<Row, kScoreSize>{}));
        EXPECT_EQ(list.texts(), kEmptyList);
        EXPECT_EQ(session.document.CurrentRow, 1);
        EXPECT_EQ(session.document.EndRow, 1);
        EXPECT_EQ(session.entryState.CurKey, kNoKey);
        EXPECT_FALSE(session.entryState.EntryOpen);
        EXPECT_EQ(controls.pressedKeys(), std::vector<int>{});
        EXPECT_TRUE(session.document.Saved);
        EXPECT_EQ(commandStates(), kStartUpStates);
    } else {
        EXPECT_EQ(session.document.ScoreData, before);
        // One list entry per row, plus the trailing empty one.
        EXPECT_EQ(list.count(), int(GetParam().rows.size()) + 1);
        EXPECT_EQ(session.entryState.CurKey, 12);
        EXPECT_TRUE(session.entryState.EntryOpen);
        EXPECT_FALSE(session.document.Saved);
    }
}

TEST_P(QuestionTest, ClosingEndsTheApplicationUnlessCancelled)
{
    prepare();

    const Closing result = session.lifecycle.unload();

    EXPECT_EQ(messages.shown(), expectedQuestion(kExitQuestion));
    EXPECT_EQ(result, GetParam().proceeds ? Closing::Proceed : Closing::Refused);
    EXPECT_EQ(controls.endApplicationCount(), GetParam().proceeds ? 1 : 0);
    // The MIDI output is closed only when the application ends.
    EXPECT_EQ(midi.closeCalls, GetParam().proceeds ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(, QuestionTest, ::testing::ValuesIn(kQuestionCases), caseName);

TEST_F(EditorFixture, ClosingWhilePlayingOrSendingIsRefusedSilently)
{
    loadRows({123});
    document().Saved = false;
    // Keeps the activity busy for the test's scope, as playing would.
    const Activity::Busy playing(activity());

    EXPECT_EQ(session.lifecycle.unload(), Closing::Refused);
    // Exit meets the same silent refusal, with no question even though rows are unsaved.
    session.run(Command::Exit);

    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(controls.endApplicationCount(), 0);
    EXPECT_EQ(midi.closeCalls, 0);
    EXPECT_TRUE(midi.isOpen);
}

} // namespace
} // namespace tw::test
