#pragma once
// The sound server's answer about the output a send plays on: as scripted, or
// none, as from a server that cannot be asked (the default).

#include "core/ports.h"

namespace tw::test {

class FakeRouteCheck final : public RouteCheckPort {
public:
    std::optional<OutputRoute> defaultOutput() override
    {
        ++asked;
        return route;
    }

    std::optional<OutputRoute> route;
    int asked = 0;
};

} // namespace tw::test
