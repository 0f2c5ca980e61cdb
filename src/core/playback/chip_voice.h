#pragma once
// The MIDI output as the chip's one voice: the keys of the keyboard as notes on
// channel 1, in the program of a tone. The keys, the player and the command
// line's play all sound through it.

#include "codecs/score/tables.h"
#include "core/ports.h"
#include "core/score/key_sound.h"

#include <array>
#include <cstdint>

namespace tw {

class ChipVoice : public KeySound {
public:
    explicit ChipVoice(MidiOutPort& midi) : midi_(midi) {}

    bool MidiReady() const { return midiReady_; }
    std::uint32_t NoteOnBase() const { return noteOnBase_; }
    //! The program of each entry of the tone menu, the start-up tone first; all 0 until opened.
    const std::array<int, 8>& ToneTable() const { return toneTable_; }

    //! Opens the default MIDI device and selects the start-up tone; when it cannot be
    //! opened, why not, and the voice stays silent.
    std::expected<void, OutputFailure> open();
    //! The device, silent since the start, opened by itself later (its sound server came):
    //! the voice sounds on it from now on, in the start-up tone.
    void opened();
    void close();

    //! `NoteOn`: sounds a key of the keyboard (5 to 29); silent while MidiReady is false.
    void noteOn(int key) override;
    //! `NoteOff`: ends a key's sound; silent while MidiReady is false and for the rest key 99.
    void noteOff(int key) override;
    //! `SendProgramChange`: selects a program on channel 1. Sent even while MidiReady is
    //! false: a closed output drops it.
    void sendProgramChange(int program);
    //! Tells the output that a melody starts playing (true) or has ended (false).
    void setMelodyPlaying(bool playing) { midi_.setMelodyPlaying(playing); }

private:
    MidiOutPort& midi_;
    bool midiReady_ = false;
    std::uint32_t noteOnBase_ = 0;
    std::array<int, 8> toneTable_{};
};

} // namespace tw
