// A sound server that takes the connection and then never answers cannot hold the editor's
// start-up: the splash comes first and keeps being drawn while the output waits, and once
// the output's bound has passed the sound-device message is shown and the window comes up,
// silent.

#include "core/editor/session.h"
#include "core/message_catalogue.h"
#include "gui/main_window.h"
#include "gui/shell/main_window_fixture.h"
#include "gui/splash_window.h"
#include "gui/start_up.h"
#include "sound/fluidsynth_midi_out.h"
#include "support/frozen_server.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>

namespace tw::gui {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(FrozenSoundServer, TheSplashComesFirstAndTheWindowWithTheDeviceMessageAfterTheBound)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString socket = folder.filePath(QStringLiteral("pulse.sock"));
    test::freezeServerAt(socket);
    const test::ScopedPulseServer server("unix:" + QFile::encodeName(socket));

    auto options = FluidSynthMidiOut::defaultOptions();
    // Only the sound server's driver: ALSA may reach a real device on a desktop.
    options.drivers = {QStringLiteral("pulseaudio")};
    MainWindow::Services services = fakeServices();
    auto* messages = static_cast<test::ScriptedMessageBox*>(services.messages.get());
    std::optional<Clock::duration> messageAt;
    bool windowShownBeforeMessage = false;
    int ticksBeforeMessage = 0;
    int ticks = 0;

    const auto start = Clock::now();
    StartUp startUp(std::make_unique<FluidSynthMidiOut>(options), std::move(services));
    // The load, and with it the message, comes from the event loop once the open has ended.
    messages->whileShown([&](const Message&) {
        messageAt = Clock::now() - start;
        windowShownBeforeMessage = startUp.window().isVisible();
        ticksBeforeMessage = ticks;
    });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&startUp.splash()));
    EXPECT_FALSE(messageAt) << "the splash comes before the output's bound has passed";
    EXPECT_FALSE(startUp.window().isVisible());

    // A timer of the event loop goes on firing while the output waits: nothing holds the
    // splash. How regularly it fires is a figure of the benchmark, not of this test.
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return startUp.window().isVisible(); }, 20000));
    const auto windowAt = Clock::now() - start;

    ASSERT_TRUE(messageAt);
    EXPECT_GE(ticksBeforeMessage, 3) << "turns of the event loop while the output waited";
    EXPECT_GE(*messageAt, options.serverLimit);
    EXPECT_FALSE(windowShownBeforeMessage);
    // The splash's own two seconds.
    EXPECT_GE(windowAt, 2000ms);
    EXPECT_EQ(messages->shown(),
              (std::vector<Message>{
                  {msg::soundDeviceAtStart(OutputFailure::ServerNotAnswering), MessageIcon::Error}}));
    EXPECT_FALSE(startUp.splash().isVisible());
    // Silent: a note entered leaves play off, with nothing to play on.
    startUp.window().session().entry.releaseKey(12);
    startUp.window().session().entry.releaseLength(3);
    EXPECT_EQ(startUp.window().session().document.EndRow, 2);
    EXPECT_FALSE(startUp.window().widgets().tool(ToolImage::Play)->isEnabled());
}

} // namespace
} // namespace tw::gui
