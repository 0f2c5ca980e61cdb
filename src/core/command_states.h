#pragma once
// Which commands are available, which tone is ticked, what the play command does now and
// whether the menus show, as the commands leave them: each command's availability comes from
// one row of the tables in command_settings.h. The window observes the states and draws them.

#include "core/command.h"
#include "core/command_settings.h"
#include "core/ports.h"

#include <array>
#include <functional>
#include <vector>

namespace tw {

class CommandStates {
public:
    //! `playable` tells whether there is a MIDI output to play on; without one, Play stays
    //! disabled whatever a table says. `tempo` is the tempo list, which the Tempo column locks.
    CommandStates(DocumentControlsPort& tempo, std::function<bool()> playable);

    //! Every command of the table to On, Off, or left as it is (Keep).
    void set(const CommandSettings& settings);
    //! The MIDI output came or went: Play takes the state the commands last gave it, as far
    //! as there is an output to play on.
    void playableChanged();

    bool isEnabled(Command command) const { return enabled_[std::size_t(command)]; }
    bool isChecked(Command command) const { return checked_[std::size_t(command)]; }
    PlayFace playFace() const { return playFace_; }
    //! The four menus show, except while a melody plays.
    bool menusShown() const { return menusShown_; }

    //! Ticks one tone command and unticks the others.
    void tickTone(Command tone);
    void setPlayFace(PlayFace face);
    void setMenusShown(bool shown);

    //! `changed` runs after every change of a state above.
    void observe(std::function<void()> changed) { observers_.push_back(std::move(changed)); }

private:
    void notify() const;

    DocumentControlsPort& tempo_;
    std::function<bool()> playable_;
    std::array<bool, kCommandCount> enabled_{};
    std::array<bool, kCommandCount> checked_{};
    PlayFace playFace_ = PlayFace::Play;
    bool menusShown_ = true;
    std::vector<std::function<void()>> observers_;
    //! What the commands last set Play to, whatever the output allowed.
    Setting play_ = Off;
};

} // namespace tw
