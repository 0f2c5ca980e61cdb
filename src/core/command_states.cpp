#include "core/command_states.h"

#include <algorithm>
#include <optional>

namespace tw {
namespace {

//! The commands of the settings tables' columns, in their order. Tempo is no command: it locks
//! the tempo list.
constexpr std::array<std::optional<Command>, 12> kColumns{
    Command::Insert, Command::Delete, Command::Copy, Command::Paste, Command::Play, std::nullopt,
    Command::Send,   Command::Open,   Command::Save, Command::Exit,  Command::New,  Command::Undo};

constexpr std::size_t kPlayColumn = 4;

} // namespace

CommandStates::CommandStates(DocumentControlsPort& tempo, std::function<bool()> playable)
    : tempo_(tempo),
      playable_(std::move(playable))
{
    // As the window is laid down, before start-up sets the table's states: nothing to play,
    // and no row to edit.
    enabled_.fill(true);
    for (Command off : {Command::Play, Command::Copy, Command::Paste, Command::Insert, Command::Delete})
        enabled_[std::size_t(off)] = false;
    checked_[std::size_t(Command::ToneBeep)] = true;
}

void CommandStates::set(const CommandSettings& settings)
{
    if (settings[kPlayColumn] != Keep)
        play_ = settings[kPlayColumn];
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        Setting setting = settings[i];
        if (i == kPlayColumn && !playable_())
            setting = Off;
        if (setting == Keep)
            continue;
        const bool enabled = setting != Off;
        if (const std::optional<Command> command = kColumns[i])
            enabled_[std::size_t(*command)] = enabled;
        else
            tempo_.setTempoEnabled(enabled);
    }
    notify();
}

void CommandStates::tickTone(Command tone)
{
    for (Command each : kToneCommands)
        checked_[std::size_t(each)] = each == tone;
    notify();
}

void CommandStates::setPlayFace(PlayFace face)
{
    playFace_ = face;
    notify();
}

void CommandStates::setMenusShown(bool shown)
{
    menusShown_ = shown;
    notify();
}

void CommandStates::notify() const
{
    for (const auto& changed : observers_)
        changed();
}

void CommandStates::playableChanged()
{
    CommandSettings settings;
    settings.fill(Keep);
    settings[kPlayColumn] = play_;
    set(settings);
}

} // namespace tw
