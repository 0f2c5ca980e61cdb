#pragma once
// What is plainly wrong with the output a send is about to play on; the message
// catalogue words it for the user.

#include "core/ports.h"

#include <vector>

namespace tw {

enum class RouteProblem {
    Muted,
    Quiet,     //!< volume under half
    Unplugged, //!< the active port is unavailable
    Bluetooth, //!< its codec and latency damage short tone bursts
    Display,   //!< HDMI or DisplayPort, rarely where a chip is connected
};

//! Volumes under this are too low to reach the chip.
inline constexpr int kLeastSendVolumePercent = 50;

//! The problems of `route`, in the order above; empty when nothing is wrong.
std::vector<RouteProblem> routeProblems(const OutputRoute& route);

} // namespace tw
