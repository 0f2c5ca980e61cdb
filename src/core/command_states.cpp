#include "core/command_states.h"

#include <optional>

namespace tw {
namespace {

//! The controls one command drives. Tempo has neither image nor menu entry:
//! it locks the tempo list.
struct CommandControls {
    std::optional<ToolImage> image;
    std::optional<MenuEntry> menu;
};

//! In the order of the columns of the settings tables.
constexpr std::array<CommandControls, 12> kCommands{{
    {ToolImage::Insert, MenuEntry::Insert},
    {ToolImage::Del, MenuEntry::Del},
    {ToolImage::Copy, MenuEntry::Copy},
    {ToolImage::Paste, MenuEntry::Paste},
    {ToolImage::Play, std::nullopt},
    {std::nullopt, std::nullopt},
    {ToolImage::Sent, MenuEntry::Sent},
    {ToolImage::Open, MenuEntry::Open},
    {ToolImage::Save, MenuEntry::Save},
    {ToolImage::End, MenuEntry::End},
    {ToolImage::New, MenuEntry::New},
    {ToolImage::Undo, MenuEntry::Undo},
}};

constexpr std::size_t kPlay = 4;

} // namespace

CommandStates::CommandStates(const Ports& ports, std::function<bool()> playable)
    : ports_(ports), playable_(std::move(playable))
{
}

void CommandStates::set(const CommandSettings& settings)
{
    if (settings[kPlay] != Keep)
        play_ = settings[kPlay];
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        Setting setting = settings[i];
        if (i == kPlay && !playable_())
            setting = Off;
        if (setting == Keep)
            continue;
        const CommandControls& command = kCommands[i];
        const bool enabled = setting != Off;
        if (!command.image) {
            ports_.documentControls.setTempoEnabled(enabled);
            continue;
        }
        ports_.toolbar.setToolEnabled(*command.image, enabled);
        if (command.menu)
            ports_.menus.setMenuEntryEnabled(*command.menu, enabled);
        ports_.toolbar.showToolPicture({*command.image}, enabled ? Look::Normal : Look::Disabled);
    }
}

void CommandStates::playableChanged()
{
    CommandSettings settings;
    settings.fill(Keep);
    settings[kPlay] = play_;
    set(settings);
}

} // namespace tw
