#pragma once
// Why a file could not be imported: what is wrong with it, for the format it claims to be, and
// the reader's own sentence about where.

#include <QString>

namespace tw {

enum class ImportProblem {
    Empty,
    TooLarge,
    NotMidi,             //!< it claims to be a MIDI file but does not begin as one
    MidiCutShort,        //!< the file ends before its header or a track does
    MidiDamaged,         //!< bytes that no MIDI file holds where they stand
    MidiUnsupported,     //!< a format or time division the import does not read
    MidiNoNotes,         //!< no notes outside the drums
    NoSuchTrack,         //!< the track asked for is not there or holds no notes
    NotRingtone,         //!< a line that is no RTTTL ringtone, or no line at all
    RingtoneDamaged,     //!< a setting or a note that RTTTL does not have
    RingtoneNoNotes,     //!< pauses only
    TooManyTunes,        //!< more ringtones than a file is read for
    NoSuchTune,          //!< no tune has the name or place asked for
    NotMusicXml,         //!< it claims to be MusicXML but is no XML, or its first element is another
    MusicXmlUnsupported, //!< a timewise score, declared entities, a nesting or a voice count past the bounds
    MusicXmlDamaged,     //!< XML or numbers that no score holds, or a container that cannot be read
    MusicXmlNoNotes,     //!< rests only
    NoSuchPart,          //!< the part or voice asked for is not there or holds no notes
};

struct ImportFailure {
    ImportProblem problem;
    QString detail; //!< one sentence in the terms of the format
    friend bool operator==(const ImportFailure&, const ImportFailure&) = default;
};

} // namespace tw
