// The about box, the Help menu's desktop services and the decorations of the
// real window, without a display.

#include "gui/shell/main_window_fixture.h"
#include "support/fake_ports.h"
#include "support/printers.h"
#include "tunewright/version.h"

#include "core/editor/session.h"
#include "core/message_catalogue.h"
#include "core/volume_controls.h"
#include "gui/about_box.h"
#include "gui/art/artwork.h"
#include "gui/art/layout.h"
#include "gui/help_services.h"
#include "gui/main_window.h"
#include "gui/picture_button.h"
#include "support/lasting_application.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>

namespace tw::test {
namespace {

//! Lets a box that closed itself be deleted, as the event loop would.
void processDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// U+2060 WORD JOINER: it keeps the characters on either side of it on one line.
constexpr QChar kWordJoiner(0x2060);

//! A label's text as a reader sees it: the word joiners that keep phrases whole draw nothing.
QString labelText(const QWidget& box, const char* name)
{
    // A missing label gives a text naming it, so a failed expectation shows which label was not
    // found.
    const auto* label = box.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? QString(label->text()).remove(kWordJoiner)
                 : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

//! Where the label's wrapped text starts each line after the first, in the text without
//! its word joiners.
std::vector<qsizetype> lineStarts(const QLabel& label)
{
    // Lays out each paragraph with the label's own font and width. Every line but a paragraph's
    // first is recorded at its offset in the whole text, moved back by the word joiners before it.
    // A line starting at 10 with two joiners before it is recorded as 8.
    const QString text = label.text();
    std::vector<qsizetype> starts;
    qsizetype offset = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set on each line before the next line is created, since that is
            // what makes the layout wrap.
            line.setLineWidth(label.contentsRect().width());
            const qsizetype start = offset + line.textStart();
            // A paragraph's first line starts at 0 and is not a wrap, so it is left out.
            if (line.textStart() > 0)
                starts.push_back(start - QStringView(text).first(start).count(kWordJoiner));
        }
        layout.endLayout();
        // The +1 counts the '\n' that split removed between paragraphs.
        offset += paragraph.size() + 1;
    }
    return starts;
}

class AboutBoxTest : public ::testing::Test {
protected:
    // Deleting the parent window deletes the boxes it owns. Boxes queued for deletion are then
    // handled before the next test.
    void TearDown() override
    {
        delete window;
        processDeferredDeletes();
    }

    QApplication& app = test::lastingApplication();
    // Parent of the about boxes, kept on the heap so TearDown chooses when it and its children go.
    QWidget* window = new QWidget;
    gui::HelpServices services{window};
};

TEST_F(AboutBoxTest, LoadsTitleVersionAndCaption)
{
    services.showAbout();
    // A QPointer, so the test can tell when the box has been deleted.
    const QPointer<gui::AboutBox> box = services.aboutBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Tunewright の ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(labelText(*box, "lblTitle"), QStringLiteral("Tunewright"));
    EXPECT_EQ(labelText(*box, "lblVersion"),
              QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionPatch));
    EXPECT_EQ(labelText(*box, "lblDescription"),
              QStringLiteral("Chimeboxで演奏することができるメロディデータを作成するアプリケーションです。"));
    EXPECT_TRUE(labelText(*box, "lblDisclaimer").contains(QStringLiteral("保証")));
    // The box is not modal.
    EXPECT_FALSE(box->isModal()) << "the main window stays usable";
    EXPECT_TRUE(box->isVisible());
}

