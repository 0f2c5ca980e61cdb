/*
 * Spells MIDI note numbers as pitches and places pitches on the staff: the pitch class picks a
 * letter and an optional sharp from a twelve-entry table, and the octave follows scientific pitch
 * numbering.
 */
#include "codecs/notation/pitch_spelling.h"

#include <QByteArrayView>

namespace tw {
namespace {

constexpr char kSteps[] = "CDEFGAB";

struct Spelling {
    char step;
    int alter;
};
//! By pitch class, 0 is C.
constexpr std::array<Spelling, 12> kSpellings{{{'C', 0},
                                               {'C', 1},
                                               {'D', 0},
                                               {'D', 1},
                                               {'E', 0},
                                               {'F', 0},
                                               {'F', 1},
                                               {'G', 0},
                                               {'G', 1},
                                               {'A', 0},
                                               {'A', 1},
                                               {'B', 0}}};

} // namespace

// Seven staff steps per octave plus the letter's place in kSteps: D4 gives 4 * 7 + 1 = 29.
int Pitch::staffStep() const { return octave * 7 + int(QByteArrayView(kSteps).indexOf(step)); }

Pitch pitchOfMidiNote(int midiNote)
{
    // Note 61 has pitch class 1, spelled C sharp, and octave 61 / 12 - 1 = 4, so C#4.
    const Spelling spelling = kSpellings[std::size_t(midiNote % 12)];
    return {spelling.step, spelling.alter, midiNote / 12 - 1};
}

} // namespace tw
