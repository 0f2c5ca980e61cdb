/*
 * Turns the sound server's facts about the send's output into the problems to warn the user of.
 */
#include "core/route_warning.h"

namespace tw {

std::vector<RouteProblem> routeProblems(const OutputRoute& route)
{
    std::vector<RouteProblem> problems;
    // Muted excludes Quiet: a muted output at 30 percent gives only Muted, while an unmuted one at
    // 49 gives Quiet and one at 50 gives neither.
    if (route.muted)
        problems.push_back(RouteProblem::Muted);
    else if (route.volumePercent < kLeastSendVolumePercent)
        problems.push_back(RouteProblem::Quiet);
    if (route.portUnavailable)
        problems.push_back(RouteProblem::Unplugged);
    if (route.bus == u"bluetooth")
        problems.push_back(RouteProblem::Bluetooth);
    // Sound servers name DisplayPort outputs "hdmi" as well.
    const QString port = route.activePort.toLower();
    if (port.contains(u"hdmi") || port.contains(u"displayport"))
        problems.push_back(RouteProblem::Display);
    return problems;
}

} // namespace tw
