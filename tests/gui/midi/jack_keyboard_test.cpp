// A MIDI keyboard of the test's own, played through a private JACK server into the
// window's real MIDI input: notes entered, refused while playing, a flood, an
// unplugged keyboard, and the menu that lists it.

#include "gui/art/artwork.h"
#include "midi_window.h"
#include "sound/key_message_queue.h"
#include "sound/rtmidi_input.h"
#include "support/private_jack.h"
#include "support/virtual_keyboard.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

namespace tw::gui {
namespace {

//! Long enough for a message to cross JACK and the event loop on a loaded machine.
constexpr int kArrivalMs = 5000;
//! A window that goes a second without a turn of its event loop is frozen; a busy machine
//! alone leaves gaps of a few hundred milliseconds.
constexpr qint64 kFrozenMs = 1000;

class JackKeyboardTest : public MidiWindowTest {
protected:
    static void SetUpTestSuite() { jack = new test::PrivateJackServer; }
    static void TearDownTestSuite() { delete std::exchange(jack, nullptr); }

    void SetUp() override
    {
        TW_REQUIRE_JACK(*jack);
        keys = std::make_unique<test::VirtualKeyboard>(QStringLiteral("tunewright-test-keys"));
        ASSERT_TRUE(keys->isOpen());
        ASSERT_NO_FATAL_FAILURE(start(std::make_unique<RtMidiInput>()));
        ASSERT_NO_FATAL_FAILURE(choose(portEntry()));
        ASSERT_TRUE(window->midiKeyboard().chosen().has_value())
            << messages->texts().join(u'\n').toStdString();
        midiOut->messages.clear();
    }
    void TearDown() override
    {
        window.reset();
        keys.reset();
    }

    QString portEntry() const { return keys->portName() + QStringLiteral(" (JACK)"); }

    //! Plays a key and waits until the window has taken it.
    void tap(int note)
    {
        keys->noteOn(note);
        keys->noteOff(note);
        const std::size_t before = midiOut->messages.size();
        // Its note-off is the last thing the window does with it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return midiOut->messages.size() >= before + 2 && !anyKeyDown(); },
                                    kArrivalMs))
            << "note " << note;
    }
    bool anyKeyDown() const
    {
        for (PictureButton* button : window->widgets().keys)
            if (button->isDown())
                return true;
        return false;
    }

    static inline test::PrivateJackServer* jack = nullptr;
    std::unique_ptr<test::VirtualKeyboard> keys;
};

TEST_F(JackKeyboardTest, TheMenuListsTheKeyboardOurVirtualInputAndNone)
{
    const auto [entries, ticked] = menuEntries();
    EXPECT_TRUE(entries.contains(QStringLiteral("なし")));
    EXPECT_TRUE(entries.contains(portEntry())) << entries.join(u',').toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("仮想ポート「Tunewright」 (JACK)")));
    EXPECT_EQ(ticked, portEntry());
}

TEST_F(JackKeyboardTest, KeysPlayedEnterNotes)
{
    click(QStringLiteral("imgLen_3"));
    ASSERT_NO_FATAL_FAILURE(tap(72)); // 4分音符 first, then ド
    ASSERT_NO_FATAL_FAILURE(tap(78)); // ファ＃ first: the row waits for its length
    click(QStringLiteral("imgLen_5"));
    EXPECT_EQ(rows(), (std::vector<RowCode>{123, 185}));

    // A second key while one is held, and a note the keyboard lacks, enter nothing.
    keys->noteOn(89);
    ASSERT_TRUE(QTest::qWaitFor([&] { return key(29)->isDown(); }, kArrivalMs));
    keys->noteOn(65);
    keys->noteOn(40);
    auto* hint = window->findChild<QLabel*>(QStringLiteral("midiHint"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hint->isVisible(); }, kArrivalMs));
    EXPECT_EQ(hint->text(), QStringLiteral("この鍵盤の範囲外です（E2）"));
    keys->noteOff(65);
    keys->noteOff(89);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !key(29)->isDown(); }, kArrivalMs));
    click(QStringLiteral("imgLen_7"));
    EXPECT_EQ(rows(), (std::vector<RowCode>{123, 185, 297}));
    EXPECT_EQ(sounded(), (std::vector<int>{12, 18, 29}));
    EXPECT_TRUE(messages->shown().empty());
}

TEST_F(JackKeyboardTest, KeysPlayedWhileAMelodyPlaysAreRefused)
{
    click(QStringLiteral("imgLen_3"));
    ASSERT_NO_FATAL_FAILURE(tap(72));
    click(QStringLiteral("imgLen_3"));
    ASSERT_NO_FATAL_FAILURE(tap(74));
    midiOut->messages.clear();

    // The key comes early in the first of two half-second rows.
    QTimer::singleShot(40, window.get(), [&] {
        keys->noteOn(76);
        keys->noteOff(76);
    });
    click(QStringLiteral("imgPlay")); // returns when playing ends
    EXPECT_EQ(sounded(), (std::vector<int>{12, 14})) << "only the melody's notes";
    EXPECT_EQ(rows(), (std::vector<RowCode>{123, 143}));
    EXPECT_FALSE(window->midiKeyboard().heldKey().has_value());
}

