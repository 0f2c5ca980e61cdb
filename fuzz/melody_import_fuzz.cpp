// The import on any bytes, as a MIDI file, ringtones or a MusicXML score: reading ends with the lines the
// file offers or a sentence saying what is wrong, every note read lies within the far limit of ticks and no
// voice keeps more than the note limit, and the default line and the first ones offered each end with a
// melody or such a sentence. A melody is one the editor can hold and play: at most 500 rows, each a note of
// the keyboard or a rest, at a tempo of the tempo list, counted in its report.

#include "fuzz_check.h"

#include "import/melody_import.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using namespace tw;

// Enough lines to take each kind of choice (the default, another voice or tune) once.
constexpr std::size_t kLinesTried = 3;

void checkMelody(const FittedMelody& fitted)
{
    TW_FUZZ_CHECK(fitted.rows.size() <= std::size_t(kMaxRows));
    TW_FUZZ_CHECK(fitted.report.rows == int(fitted.rows.size()));
    TW_FUZZ_CHECK(tempoIndexOf(fitted.tempo) >= 0);
    for (const RowCode code : fitted.rows) {
        if (isRestCode(code)) {
            TW_FUZZ_CHECK(code >= kRestBase && code < kRestBase + kRestCount);
        } else {
            TW_FUZZ_CHECK(keyOf(code) >= kFirstKey && keyOf(code) <= kLastKey);
            TW_FUZZ_CHECK(lengthOf(code) >= 0 && lengthOf(code) < kLengthCount);
        }
    }
}

void checkNotesRead(const ImportSource& source)
{
    const auto* file = std::get_if<MidiFile>(&source);
    if (!file)
        return;
    for (const MidiVoiceNotes& voice : file->voices) {
        TW_FUZZ_CHECK(voice.notes.size() <= std::size_t(kMaxLineNotes));
        for (const TuneNote& note : voice.notes)
            TW_FUZZ_CHECK(note.start >= 0 && note.start <= note.end && note.end <= kMaxTuneTicks);
    }
    for (const std::int64_t end : file->trackEnds)
        TW_FUZZ_CHECK(end >= 0 && end <= kMaxTuneTicks);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto source = readImportSource(bytes, claimedFormat(QString(), bytes));
    if (!source) {
        TW_FUZZ_CHECK(!source.error().detail.isEmpty());
        return 0;
    }
    checkNotesRead(*source);
    std::vector<ImportChoice> choices{ImportChoice{}};
    for (const LineOption& option : lineOptions(*source))
        if (choices.size() < kLinesTried)
            choices.push_back(option.choice);
    for (const ImportChoice& choice : choices) {
        const auto imported = importMelody(*source, choice);
        if (imported)
            checkMelody(imported->fitted);
        else
            TW_FUZZ_CHECK(!imported.error().detail.isEmpty());
    }
    return 0;
}
