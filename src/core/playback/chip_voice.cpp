/*
 * Sounds keys through the MIDI output: opening, at once or later, marks it ready and selects the
 * first tone; notes go out only while ready.
 */
#include "core/playback/chip_voice.h"

#include "codecs/midi/midi_messages.h"

#include <algorithm>

namespace tw {

std::expected<void, OutputFailure> ChipVoice::open()
{
    if (auto opened = midi_.open(); !opened)
        return opened;
    // Shared with a device that opens later, so both start in the start-up tone.
    opened();
    return {};
}

void ChipVoice::opened()
{
    midiReady_ = true;
    std::ranges::copy(TonePrograms, toneTable_.begin());
    sendProgramChange(toneTable_[0]);
    noteOnBase_ = kNoteOnBase;
}

void ChipVoice::close()
{
    // A voice never opened leaves the device untouched.
    if (!midiReady_)
        return;
    midi_.close();
    midiReady_ = false;
}

void ChipVoice::noteOn(int key)
{
    if (midiReady_ && isSoundingKey(key))
        midi_.shortMessage(noteOnMessage(key, noteOnBase_));
}

void ChipVoice::noteOff(int key)
{
    if (midiReady_ && isSoundingKey(key))
        midi_.shortMessage(noteOffMessage(key));
}

void ChipVoice::sendProgramChange(int program) { midi_.shortMessage(programChangeMessage(program)); }

} // namespace tw
