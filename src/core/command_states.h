#pragma once
// Sets which commands are available: each command's toolbar image, menu entry
// and picture together, from one row of the tables in command_settings.h.

#include "core/command_settings.h"
#include "core/ports.h"

#include <functional>

namespace tw {

class CommandStates {
public:
    //! `playable` tells whether there is a MIDI output to play on; without one,
    //! Play stays disabled whatever a table says.
    struct Ports {
        ToolbarPort& toolbar;
        MenuPort& menus;
        DocumentControlsPort& documentControls;   //!< the tempo list, which Tempo locks
    };
    CommandStates(const Ports& ports, std::function<bool()> playable);

    //! `SetCommandStates`: every command to On, Off, or left as it is (Keep).
    void set(const CommandSettings& settings);
    //! The MIDI output came or went: Play takes the state the commands last gave it, as far
    //! as there is an output to play on.
    void playableChanged();

private:
    Ports ports_;
    std::function<bool()> playable_;
    //! What the commands last set Play to, whatever the output allowed.
    Setting play_ = Off;
};

} // namespace tw
