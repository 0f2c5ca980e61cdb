#include "core/playback/note_output.h"

namespace tw {
namespace {

//! The tone entries, beep first; an entry's position is its ToneTable index.
constexpr std::array<MenuEntry, 6> kToneEntries{
    MenuEntry::ToneBeep, MenuEntry::Tone1, MenuEntry::Tone2,
    MenuEntry::Tone3, MenuEntry::Tone4, MenuEntry::Tone5};

} // namespace

void NoteOutput::outputReturned()
{
    opened();
    sendProgramChange(ToneTable()[std::size_t(tone_)]);
}

void NoteOutput::chooseTone(int index)
{
    // The menu has entries 0 to 5 only; ToneTable's spare slots are no tones.
    if (index < 0 || index >= int(kToneEntries.size()))
        return;
    tone_ = index;
    for (std::size_t i = 0; i < kToneEntries.size(); ++i)
        menus_.setMenuEntryChecked(kToneEntries[i], int(i) == index);
    // Sent whether or not the output is open: a closed output drops it, the tick moves anyway.
    sendProgramChange(ToneTable()[std::size_t(index)]);
}

} // namespace tw