TEST_F(AboutBoxTest, LinesBreakBetweenWordsNeverInsideOne)
{
    services.showAbout();
    const QPointer<gui::AboutBox> box = services.aboutBox();
    ASSERT_TRUE(box);
    // A wrapped line must not begin strictly inside any listed word. For a word at 5 of length 8,
    // a start from 6 to 12 fails, while a start at 5 or 13 passes.
    for (const char* name : {"lblDescription", "lblDisclaimer"}) {
        const auto* label = box->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr);
        const QString shown = labelText(*box, name);
        const std::vector<qsizetype> starts = lineStarts(*label);
        // The label must wrap at least once, or the check below would pass without testing
        // anything.
        EXPECT_FALSE(starts.empty()) << name << " is wrapped";
        for (const QString& word : {QStringLiteral("アプリケーション"), QStringLiteral("メロディデータ"),
                                    QStringLiteral("フリーソフトウェア"), QStringLiteral("ライセンス"),
                                    QStringLiteral("責任"), QStringLiteral("損害"), QStringLiteral("保証")}) {
            for (qsizetype at = shown.indexOf(word); at >= 0; at = shown.indexOf(word, at + 1))
                for (const qsizetype start : starts)
                    EXPECT_FALSE(start > at && start < at + word.size())
                        << name << ": a line starts inside " << word.toStdString();
        }
    }
}