//! The resident memory of this process, in kilobytes.
long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

TEST_F(JackKeyboardTest, AFloodNeitherFreezesTheWindowNorPilesUp)
{
    using namespace std::chrono;
    // 10,000 notes a second, from a thread of their own, as a broken keyboard might send.
    const auto flood = [&](int notes) {
        const auto begin = steady_clock::now();
        for (int i = 0; i < notes; ++i) {
            const int note = 65 + i % 25;
            keys->noteOn(note);
            keys->noteOff(note);
            if (i % 10 == 9)
                std::this_thread::sleep_until(begin + microseconds(100 * (i + 1)));
        }
    };

    // While the window runs, its event loop keeps turning.
    const long before = residentKb();
    std::atomic<bool> done = false;
    std::thread player([&] {
        flood(10000);
        done = true;
    });
    QElapsedTimer sinceTick;
    sinceTick.start();
    qint64 longestGap = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    ticker.start(10);
    const bool finished = QTest::qWaitFor([&] { return done.load(); }, 20000);
    player.join();
    ASSERT_TRUE(finished);
    QTest::qWait(200);
    ticker.stop();
    EXPECT_LT(longestGap, kFrozenMs) << "ms between two turns of the event loop";

    // While the window cannot take anything (the sending window blocks it as long as the
    // signal plays), what it cannot take is dropped, not piled up. A tenth of a second of
    // the flood: all of it fits what the test's keyboard holds back while JACK is busy, and
    // the window stays blocked long enough for every note to reach the input on a busy
    // machine, so the keys it leaves are the window's doing.
    midiOut->messages.clear();
    flood(1000);
    std::this_thread::sleep_for(milliseconds(1000));
    // A note the keyboard lacks, played now, comes after the whole flood: once its hint shows,
    // the window has taken all it kept of the flood. It is played again until the hint shows,
    // since a queue still full drops it too.
    auto* hint = window->findChild<QLabel*>(QStringLiteral("midiHint"));
    const auto markerShown = [&] { return hint->isVisible() && hint->text().contains(QStringLiteral("E2")); };
    QElapsedTimer waited;
    waited.start();
    bool caughtUp = false;
    while (!caughtUp && waited.elapsed() < 20000) {
        keys->noteOn(40);
        keys->noteOff(40);
        caughtUp = QTest::qWaitFor(markerShown, 500);
    }
    ASSERT_TRUE(caughtUp) << "the note after the flood never arrived";
    EXPECT_LE(sounded().size(), KeyMessageQueue::kCapacity);
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer keeps freed memory in quarantine, so there the resident size says
    // nothing of what the input holds.
    EXPECT_LT(residentKb() - before, 20 * 1024) << "kB grown";
#endif

    // Afterwards nothing is held, and the next key enters as ever.
    EXPECT_FALSE(anyKeyDown());
    EXPECT_FALSE(window->midiKeyboard().heldKey().has_value());
    ASSERT_TRUE(window->session().activity.idle());
    midiOut->messages.clear();
    ASSERT_NO_FATAL_FAILURE(tap(72));
    EXPECT_EQ(sounded(), std::vector<int>{12});
}

TEST_F(JackKeyboardTest, AKeyboardUnpluggedWhileAKeyIsHeldLetsItGo)
{
    keys->noteOn(72);
    ASSERT_TRUE(QTest::qWaitFor([&] { return key(12)->isDown(); }, kArrivalMs));
    keys->unplug();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !key(12)->isDown(); }, kArrivalMs));
    EXPECT_FALSE(window->midiKeyboard().heldKey().has_value());
    EXPECT_EQ(midiOut->messages.back(), 0x80u | 72u << 8) << "the key's sound ended";
    EXPECT_EQ(key(12)->pixmap().toImage(), art::keyPicture(12, true).toImage())
        << "released as by the mouse: the key is chosen and the row waits for its length";
    EXPECT_EQ(menuEntries().second, QStringLiteral("なし"));

    // Chosen from a list opened before it went: a short message, and the editor goes on.
    window->midiKeyboard().choose(
        MidiInput{QStringLiteral("JACK"), keys->portName(), MidiInput::Kind::Port, false});
    const Message told{QStringLiteral("MIDI入力を開けませんでした。\n%1\n\n"
                                      "この入力は見つかりません。接続を確かめてください。")
                           .arg(portEntry()),
                       MessageIcon::Warning};
    EXPECT_EQ(messages->shown(), std::vector<Message>{told});
    EXPECT_FALSE(window->midiKeyboard().chosen().has_value());
}

} // namespace
} // namespace tw::gui
