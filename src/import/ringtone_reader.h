#pragma once
// Ringtones in RTTTL, the text of one-voice phone tunes: one tune a line,
// "name:d=4,o=5,b=100:8c6,8p,a#.5,…" with the default length, octave and beats per minute
// between the colons, then the notes: an optional length, the note (c to b, h for b, p for a
// pause), an optional sharp, an optional dot and an optional octave.

#include "import/import_failure.h"
#include "import/tune.h"

#include <QByteArray>
#include <QString>
#include <expected>
#include <optional>
#include <vector>

namespace tw {

//! A ringtone's note values in ticks: a 32nd note and its dotted value are whole ticks.
inline constexpr int kRingtoneTicksPerQuarter = 48;

//! Tunes a ringtone file is read for: more than any collection of ringtones holds, and few
//! enough that their names and places take a few megabytes.
inline constexpr std::size_t kMaxTunes = 100000;

//! The lines of a ringtone file, read as far as their names: the notes are read once a tune
//! is taken.
struct RingtoneBook {
    struct Entry {
        int lineNumber = 0;
        QString name;
        qsizetype settingsFrom = 0; //!< the settings and the notes, as places in `bytes`
        qsizetype notesFrom = 0;
        qsizetype notesTo = 0;
    };
    QByteArray bytes;
    std::vector<Entry> tunes;
};

struct Ringtone {
    Tune tune;     //!< the title is the tune's name
    int index = 0; //!< the tune's place in the file, from 1
    int count = 0; //!< the tunes the file holds
};

//! The tunes of a ringtone file; fails naming the first line that is not RTTTL, or when it
//! holds more than kMaxTunes.
std::expected<RingtoneBook, ImportFailure> readRingtoneBook(const QByteArray& bytes);

//! The place from 0 of the tune named `choice` (any case), or else of the one at the place
//! `choice` gives from 1, or of the first without a choice. Fails for a choice that matches no tune.
std::expected<std::size_t, ImportFailure> chooseTune(const RingtoneBook& book,
                                                     const std::optional<QString>& choice);

//! The tune at `index` (from 0), its notes read: fails naming the setting or the note that is
//! not RTTTL.
std::expected<Ringtone, ImportFailure> readRingtone(const RingtoneBook& book, std::size_t index);

//! The tune `choice` picks out of the bytes, as the three steps above read it.
std::expected<Ringtone, ImportFailure> readRingtone(const QByteArray& bytes,
                                                    const std::optional<QString>& choice = {});

} // namespace tw
