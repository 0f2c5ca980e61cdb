#pragma once
// Standard MIDI Files (format 0 and 1), read in one pass into their voices, each voice's notes
// where the file writes them in ticks, and the tempo map. The file is parsed by portSMF's event
// reader; here the events become voices, and one voice becomes the line.

#include "import/import_failure.h"
#include "import/tune.h"

#include <QByteArray>
#include <QString>
#include <expected>
#include <optional>
#include <vector>

namespace tw {

//! The notes of one channel in one track; tracks count from 1 as the file has them, channels
//! from 1 as MIDI names them.
struct MidiVoice {
    int track = 0;
    int channel = 0;
    int notes = 0; //!< note starts: a chord's notes that begin together count once
    friend bool operator==(const MidiVoice&, const MidiVoice&) = default;
};

struct MidiVoiceNotes {
    MidiVoice voice;
    std::vector<TuneNote> notes; //!< the first kMaxLineNotes begun, in the order they ended
    int kept = 0;                //!< notes begun and kept: those in `notes` and those still sounding
    int lowest = 127;            //!< of the notes read
    int highest = 0;
    bool restUnread = false; //!< more notes began than were kept
};

//! What one pass over the file read.
struct MidiFile {
    int format = 0;
    int tracks = 0;
    int ticksPerQuarter = 0;         //!< for a file timed in SMPTE frames: its ticks a second, at 60 bpm
    std::vector<TempoChange> tempos; //!< the map, the first at tick 0
    int tempoChanges = 0;            //!< tempo events after the first
    std::optional<std::pair<int, int>> timeSignature; //!< the first one: beats, beat note
    std::vector<QString> trackNames;                  //!< each track's first name, from track 1
    std::vector<std::int64_t> trackEnds;              //!< in ticks, from track 1
    std::vector<MidiVoiceNotes> voices; //!< every voice outside the drums with notes, in file order
    int drumNotes = 0;                  //!< notes on channel 10, which are never taken
};

//! What was read of the file and what of it became the line.
struct MidiLineFacts {
    int format = 0;
    int tracks = 0;
    std::vector<MidiVoice> voices; //!< every voice outside the drums that has notes, in file order
    MidiVoice chosen;              //!< the voice the line was taken from
    QString trackName;             //!< the name of the chosen voice's track
    int drumNotes = 0;
    int notesBeneath = 0; //!< notes of the chosen voice under a higher one
    int tempoChanges = 0;
    std::optional<std::pair<int, int>> timeSignature;
};

struct MidiLine {
    Tune tune;
    MidiLineFacts facts;
};

//! Which voice becomes the line: by default the one with the most note starts outside the drums
//! (of equal ones the first in the file); with a track, the one of that track with the most;
//! with a channel as well, that voice.
struct MidiChoice {
    std::optional<int> track;
    std::optional<int> channel;
};

//! The file in `bytes`, or what is wrong with it: not a MIDI file, cut short, an unsupported
//! format, ... Memory holds at most kMaxLineNotes notes a voice, whatever the file claims.
std::expected<MidiFile, ImportFailure> readMidiFile(const QByteArray& bytes);

//! The voice `choice` picks, as it picks it.
std::expected<MidiVoice, ImportFailure> chooseVoice(const MidiFile& file, const MidiChoice& choice = {});

//! The line of the chosen voice: where its notes overlap, the highest wins.
std::expected<MidiLine, ImportFailure> midiLine(const MidiFile& file, const MidiChoice& choice = {});

} // namespace tw