TEST_F(AboutBoxTest, ShownTwiceThereIsOneBox)
{
    services.showAbout();
    const QPointer<gui::AboutBox> first = services.aboutBox();
    services.showAbout();
    // The second showAbout brings back the same box instead of making another.
    EXPECT_EQ(services.aboutBox(), first.get());
    EXPECT_EQ(window->findChildren<gui::AboutBox*>().size(), 1);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(AboutBoxTest, OkEnterAndEscUnloadTheBox)
{
    struct Way {
        const char* name;
        std::function<void(gui::AboutBox&)> close;
    };
    const Way ways[] = {
        {"OK button",
         [](gui::AboutBox& box) {
             QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
         }},
        {"Enter", [](gui::AboutBox& box) { QTest::keyClick(&box, Qt::Key_Return); }},
        {"Enter on the keypad", [](gui::AboutBox& box) { QTest::keyClick(&box, Qt::Key_Enter); }},
        {"Esc", [](gui::AboutBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"close control", [](gui::AboutBox& box) { box.close(); }},
    };
    for (const auto& way : ways) {
        services.showAbout();
        const QPointer<gui::AboutBox> box = services.aboutBox();
        way.close(*box);
        // The deletions queued when the box closed are carried out here. Only after that can the
        // QPointer go null.
        processDeferredDeletes();
        EXPECT_FALSE(box) << way.name << " leaves the box loaded";
        EXPECT_EQ(services.aboutBox(), nullptr) << way.name;
    }
}

TEST_F(AboutBoxTest, AfterOkTheNextShowingLoadsTheBoxAfresh)
{
    services.showAbout();
    QPointer<gui::AboutBox> first = services.aboutBox();
    // Both changes would still show if a closed box were reused, so the checks below tell a new
    // box from an old one.
    first->setWindowTitle(QStringLiteral("changed"));
    first->findChild<QLabel*>(QStringLiteral("lblVersion"))->clear();
    first->cmdOK_Click();
    processDeferredDeletes();
    ASSERT_FALSE(first);

    services.showAbout();
    const gui::AboutBox* again = services.aboutBox();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->windowTitle(), QStringLiteral("Tunewright の ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_TRUE(labelText(*again, "lblVersion").startsWith(QStringLiteral("Version ")));
    EXPECT_TRUE(again->isVisible());
}

//! A folder of stand-in programs that becomes the whole search path.
class StandInPath {
public:
    StandInPath() : saved_(qgetenv("PATH")) { qputenv("PATH", dir_.path().toLocal8Bit()); }
    ~StandInPath() { qputenv("PATH", saved_); }

    void add(const QString& name, const QByteArray& script)
    {
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script);
        file.close();
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
    }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    QByteArray path() const { return dir_.path().toLocal8Bit(); }

private:
    QTemporaryDir dir_;
    QByteArray saved_;
};

//! A session whose Help menu runs on the desktop services, the rest on fakes.
class VolumeEntryTest : public ::testing::Test, protected FakePorts<> {
protected:
    // Members are built in order: the application first, then PATH is replaced, before the
    // services and session that may search it.
    QApplication& app = test::lastingApplication();
    StandInPath standIns;
    QWidget window;
    gui::HelpServices services{&window};
    // Only the Help services are real; every other port of the session is a fake.
    Session session{ports(services)};
};

const Message kCannotStart{QStringLiteral("起動できません"), MessageIcon::None, MessageButtons::Ok};

TEST_F(VolumeEntryTest, NoMixerOnThePathSaysSoOnceAndNamesThePackagesOfOne)
{
    // With an empty search path no mixer is found, and one message lists the packages that provide
    // one.
    session.run(Command::VolumeControl);
    EXPECT_EQ(messages.shown(),
              std::vector{Message{msg::noVolumeControl(packagesOf(linuxVolumeControls()))}});
    EXPECT_TRUE(messages.shown().front().text.contains(QStringLiteral("pavucontrol")));
}

TEST_F(VolumeEntryTest, AMixerThatCannotBeStartedSaysSoOnce)
{
    // The interpreter named in the script does not exist, so the mixer is found but cannot be
    // started.
    standIns.add(QStringLiteral("pavucontrol"), "#!/nonexistent/interpreter\n");
    session.run(Command::VolumeControl);
    EXPECT_EQ(messages.shown(), std::vector{kCannotStart});
}

TEST_F(VolumeEntryTest, StartsTheMixerFoundOnThePathWithoutWaitingForIt)
{
    // The stand-in writes its arguments, then waits for the test to let it
    // finish (for five seconds at most). Were the entry to wait for the mixer,
    // the stand-in would have given up and finished before the entry returned.
    standIns.add(QStringLiteral("pavucontrol"), "#!/nonexistent/interpreter\n");
    // With pavucontrol unable to start, the files this script leaves show that the entry went on
    // to start this program. The script writes through a temporary name and a rename, so the
    // arguments file appears whole. It waits at most 100 × 0.05 s = 5 s for "release".
    standIns.add(QStringLiteral("gnome-control-center"),
                 "#!/bin/sh\n"
                 "PATH=/usr/bin:/bin\n"
                 "here=$(dirname \"$0\")\n"
                 "echo \"$@\" > \"$here/arguments.tmp\" && mv \"$here/arguments.tmp\" \"$here/arguments\"\n"
                 "for i in $(seq 100); do [ -e \"$here/release\" ] && break; sleep 0.05; done\n"
                 "touch \"$here/finished\"\n");

    session.run(Command::VolumeControl);

    EXPECT_EQ(messages.shown(), std::vector<Message>{});
    EXPECT_FALSE(QFile::exists(standIns.filePath(QStringLiteral("finished"))));
    QFile(standIns.filePath(QStringLiteral("release"))).open(QIODevice::WriteOnly);

    const QDeadlineTimer deadline(10'000);
    while (!QFile::exists(standIns.filePath(QStringLiteral("finished"))) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile arguments(standIns.filePath(QStringLiteral("arguments")));
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly)) << "the mixer never ran";
    // The mixer was given the single argument "sound".
    EXPECT_EQ(arguments.readAll().trimmed(), QByteArray("sound"));
}

//! The real window: its two decorations run on timers of the event loop, so
//! they keep moving while the play handler's loop plays a melody.
class DecorationTest : public ::testing::Test {
protected:
    // Throws instead of asserting, because an assertion cannot be used in a function that returns
    // a reference.
    gui::PictureButton& button(const QString& name)
    {
        auto* found = window.findChild<gui::PictureButton*>(name);
        if (!found)
            throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }

    //! The frame imgAnime shows, or -1 when it shows none of the three.
    int animeFrame() const
    {
        // Compares the shown pixmap's image with each of the three frames. Any other picture gives
        // -1.
        const QImage shown = window.widgets().imgAnime->pixmap().toImage();
        for (int frame = 0; frame < 3; ++frame) {
            if (shown == art::animeFrame(frame).toImage())
                return frame;
        }
        return -1;
    }

    QApplication& app = test::lastingApplication();
    gui::MainWindow window{gui::fakeServices()};
};

TEST_F(DecorationTest, BothDecorationsMoveWhileAMelodyPlays)
{
    window.load();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int startTop = window.widgets().imgFall->y();
    // Two clicks enter one note.
    QTest::mouseClick(&button(QStringLiteral("imgKey_12")), Qt::LeftButton);
    QTest::mouseClick(&button(QStringLiteral("imgLen_7")), Qt::LeftButton); // a whole note: two seconds

    // What the decorations show, looked at every 20 ms while the melody plays.
    std::set<int> framesWhilePlaying;
    int lowestTopWhilePlaying = startTop;
    QTimer look;
    // Samples only while the session is busy, so only what is shown during play is collected.
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (window.session().activity.idle())
            return;
        framesWhilePlaying.insert(animeFrame());
        // A larger y is lower on screen, so the maximum is the lowest point the picture reached.
        lowestTopWhilePlaying = std::max(lowestTopWhilePlaying, window.widgets().imgFall->y());
    });
    look.start(20);
    // Fires 100 ms in, inside the play handler's loop. Cheese is pressed and held, and the apple's
    // fall is started.
    QTimer::singleShot(100, [&] {
        QTest::mousePress(&button(QStringLiteral("imgCheese")), Qt::LeftButton);
        QTest::mouseClick(&button(QStringLiteral("imgApple")), Qt::LeftButton);
    });

    // Both timers fire inside the play handler's loop until the click returns.
    QTest::mouseClick(&button(QStringLiteral("imgPlay")), Qt::LeftButton); // returns when the melody ends
    look.stop();

    EXPECT_TRUE(framesWhilePlaying.contains(1) && framesWhilePlaying.contains(2))
        << "frames seen while playing: " << testing::PrintToString(framesWhilePlaying);
    // A top at or below the client height means the picture has left the visible area.
    EXPECT_GE(lowestTopWhilePlaying, layout::kClientSize.height())
        << "the picture falls out of sight while playing";

    QTest::mouseRelease(&button(QStringLiteral("imgCheese")), Qt::LeftButton);
    // Once cheese is released, the animation is back at frame 0.
    EXPECT_EQ(animeFrame(), 0);
}

