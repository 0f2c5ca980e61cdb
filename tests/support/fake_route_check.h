#pragma once
// The sound server's answer about the output a send plays on: as scripted, the
// server's fault, or none, as from a server without an output (the default).

#include "core/ports.h"

namespace tw::test {

class FakeRouteCheck final : public RouteCheckPort {
public:
    RouteAnswer defaultOutput() override
    {
        ++asked;
        if (fault)
            return std::unexpected(*fault);
        return route;
    }

    std::optional<OutputRoute> route;
    std::optional<ServerFault> fault;
    int asked = 0;
};

} // namespace tw::test
