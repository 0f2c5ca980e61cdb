// A MIDI keyboard at the on-screen keys: what it presses, lets go and hints, and which
// input it listens to.

#include "core/message_catalogue.h"
#include "core/score/midi_keyboard.h"
#include "support/fake_midi_in.h"
#include "support/printers.h"
#include "support/scripted_message_box.h"

#include <gtest/gtest.h>

#include <functional>

namespace tw::test {
namespace {

//! The keys as a log: "press 12", "release 12", "hint ...". A key refuses while `refusing`.
class KeyLog final : public KeyboardPort {
public:
    // Returning false tells the keyboard the key did not go down. ARefusedKeyIsNotHeld shows that
    // such a key is then not treated as held.
    bool press(int key) override
    {
        if (refusing)
            return false;
        log.push_back(QStringLiteral("press %1").arg(key));
        return true;
    }
    void release(int key) override { log.push_back(QStringLiteral("release %1").arg(key)); }
    void showHint(const QString& text) override { log.push_back(QStringLiteral("hint ") + text); }

    bool refusing = false;
    QStringList log;
};

// Only kProgram has false as its last field. StartListensToTheFirstDevice shows that start skips
// it and opens kDevice, the first entry marked true.
const MidiInput kProgram{QStringLiteral("JACK"), QStringLiteral("vmpk:out"), MidiInput::Kind::Port, false};
const MidiInput kDevice{QStringLiteral("ALSA"), QStringLiteral("nanoKEY2:nanoKEY2 MIDI 1 24:0"),
                        MidiInput::Kind::Port, true};
const MidiInput kSecondDevice{QStringLiteral("ALSA"), QStringLiteral("Keystation:Keystation MIDI 1 28:0"),
                              MidiInput::Kind::Port, true};

// Members are initialized in declaration order, so input, keys and messages exist before the
// keyboard is built from them.
class MidiKeyboardTest : public ::testing::Test {
protected:
    FakeMidiIn input;
    KeyLog keys;
    ScriptedMessageBox messages;
    MidiKeyboard keyboard{{input, keys, messages}};
};

struct PlayCase {
    const char* name;
    // The step receives the fake input, the keyboard and the log, so a case can also choose an
    // input or make keys refuse.
    std::function<void(FakeMidiIn&, MidiKeyboard&, KeyLog&)> play;
    QStringList log;
};

class MidiKeyboardPlay : public MidiKeyboardTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(MidiKeyboardPlay, PressesLetsGoAndHints)
{
    GetParam().play(input, keyboard, keys);
    EXPECT_EQ(keys.log, GetParam().log);
}

// The hint for note 60, which is below the range; it is used by two cases.
const QString kHintC4 = QStringLiteral("hint この鍵盤の範囲外です（C4）");

INSTANTIATE_TEST_SUITE_P(
    Cases, MidiKeyboardPlay,
    ::testing::Values(
        PlayCase{"NoteOnAndOff",
                 [](auto& in, auto&, auto&) { in.noteOn(72), in.noteOff(72); },
                 {"press 12", "release 12"}},
        PlayCase{"VelocityZeroReleases",
                 [](auto& in, auto&, auto&) { in.noteOn(65), in.noteOn(65, 0); },
                 {"press 5", "release 5"}},
        PlayCase{"AnyChannel",
                 [](auto& in, auto&, auto&) {
                     // 0x9F and 0x8F are note-on and note-off on channel 16. Note 89 maps to key
                     // 29, as in the other cases: 89 − 60 = 29, just as 72 gives 12.
                     in.play({0x9F, 89, 1}), in.play({0x8F, 89, 0});
                 },
                 {"press 29", "release 29"}},
        PlayCase{"EdgesOfTheKeyboard",
                 [](auto& in, auto&, auto&) {
                     // Notes 65 to 89 are accepted; 64 and 90, one step past either edge, give
                     // hints instead.
                     in.noteOn(64), in.noteOn(65), in.noteOff(65), in.noteOn(89), in.noteOff(89),
                         in.noteOn(90);
                 },
                 {"hint この鍵盤の範囲外です（E4）", "press 5", "release 5", "press 29", "release 29",
                  "hint この鍵盤の範囲外です（F#6）"}},
        PlayCase{"SecondKeyWaitsForTheFirst",
                 [](auto& in, auto&, auto&) {
                     // While 72 is held, the press and release of 74 are ignored. Only the later
                     // 74, sent after 72 is let go, is pressed.
                     in.noteOn(72), in.noteOn(74), in.noteOff(74), in.noteOff(72), in.noteOn(74),
                         in.noteOff(74);
                 },
                 {"press 12", "release 12", "press 14", "release 14"}},
        PlayCase{
            "OutOfRangeHintsAndItsReleaseDoesNothing",
            [](auto& in, auto&, auto&) { in.noteOn(60), in.noteOff(60), in.noteOn(90, 0), in.noteOn(127); },
            {kHintC4, "hint この鍵盤の範囲外です（G9）"}},
        PlayCase{"OutOfRangeWhileHeldKeepsTheKey",
                 [](auto& in, auto&, auto&) { in.noteOn(72), in.noteOn(60), in.noteOff(72); },
                 {"press 12", kHintC4, "release 12"}},
        PlayCase{"OtherMessagesDoNothing",
                 [](auto& in, auto&, auto&) {
                     in.noteOn(72);
                     in.play({0xB0, 64, 127});                      // sustain pedal
                     in.play({0xC0, 5});                            // program change
                     in.play({0xA0, 72, 30});                       // key pressure
                     in.play({0xE0, 0, 64});                        // pitch bend
                     in.play({0xF8});                               // clock
                     in.play({0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}); // system exclusive
                     in.play({0x80, 72});                           // cut short
                     in.play({0x80, 72, 64, 0});                    // too long
                     in.play({0x80, 0xC8, 64});                     // a status byte where the note belongs
                     // An empty message is ignored as well, and the final note-off still releases
                     // the key held since the first line.
                     in.play({});
                     in.noteOff(72);
                 },
                 {"press 12", "release 12"}},
        PlayCase{"ARefusedKeyIsNotHeld",
                 [](auto& in, auto&, auto& k) {
                     // While refusing, note 72 gets no press and no log entry.
                     k.refusing = true;
                     in.noteOn(72);
                     k.refusing = false;
                     // Because 72 was never held, 74 presses at once and the note-off for 72 is
                     // ignored.
                     in.noteOn(74), in.noteOff(72), in.noteOff(74);
                 },
                 {"press 14", "release 14"}},
        PlayCase{"LostMessagesLetTheHeldKeyGo",
                 [](auto& in, auto&, auto&) { in.noteOn(72), in.listener->messagesLost(), in.noteOff(72); },
                 {"press 12", "release 12"}},
        PlayCase{
            "AnInputGoneLetsTheHeldKeyGo",
            [](auto& in, auto&, auto&) { in.noteOn(72), in.listener->inputGone(), in.listener->inputGone(); },
            {"press 12", "release 12"}},
        PlayCase{"ChoosingNoneLetsTheHeldKeyGo",
                 [](auto& in, auto& kb, auto&) { in.noteOn(72), kb.choose(std::nullopt), in.noteOff(72); },
                 {"press 12", "release 12"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(MidiKeyboardTest, StartListensToTheFirstDevice)
{
    input.present = {kProgram, kDevice, kSecondDevice};
    keyboard.start();
    EXPECT_EQ(keyboard.chosen(), kDevice);
    EXPECT_EQ(input.opened, std::vector<MidiInput>{kDevice});
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MidiKeyboardTest, StartWithoutADeviceListensToNone)
{
    // A virtual port with false in its last field is not chosen either, so start opens nothing.
    input.present = {kProgram,
                     {QStringLiteral("JACK"), QStringLiteral("Tunewright"), MidiInput::Kind::Virtual, false}};
    keyboard.start();
    EXPECT_EQ(keyboard.chosen(), std::nullopt);
    EXPECT_TRUE(input.opened.empty());
}

TEST_F(MidiKeyboardTest, AnInputThatCannotOpenIsToldAndNoneIsChosen)
{
    input.present = {kDevice};
    // The refusal text appears in the warning after the input's name and system, separated by a
    // blank line.
    input.refusal = QStringLiteral("MidiInAlsa::openPort: ALSA error making port connection.");
    keyboard.start();
    EXPECT_EQ(keyboard.chosen(), std::nullopt);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0],
              (Message{QStringLiteral("MIDI入力を開けませんでした。\n"
                                      "nanoKEY2:nanoKEY2 MIDI 1 24:0 (ALSA)\n\n"
                                      "MidiInAlsa::openPort: ALSA error making port connection."),
                       MessageIcon::Warning}));

    // The editor goes on: another input opens.
    input.refusal.reset();
    // After the failed open, choosing another input still works once the fake accepts it.
    keyboard.choose(kProgram);
    EXPECT_EQ(keyboard.chosen(), kProgram);
    EXPECT_TRUE(input.isOpen);
}

TEST_F(MidiKeyboardTest, ChoosingNoneCloses)
{
    keyboard.choose(kProgram);
    // Choosing none after an open input closes it and clears the choice.
    keyboard.choose(std::nullopt);
    EXPECT_EQ(keyboard.chosen(), std::nullopt);
    EXPECT_FALSE(input.isOpen);
}

TEST(MidiInputNames, NameTheSystemAndTheVirtualPort)
{
    // A port is named as "port (system)"; a virtual port gets its own wording around its name.
    EXPECT_EQ(msg::midiInputName(kProgram), QStringLiteral("vmpk:out (JACK)"));
    EXPECT_EQ(msg::midiInputName(
                  {QStringLiteral("ALSA"), QStringLiteral("Tunewright"), MidiInput::Kind::Virtual, false}),
              QStringLiteral("仮想ポート「Tunewright」 (ALSA)"));
}

} // namespace
} // namespace tw::test