TEST_F(DecorationTest, ADoubleClickAfterTheFallLetsThePictureFallAgain)
{
    window.load();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto& apple = button(QStringLiteral("imgApple"));
    // The picture counts as fallen once its top reaches the bottom of the client area.
    const auto hasFallen = [&] { return window.widgets().imgFall->y() >= layout::kClientSize.height(); };

    const auto* timerFall = window.findChild<QTimer*>(QStringLiteral("timerFall"));
    ASSERT_NE(timerFall, nullptr);

    QTest::mouseClick(&apple, Qt::LeftButton);
    // Waits up to 2 s for the first fall to finish.
    ASSERT_TRUE(QTest::qWaitFor(hasFallen, 2000));
    // A person's double click is far slower than one tick of the fall: the click it begins
    // with starts the timer, whose first tick, the picture being down, stops it again
    // before the second press.
    QTest::mouseClick(&apple, Qt::LeftButton);
    // The single click has restarted the fall timer. The next wait checks that its first tick
    // stops it again while the picture is still down.
    ASSERT_TRUE(timerFall->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !timerFall->isActive(); }, 2000));
    QTest::mouseDClick(&apple, Qt::LeftButton);

    // The double click has put the picture back above the bottom edge.
    EXPECT_LT(window.widgets().imgFall->y(), layout::kClientSize.height()) << "back at the start height";
    EXPECT_TRUE(QTest::qWaitFor(hasFallen, 2000)) << "and falling again";
}

} // namespace
} // namespace tw::test
