// A sound server that takes the connection and then never answers cannot hold the editor's
// start-up: the splash comes at once and keeps being drawn while the output waits, and
// within the output's bound the sound-device message is shown and the window comes up,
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

TEST(FrozenSoundServer, TheSplashComesAtOnceAndTheWindowWithTheDeviceMessageWithinTheBound)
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

    const auto start = Clock::now();
    StartUp startUp(std::make_unique<FluidSynthMidiOut>(options), std::move(services));
    // The load, and with it the message, comes from the event loop once the open has ended.
    messages->whileShown([&](const Message&) {
        messageAt = Clock::now() - start;
        windowShownBeforeMessage = startUp.window().isVisible();
    });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&startUp.splash()));
    const auto splashAt = Clock::now() - start;

    // A timer of the event loop fires on time all along: nothing holds the splash.
    Clock::time_point lastTick = Clock::now();
    Clock::duration longestGap{};
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, Clock::now() - lastTick);
        lastTick = Clock::now();
    });
    tick.start(20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return startUp.window().isVisible(); }, 10000));
    const auto windowAt = Clock::now() - start;

    EXPECT_LT(splashAt, 1000ms);
    EXPECT_LT(longestGap, 500ms);
    ASSERT_TRUE(messageAt);
    EXPECT_GE(*messageAt, options.serverLimit);
    EXPECT_FALSE(windowShownBeforeMessage);
    // The splash's own two seconds, and the bound with what loading the soundfont takes.
    EXPECT_GE(windowAt, 2000ms);
    EXPECT_LT(windowAt, options.serverLimit + 1500ms);
    EXPECT_EQ(messages->shown(),
              (std::vector<Message>{{msg::soundDeviceAtStart(OutputFailure::ServerNotAnswering), MessageIcon::Error}}));
    EXPECT_FALSE(startUp.splash().isVisible());
    // Silent: a note entered leaves play off, with nothing to play on.
    startUp.window().session().entry.releaseKey(12);
    startUp.window().session().entry.releaseLength(3);
    EXPECT_EQ(startUp.window().session().document.EndRow, 2);
    EXPECT_FALSE(startUp.window().widgets().tool(ToolImage::Play)->isEnabled());
}

} // namespace
} // namespace tw::gui
