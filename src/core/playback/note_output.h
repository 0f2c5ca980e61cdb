#pragma once
// The MIDI output the keys and the player sound on, and the tone menu that chooses
// its program.

#include "codecs/score/tables.h"
#include "core/command_states.h"
#include "core/playback/chip_voice.h"
#include "core/ports.h"

namespace tw {

class NoteOutput : public ChipVoice {
public:
    //! `commands` keeps the tone ticked.
    NoteOutput(MidiOutPort& midi, CommandStates& commands) : ChipVoice(midi), commands_(commands) {}

    //! The program of the tone ticked in the menu, also while the output is closed.
    int program() const { return TonePrograms[std::size_t(tone_)]; }

    //! The tone of the tone menu's entry `index`: 0 the beep, 1 to 5 the instruments.
    void chooseTone(int index);
    //! The output, silent since the start, opened by itself: the keys sound on it in the
    //! tone ticked meanwhile.
    void outputReturned();

private:
    CommandStates& commands_;
    int tone_ = 0; //!< the ticked entry of the tone menu, the start-up tone first
};

} // namespace tw
