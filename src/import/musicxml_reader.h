#pragma once
// MusicXML scores in partwise form, read in one pass into the voices of their parts, each
// voice's notes in ticks of one common beat, and the tempo map. A file that is no MusicXML, a
// timewise score and a file that declares entities or nests without end are refused with what
// is wrong.

#include "import/import_failure.h"
#include "import/tune.h"

#include <QByteArray>
#include <QString>
#include <expected>
#include <optional>
#include <vector>

namespace tw {

//! Larger scores are refused unread, the text inside a compressed file as much as a plain one,
//! as the import refuses larger files of any kind: the score of a whole symphony is smaller,
//! and reading this much stays well within a second.
inline constexpr qsizetype kMaxMusicXmlBytes = 16 * 1024 * 1024;

//! Elements nested deeper are refused: a score nests about ten deep, a hostile file millions.
inline constexpr int kMaxMusicXmlDepth = 64;

//! Voices read at most, over all parts: far more than any score writes.
inline constexpr int kMaxMusicXmlVoices = 1000;

//! One voice of one part. Parts count from 1 in the file's order; the voice is the file's name
//! for it, "1" where the notes name none.
struct MusicXmlVoice {
    int part = 0;
    QString voice;
    int notes = 0; //!< note starts: a chord counts once
    friend bool operator==(const MusicXmlVoice&, const MusicXmlVoice&) = default;
};

struct MusicXmlVoiceNotes {
    MusicXmlVoice voice;
    std::vector<TuneNote> notes; //!< the first kMaxLineNotes begun, tied notes as one
    int lowest = 127;            //!< of the notes read
    int highest = 0;
    bool restUnread = false; //!< more notes began than were kept
};

//! What one pass over the score read.
struct MusicXmlScore {
    QString title;                          //!< the work's title, else the movement's
    std::vector<QString> partNames;         //!< by part, from part 1
    int ticksPerQuarter = 1;                //!< a multiple of every division the score uses
    std::vector<TempoChange> tempos;        //!< the map, the first at tick 0
    std::vector<MusicXmlVoiceNotes> voices; //!< every voice with notes, part by part
    std::vector<std::int64_t> partEnds;     //!< in ticks, by part: where its last bar ends
    std::optional<std::int64_t> melodyEnd;  //!< in ticks: where Tunewright's export says its melody ends
};

//! Which voice becomes the line: by default the one with the most note starts (of equal ones
//! the first in the file); with a part, the one of that part with the most; with a voice as
//! well, that voice.
struct MusicXmlChoice {
    std::optional<int> part;
    std::optional<QString> voice;
};

//! What was read of the score and what of it became the line.
struct MusicXmlLineFacts {
    int parts = 0;
    std::vector<MusicXmlVoice> voices;
    MusicXmlVoice chosen;
    QString partName;
    int notesBeneath = 0; //!< notes of the chosen voice under a higher one (chords)
};

struct MusicXmlLine {
    Tune tune;
    MusicXmlLineFacts facts;
};

//! Whether the bytes are a compressed MusicXML file (a zip container) rather than its text.
bool isCompressedMusicXml(const QByteArray& bytes);

//! The score in `bytes`, plain or compressed, or what is wrong with it.
std::expected<MusicXmlScore, ImportFailure> readMusicXml(const QByteArray& bytes);

//! The voice `choice` picks, as it picks it.
std::expected<MusicXmlVoice, ImportFailure> chooseMusicXmlVoice(const MusicXmlScore& score,
                                                                const MusicXmlChoice& choice = {});

//! The line of the chosen voice: of a chord the top note, and where notes overlap the highest.
//! The line ends with its last note: rests after it, such as those that fill a last bar, are
//! no part of the tune, but for the melody's own rests where the score says where its melody
//! ends (as the export does), within its bars and after the last note.
std::expected<MusicXmlLine, ImportFailure> musicXmlLine(const MusicXmlScore& score,
                                                        const MusicXmlChoice& choice = {});

} // namespace tw
