/*
 * Decides which format a file claims, reads its bytes once into an ImportSource, lists the lines
 * it offers, and takes one line out to fit to the chip. lineOptions and importMelody both work on
 * the source that readImportSource returns, so a file is parsed once however many lines are listed
 * or tried. Failures from each format's reader pass through unchanged; only a line with no notes
 * is refused here, with that format's own problem.
 */
#include "import/melody_import.h"

#include "codecs/overloaded.h"

#include <algorithm>
#include <array>
#include <span>

namespace tw {
namespace {

constexpr std::array<QLatin1StringView, 4> kMidiExtensions{
    QLatin1StringView(".mid"), QLatin1StringView(".midi"), QLatin1StringView(".kar"),
    QLatin1StringView(".smf")};
constexpr std::array<QLatin1StringView, 3> kMusicXmlExtensions{
    QLatin1StringView(".musicxml"), QLatin1StringView(".mxl"), QLatin1StringView(".xml")};

// Case is ignored, so "TUNE.MID" matches ".mid"; an empty name matches none.
bool endsInOneOf(const QString& fileName, std::span<const QLatin1StringView> extensions)
{
    return std::ranges::any_of(extensions, [&](QLatin1StringView extension) {
        return fileName.endsWith(extension, Qt::CaseInsensitive);
    });
}

//! XML text begins with its declaration or an element, after a byte order mark and blanks.
bool beginsAsXml(const QByteArray& bytes)
{
    // Only a UTF-8 byte order mark is skipped; trimmed() then drops leading blanks, so text that
    // starts "  <" counts as XML.
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    return text.trimmed().startsWith('<');
}

// Every format refuses an empty line the same way, with the problem its caller names, before
// fitToChip ever sees a tune without notes.
std::expected<ImportedMelody, ImportFailure>
fitted(const Tune& tune, std::variant<MidiLineFacts, Ringtone, MusicXmlLineFacts> source,
       ImportProblem noNotes)
{
    if (tune.notes.empty())
        return std::unexpected(ImportFailure{noNotes, QStringLiteral("it holds no notes")});
    ImportedMelody melody{tune.title, fitToChip(tune), std::move(source)};
    return melody;
}

std::vector<LineOption> midiOptions(const MidiFile& file)
{
    std::vector<LineOption> options;
    const auto chosen = chooseVoice(file);
    for (const MidiVoiceNotes& voice : file.voices) {
        // Tracks count from 1, hence the −1 into trackNames; the choice sets only track and
        // channel.
        LineOption option{{voice.voice.track, voice.voice.channel, {}, {}, {}},
                          voice.voice.track,
                          file.trackNames[std::size_t(voice.voice.track - 1)],
                          voice.voice.channel,
                          voice.voice.notes,
                          voice.lowest,
                          voice.highest,
                          {}};
        // The voice chooseVoice picks goes first wherever it stands in the file. The size check
        // keeps one place free for it, so the list never exceeds kMaxLineOptions: with 999 others
        // already listed, inserting the chosen voice makes 1000.
        if (chosen && voice.voice == *chosen)
            options.insert(options.begin(), std::move(option));
        else if (options.size() + 1 < kMaxLineOptions)
            options.push_back(std::move(option));
    }
    return options;
}

std::vector<LineOption> ringtoneOptions(const RingtoneBook& book)
{
    std::vector<LineOption> options;
    for (std::size_t i = 0; i < book.tunes.size() && i < kMaxLineOptions; ++i) {
        const int place = int(i) + 1;
        LineOption option{
            {{}, {}, QString::number(place), {}, {}}, place, book.tunes[i].name, {}, 0, 0, 0, {}};
        // A tune that fails to read or holds only pauses keeps notes, lowest and highest at 0, so
        // it is listed without notes rather than left out.
        if (const auto ringtone = readRingtone(book, i); ringtone && !ringtone->tune.notes.empty()) {
            const auto& notes = ringtone->tune.notes;
            option.notes = int(notes.size());
            option.lowest = std::ranges::min(notes, {}, &TuneNote::midiNote).midiNote;
            option.highest = std::ranges::max(notes, {}, &TuneNote::midiNote).midiNote;
        }
        options.push_back(std::move(option));
    }
    return options;
}

std::vector<LineOption> musicXmlOptions(const MusicXmlScore& score)
{
    std::vector<LineOption> options;
    const auto chosen = chooseMusicXmlVoice(score);
    for (const MusicXmlVoiceNotes& voice : score.voices) {
        const MusicXmlVoice& which = voice.voice;
        LineOption option{{{}, {}, {}, which.part, which.voice},
                          which.part,
                          score.partNames[std::size_t(which.part - 1)],
                          {},
                          which.notes,
                          voice.lowest,
                          voice.highest,
                          which.voice};
        if (chosen && which == *chosen)
            options.insert(options.begin(), std::move(option));
        else if (options.size() + 1 < kMaxLineOptions)
            options.push_back(std::move(option));
    }
    return options;
}

} // namespace

// The bytes outrank the name: "MThd" means MIDI even for a name ending in .xml. The name decides
// only when the bytes look like neither format, and anything else is read as ringtones.
ImportFormat claimedFormat(const QString& fileName, const QByteArray& bytes)
{
    if (bytes.startsWith("MThd"))
        return ImportFormat::Midi;
    if (isCompressedMusicXml(bytes) || beginsAsXml(bytes))
        return ImportFormat::MusicXml;
    if (endsInOneOf(fileName, kMidiExtensions))
        return ImportFormat::Midi;
    return endsInOneOf(fileName, kMusicXmlExtensions) ? ImportFormat::MusicXml : ImportFormat::Ringtone;
}

std::expected<ImportSource, ImportFailure> readImportSource(const QByteArray& bytes, ImportFormat format)
{
    // Size is checked before emptiness and before any reader runs; the message shows 16 for the 16
    // MiB limit.
    if (bytes.size() > kMaxImportBytes)
        return std::unexpected(ImportFailure{ImportProblem::TooLarge,
                                             QStringLiteral("it is larger than ")
                                                 + QString::number(kMaxImportBytes / (1024 * 1024))
                                                 + QStringLiteral(" MiB")});
    if (bytes.isEmpty())
        return std::unexpected(ImportFailure{ImportProblem::Empty, QStringLiteral("it is empty")});
    if (format == ImportFormat::Midi) {
        auto file = readMidiFile(bytes);
        if (!file)
            return std::unexpected(file.error());
        return ImportSource{std::move(*file)};
    }
    if (format == ImportFormat::MusicXml) {
        auto score = readMusicXml(bytes);
        if (!score)
            return std::unexpected(score.error());
        return ImportSource{std::move(*score)};
    }
    auto book = readRingtoneBook(bytes);
    if (!book)
        return std::unexpected(book.error());
    return ImportSource{std::move(*book)};
}

std::vector<LineOption> lineOptions(const ImportSource& source)
{
    return std::visit(Overloaded{[](const MidiFile& file) { return midiOptions(file); },
                                 [](const RingtoneBook& book) { return ringtoneOptions(book); },
                                 [](const MusicXmlScore& score) { return musicXmlOptions(score); }},
                      source);
}

std::expected<ImportedMelody, ImportFailure> importMelody(const ImportSource& source,
                                                          const ImportChoice& choice)
{
    if (const auto* file = std::get_if<MidiFile>(&source)) {
        auto line = midiLine(*file, {choice.track, choice.channel});
        if (!line)
            return std::unexpected(line.error());
        return fitted(line->tune, std::move(line->facts), ImportProblem::MidiNoNotes);
    }
    if (const auto* score = std::get_if<MusicXmlScore>(&source)) {
        auto line = musicXmlLine(*score, {choice.part, choice.voice});
        if (!line)
            return std::unexpected(line.error());
        return fitted(line->tune, std::move(line->facts), ImportProblem::MusicXmlNoNotes);
    }
    const auto& book = std::get<RingtoneBook>(source);
    const auto chosen = chooseTune(book, choice.tune);
    if (!chosen)
        return std::unexpected(chosen.error());
    auto ringtone = readRingtone(book, *chosen);
    if (!ringtone)
        return std::unexpected(ringtone.error());
    // The notes move out into tune, then the title is set back on the ringtone kept as the source,
    // which thus keeps its title but not its notes.
    Tune tune = std::move(ringtone->tune);
    ringtone->tune.title = tune.title;
    return fitted(tune, std::move(*ringtone), ImportProblem::RingtoneNoNotes);
}

std::expected<ImportedMelody, ImportFailure> importMelody(const QByteArray& bytes, const ImportChoice& choice)
{
    // With an empty name only the first bytes decide, so bytes that are neither MIDI nor XML are
    // read as ringtones.
    const auto source = readImportSource(bytes, claimedFormat(QString(), bytes));
    if (!source)
        return std::unexpected(source.error());
    return importMelody(*source, choice);
}

} // namespace tw
