// What the sound server says of its default output, asked as the send asks
// before its confirmation: through a private PulseAudio server whose sink is
// muted and turned down by pactl, and from a server that never answers.

#include "core/route_warning.h"
#include "sound/pulse_route_check.h"
#include "support/frozen_server.h"
#include "support/private_pulse.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tw::test {
namespace {

using namespace std::chrono_literals;

TEST(RouteCheck, TellsMuteAndVolumeAsTheServerHasThem)
{
    PrivatePulseServer server;
    if (!server.whyNotRunning().isEmpty())
        GTEST_SKIP() << "no private PulseAudio server: " << server.whyNotRunning().toStdString();
    const struct {
        const char* name;
        QStringList pactl;
        bool muted;
        int volumePercent;
        std::vector<RouteProblem> problems;
    } cases[] = {
        {"as started", {}, false, 100, {}},
        {"muted", {"set-sink-mute", "test_sink", "1"}, true, 100, {RouteProblem::Muted}},
        {"at 10 %", {"set-sink-mute", "test_sink", "0"}, false, 10, {RouteProblem::Quiet}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.pactl.isEmpty()) {
            ASSERT_TRUE(server.pactl(c.pactl));
        }
        if (c.volumePercent != 100) {
            ASSERT_TRUE(
                server.pactl({"set-sink-volume", "test_sink", QStringLiteral("%1%").arg(c.volumePercent)}));
        }
        const auto answer = PulseRouteCheck().defaultOutput();
        ASSERT_TRUE(answer.has_value() && answer->has_value());
        const auto& route = *answer;
        EXPECT_FALSE(route->description.isEmpty());
        EXPECT_EQ(route->muted, c.muted);
        EXPECT_EQ(route->volumePercent, c.volumePercent);
        // A null sink has no ports to be unplugged.
        EXPECT_FALSE(route->portUnavailable);
        EXPECT_EQ(routeProblems(*route), c.problems);
    }
}

// The server never answers: only the check's own bound can end the wait, and it is told so.
TEST(RouteCheck, AServerThatDoesNotAnswerIsToldAsSuch)
{
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("pulse.sock"));
    freezeServerAt(socket);
    const ScopedPulseServer frozen("unix:" + QFile::encodeName(socket));
    const RouteAnswer answer = PulseRouteCheck(300ms).defaultOutput();
    ASSERT_FALSE(answer.has_value());
    EXPECT_EQ(answer.error(), ServerFault::NotAnswering);
}

} // namespace
} // namespace tw::test
