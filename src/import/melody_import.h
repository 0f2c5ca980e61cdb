#pragma once
// Importing a melody from another program's file: a Standard MIDI File, RTTTL ringtones or a
// MusicXML score, read once, one line of it taken and fitted to the chip.

#include "import/chip_fitting.h"
#include "import/import_failure.h"
#include "import/midi_file_reader.h"
#include "import/musicxml_reader.h"
#include "import/ringtone_reader.h"

#include <QByteArray>
#include <QString>
#include <expected>
#include <optional>
#include <variant>
#include <vector>

namespace tw {

//! Larger files are refused unread: the largest MIDI files of whole orchestral scores stay
//! far below it, and memory stays bounded whatever a file claims.
inline constexpr qsizetype kMaxImportBytes = 16 * 1024 * 1024;

enum class ImportFormat { Midi, Ringtone, MusicXml };

//! What a file claims to be: a MIDI file or a MusicXML score (plain or compressed) by its first
//! bytes or by its name, else ringtones.
ImportFormat claimedFormat(const QString& fileName, const QByteArray& bytes);

struct ImportChoice {
    std::optional<int> track;     //!< the MIDI file's track to take the line from
    std::optional<int> channel;   //!< and its channel, from 1
    std::optional<QString> tune;  //!< the ringtone's name or place
    std::optional<int> part;      //!< the score's part to take the line from, from 1
    std::optional<QString> voice; //!< and its voice, by the score's name for it
    friend bool operator==(const ImportChoice&, const ImportChoice&) = default;
};

//! A file read once, before a line is taken out of it.
using ImportSource = std::variant<MidiFile, RingtoneBook, MusicXmlScore>;

//! The file's bytes read as the format it claims, or what is wrong with them.
std::expected<ImportSource, ImportFailure> readImportSource(const QByteArray& bytes, ImportFormat format);

//! One line a file offers: a voice of a MIDI file, a tune of a ringtone file or a voice of a
//! part of a score.
struct LineOption {
    ImportChoice choice;        //!< what takes this line
    int number = 0;             //!< the track, the tune's place or the part, from 1
    QString name;               //!< the track's, the tune's or the part's
    std::optional<int> channel; //!< a MIDI voice's, from 1
    int notes = 0;              //!< note starts read
    int lowest = 0;             //!< MIDI note numbers, where there are notes
    int highest = 0;
    std::optional<QString> voice; //!< a score's voice, by its name
    friend bool operator==(const LineOption&, const LineOption&) = default;
};

//! Lines offered at most: more than any real file holds, few enough for a list to show.
inline constexpr std::size_t kMaxLineOptions = 1000;

//! The lines the file offers, up to kMaxLineOptions: the one taken without a choice first, then
//! the others in the file's order. A tune that is no RTTTL is listed without notes.
std::vector<LineOption> lineOptions(const ImportSource& source);

struct ImportedMelody {
    QString title; //!< the file's own name for the tune, empty for none
    FittedMelody fitted;
    std::variant<MidiLineFacts, Ringtone, MusicXmlLineFacts>
        source; //!< the ringtone with its title, without its notes
};

//! The line `choice` takes out of the file, fitted to the chip; fails saying what is wrong.
std::expected<ImportedMelody, ImportFailure> importMelody(const ImportSource& source,
                                                          const ImportChoice& choice = {});

//! The same from the bytes alone, as claimedFormat() takes them without a name.
std::expected<ImportedMelody, ImportFailure> importMelody(const QByteArray& bytes,
                                                          const ImportChoice& choice = {});

} // namespace tw
