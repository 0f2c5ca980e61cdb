// A MIDI keyboard at the window's keys, on an input the test plays directly: the keys
// it presses are the buttons' own presses, with their sound, entry and refusals.

#include "gui/art/artwork.h"
#include "gui/shell/main_window_fixture.h"
#include "midi_window.h"
#include "gui/midi_keys.h"
#include "support/fake_midi_in.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

namespace tw::gui {
namespace {

const MidiInput kProgram{QStringLiteral("JACK"), QStringLiteral("vmpk:out"), MidiInput::Kind::Port, false};
const MidiInput kDevice{QStringLiteral("ALSA"), QStringLiteral("nanoKEY2:nanoKEY2 MIDI 1 24:0"),
                        MidiInput::Kind::Port, true};

class MidiKeysTest : public MidiWindowTest {
protected:
    void SetUp() override
    {
        auto fake = std::make_unique<test::FakeMidiIn>();
        input = fake.get();
        input->present = {kProgram, kDevice};
        ASSERT_NO_FATAL_FAILURE(start(std::move(fake)));
        midiOut->messages.clear();
    }

    test::FakeMidiIn* input = nullptr;
};

TEST_F(MidiKeysTest, AKeyPlayedEntersAndSoundsAsTheButtonDoes)
{
    // A length first, then the key: the note is written on the key's release.
    click(QStringLiteral("imgLen_3"));
    input->noteOn(72);
    EXPECT_TRUE(key(12)->isDown()) << "held while the MIDI key is";
    EXPECT_EQ(sounded(), std::vector<int>{12});
    input->noteOff(72);
    EXPECT_FALSE(key(12)->isDown());
    EXPECT_EQ(rows(), std::vector<RowCode>{123});

    // The key first: the row waits for its length.
    input->noteOn(74);
    input->noteOn(76); // a second key while one is held does nothing
    input->noteOff(76);
    input->noteOn(74, 0); // velocity 0 lets go
    EXPECT_EQ(key(14)->pixmap().toImage(), art::keyPicture(14, true).toImage()) << "chosen";
    click(QStringLiteral("imgLen_5"));
    EXPECT_EQ(rows(), (std::vector<RowCode>{123, 145}));
    EXPECT_EQ(sounded(), (std::vector<int>{12, 14}));
    EXPECT_TRUE(messages->shown().empty());
}

TEST_F(MidiKeysTest, ANoteOffTheKeyboardShowsAHintAndLeavesTheFocus)
{
    QWidget* focused = QApplication::focusWidget();
    input->noteOn(60);
    auto* hint = window->findChild<QLabel*>(QStringLiteral("midiHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), QStringLiteral("この鍵盤の範囲外です（C4）"));
    EXPECT_EQ(QApplication::focusWidget(), focused);
    input->noteOff(60);
    EXPECT_TRUE(sounded().empty());
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hint->isVisible(); }, MidiKeyButtons::kHintMs + 2000));
}

TEST_F(MidiKeysTest, KeysAreRefusedWhilePlayingAndWhileADialogWaits)
{
    click(QStringLiteral("imgLen_3"));
    input->noteOn(72), input->noteOff(72);
    midiOut->messages.clear();

    // While the melody plays the keys are disabled: the MIDI key presses nothing.
    bool heldWhilePlaying = true;
    QTimer::singleShot(40, window.get(), [&] {
        input->noteOn(74);
        heldWhilePlaying = key(14)->isDown() || window->midiKeyboard().heldKey().has_value();
        input->noteOff(74);
    });
    click(QStringLiteral("imgPlay")); // returns when playing ends
    EXPECT_FALSE(heldWhilePlaying);
    EXPECT_EQ(sounded(), std::vector<int>{12}) << "only the melody's own note";

    // A dialog waiting for an answer keeps the keys from the MIDI keyboard as from the mouse.
    QDialog dialog(window.get());
    QTimer::singleShot(0, &dialog, [&] {
        input->noteOn(74);
        input->noteOff(74);
        dialog.accept();
    });
    dialog.exec();
    EXPECT_EQ(rows(), std::vector<RowCode>{123});
    EXPECT_EQ(key(14)->pixmap().toImage(), art::keyPicture(14, false).toImage()) << "not chosen";
}

TEST_F(MidiKeysTest, TheMenuListsNoneAndEveryInputWithTheFirstDeviceChosen)
{
    const auto [entries, ticked] = menuEntries();
    EXPECT_EQ(entries,
              (QStringList{QStringLiteral("なし"), QStringLiteral("vmpk:out (JACK)"),
                           QStringLiteral("nanoKEY2:nanoKEY2 MIDI 1 24:0 (ALSA)")}));
    EXPECT_EQ(ticked, QStringLiteral("nanoKEY2:nanoKEY2 MIDI 1 24:0 (ALSA)"));

    // A keyboard plugged in since is there the next time the list opens.
    const MidiInput plugged{QStringLiteral("ALSA"), QStringLiteral("Keystation:Keystation MIDI 1 28:0"),
                            MidiInput::Kind::Port, true};
    input->present.push_back(plugged);
    ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("Keystation:Keystation MIDI 1 28:0 (ALSA)")));
    EXPECT_EQ(input->opened.back(), plugged);
    EXPECT_EQ(menuEntries().second, QStringLiteral("Keystation:Keystation MIDI 1 28:0 (ALSA)"));

    ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("なし")));
    EXPECT_FALSE(input->isOpen);
    EXPECT_EQ(menuEntries().second, QStringLiteral("なし"));
}

} // namespace
} // namespace tw::gui
