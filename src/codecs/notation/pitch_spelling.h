#pragma once
// A key as notation writes it: a letter, a sharp or none, and an octave. The black keys are
// written as sharps, as the keyboard names them (ド＃, not レ♭).

#include "codecs/score/tables.h"

#include <array>

namespace tw {

//! MIDI's note number of a key: key 5, the keyboard's lowest F, is note 65 (F4).
inline constexpr int kKeyToMidiNote = 60;

struct Pitch {
    char step = 'C'; //!< C, D, E, F, G, A or B
    int alter = 0;   //!< 1 for a sharp
    int octave = 4;  //!< as scientific pitch counts it: middle C is C4
    //! Diatonic steps above C0: one staff line or space each.
    int staffStep() const;
    friend bool operator==(const Pitch&, const Pitch&) = default;
};

//! The pitch of MIDI note `midiNote` (0 to 127), sharps for the black keys.
Pitch pitchOfMidiNote(int midiNote);

//! The pitch of a key of the keyboard, or of any key a melody file names.
inline Pitch pitchOfKey(int key) { return pitchOfMidiNote(key + kKeyToMidiNote); }

} // namespace tw
