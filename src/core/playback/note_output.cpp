#include "core/playback/note_output.h"

namespace tw {

void NoteOutput::outputReturned()
{
    opened();
    sendProgramChange(ToneTable()[std::size_t(tone_)]);
}

void NoteOutput::chooseTone(int index)
{
    // The menu has entries 0 to 5 only; ToneTable's spare slots are no tones.
    if (index < 0 || index >= int(kToneCommands.size()))
        return;
    tone_ = index;
    commands_.tickTone(kToneCommands[std::size_t(index)]);
    // Sent whether or not the output is open: a closed output drops it, the tick moves anyway.
    sendProgramChange(ToneTable()[std::size_t(index)]);
}

} // namespace tw
