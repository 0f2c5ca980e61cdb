#pragma once
// MIDI files as sequencers and notation programs write them: a tune written in its own note
// values, played into a file at a resolution, a format and an articulation of the writer's.

#include "codecs/score/tables.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace tw::test {

//! One note of a written tune, in sixteenths from the tune's start; a key of -1 is a rest.
struct WrittenNote {
    double start = 0;
    double value = 0;
    int midiNote = 0;
};

//! From `sixteenth` on, the tune plays at `bpm` quarter notes a minute.
struct WrittenTempo {
    double sixteenth = 0;
    double bpm = 120;
};

struct WrittenTune {
    QString title;
    std::vector<WrittenNote> notes;   //!< the melody, by start, no rests
    double end = 0;                   //!< in sixteenths: the end of its last bar
    std::vector<WrittenTempo> tempos; //!< the first at 0
    int beats = 4;                    //!< the time signature: beats of `beatNote`
    int beatNote = 4;
};

//! A tune in a short text: notes and rests one after the other, each a pitch ("c5", "f#4",
//! "bb4", "r" for a rest), a slash and its value in sixteenths, which may be a fraction
//! ("e5/4:3" is a triplet eighth). Bars are written as "|" and mean nothing.
WrittenTune writtenTune(const QString& title, double bpm, const QString& notes, int beats = 4,
                        int beatNote = 4);

//! The same tune with a rest of `sixteenths` before it: a sequencer's full bar around a pickup.
WrittenTune afterRest(WrittenTune tune, double sixteenths);

//! How a program writes the tune into a file.
struct Writing {
    int format = 1; //!< 0: one track; 1: a conductor track, then the melody
    int ticksPerQuarter = 480;
    double held = 1.0;   //!< each note sounds this share of its value
    double jitterMs = 0; //!< each start and end moved by up to ± this, seeded
    unsigned seed = 1;
    bool noteOnZeroAsOff = false; //!< a note-on of velocity 0 and running status, as sequencers
                                  //!< write; else note-offs of velocity 64, as notation programs
    bool accompaniment = false;   //!< a track of chords a bar and a drum track besides
};

//! The Standard MIDI File of `tune` written as `writing` says.
QByteArray writtenMidi(const WrittenTune& tune, const Writing& writing);

//! The rows of a tune at the chip's own values: each value in sixteenths times `factor`, a note
//! at its length (key = MIDI note - 60), a rest as the rests that fill it, longest first.
std::vector<RowCode> writtenRows(const WrittenTune& tune, double factor = 1);

} // namespace tw::test
