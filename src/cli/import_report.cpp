/*
 * Turns an imported melody into report lines. First come the lines about the source, picked by the
 * held type through the sourceLines overloads. Then come the title, the tempo against the
 * source's, any tempo changes, one line per import step and the row count. Every figure comes from
 * importSummary, and this code only formats it. Voices that were not chosen are named up to
 * kVoicesListed, and the rest are summed into a single "and N more" entry.
 */
#include "cli/import_report.h"

#include "import/import_summary.h"

#include <cstdlib>

namespace tw::cli {
namespace {

// The other voices named in the line's report; a file may hold a million.
constexpr qsizetype kVoicesListed = 16;

QString number(long long value) { return QString::number(value); }

QString plural(int count, const char* one, const char* many)
{
    // plural(1, "track", "tracks") gives "1 track"; a count of 0 or 3 takes the plural form.
    return number(count) + u' ' + QLatin1StringView(count == 1 ? one : many);
}

QStringList sourceLines(const MidiLineFacts& facts)
{
    QString file = QStringLiteral("source: MIDI file of format ") + number(facts.format)
        + QStringLiteral(", ") + plural(facts.tracks, "track", "tracks");
    // The time signature is added only when the facts hold one, written as first/second, for
    // example "3/4".
    if (facts.timeSignature)
        file += QStringLiteral(", time signature ") + number(facts.timeSignature->first) + u'/'
            + number(facts.timeSignature->second);
    QStringList others;
    // The chosen voice is skipped by comparison, and the count check stops naming others at
    // kVoicesListed.
    for (const MidiVoice& voice : facts.voices)
        if (voice != facts.chosen && others.size() < kVoicesListed)
            others.append(QStringLiteral("track ") + number(voice.track) + QStringLiteral(" channel ")
                          + number(voice.channel) + QStringLiteral(": ") + number(voice.notes));
    // Subtracting 1 leaves the chosen voice out. With 20 voices and 16 named, 20 - 1 - 16 = 3
    // gives "and 3 more", which becomes a 17th entry.
    if (const qsizetype unlisted = qsizetype(facts.voices.size()) - 1 - others.size(); unlisted > 0)
        others.append(QStringLiteral("and ") + number(unlisted) + QStringLiteral(" more"));
    QString line = QStringLiteral("line: track ") + number(facts.chosen.track) + QStringLiteral(", channel ")
        + number(facts.chosen.channel) + QStringLiteral(", ")
        + plural(facts.chosen.notes, "note start", "note starts");
    if (!others.isEmpty())
        line += QStringLiteral(" (other voices: ") + others.join(QStringLiteral(", ")) + u')';
    return {file, line};
}

QStringList sourceLines(const MusicXmlLineFacts& facts)
{
    QStringList others;
    for (const MusicXmlVoice& voice : facts.voices)
        if (voice != facts.chosen && others.size() < kVoicesListed)
            others.append(QStringLiteral("part %1 voice %2: %3")
                              .arg(number(voice.part), voice.voice, number(voice.notes)));
    if (const qsizetype unlisted = qsizetype(facts.voices.size()) - 1 - others.size(); unlisted > 0)
        others.append(QStringLiteral("and %1 more").arg(number(unlisted)));
    QString line = QStringLiteral("line: part %1, voice %2, %3")
                       .arg(number(facts.chosen.part), facts.chosen.voice,
                            plural(facts.chosen.notes, "note start", "note starts"));
    if (!others.isEmpty())
        line += QStringLiteral(" (other voices: %1)").arg(others.join(QStringLiteral(", ")));
    return {QStringLiteral("source: MusicXML score, ") + plural(facts.parts, "part", "parts"), line};
}

QStringList sourceLines(const Ringtone& ringtone)
{
    // Which ringtone of the file's several was taken, for example "ringtone 2 of 5".
    return {QStringLiteral("source: RTTTL ringtone ") + number(ringtone.index) + QStringLiteral(" of ")
            + number(ringtone.count)};
}

QString valuesText(ValueFactor factor)
{
    const struct {
        ValueFactor factor;
        const char* text;
    } names[] = {{{1, 4}, "quartered"}, {{1, 2}, "halved"}, {{2, 1}, "doubled"}, {{4, 1}, "quadrupled"}};
    for (const auto& name : names)
        if (name.factor == factor)
            return QLatin1StringView(name.text);
    // Only the four listed factors have a name; any other factor gives an empty text.
    return {};
}

// As the window's tempo line: "tempo: 120 (4% slower than the source at 125 beats per minute)".
QString tempoLine(const ImportSummary& summary)
{
    QString line = QStringLiteral("tempo: ") + number(summary.tempo);
    // A factor equal to the default-constructed one adds no note-values clause.
    if (summary.factor != ValueFactor{})
        line += QStringLiteral(" with note values ") + valuesText(summary.factor);
    line += QStringLiteral(" (");
    // The sign of speedPercent picks the wording: -4 gives "4% slower than ", +10 gives "10%
    // faster than ", and 0 gives "as fast as ".
    line += summary.speedPercent == 0 ? QStringLiteral("as fast as ")
                                      : number(std::abs(summary.speedPercent))
            + (summary.speedPercent > 0 ? QStringLiteral("% faster than ")
                                        : QStringLiteral("% slower than "));
    return line
        + (summary.tempoChanges ? QStringLiteral("the source's mean of ") : QStringLiteral("the source at "))
        + number(summary.sourceBpm) + QStringLiteral(" beats per minute)");
}

QString stepLine(const ImportStepDone& done)
{
    switch (done.step) {
    case ImportStep::DrumNotesLeftOut:
        return QStringLiteral("drum notes left out (channel 10): ") + number(done.count);
    case ImportStep::NotesBeneath:
        return QStringLiteral("notes left out beneath a higher note: ") + number(done.count);
    case ImportStep::ChordNotesJoined:
        return QStringLiteral("notes begun together, joined as one: ") + number(done.count);
    case ImportStep::OctaveShift:
        // The shift is signed, and a positive count gets an explicit "+", for example "+1"; a
        // negative count already prints its "-".
        return QStringLiteral("octave shift of the whole tune: ")
            + (done.count > 0 ? QStringLiteral("+") : QString()) + number(done.count);
    case ImportStep::NotesMovedByOctave:
        return QStringLiteral("notes moved by octaves one by one: ") + number(done.count);
    case ImportStep::ShortValuesRounded:
        return QStringLiteral("notes or rests shorter than a sixteenth rounded: ") + number(done.count);
    case ImportStep::NotesQuantised:
        return QStringLiteral("notes moved onto the sixteenths: ") + number(done.count) + QStringLiteral(" (")
            + number(done.milliseconds) + QStringLiteral(" ms in all)");
    case ImportStep::NotesMerged: {
        QStringList rows;
        // The listed rows, plus "more" when moreRows is set. One row and nothing more reads "row
        // 7"; otherwise it reads "rows 3, 7, more".
        for (const int row : done.rows)
            rows << number(row);
        if (done.moreRows)
            rows << QStringLiteral("more");
        return QStringLiteral("notes merged into the note before for want of a sixteenth: ")
            + number(done.count) + QStringLiteral(" (")
            + (done.rows.size() == 1 && !done.moreRows ? QStringLiteral("row ") : QStringLiteral("rows "))
            + rows.join(QStringLiteral(", ")) + u')';
    }
    case ImportStep::NotesLengthened:
        return QStringLiteral("notes lengthened to a sixteenth: ") + number(done.count);
    case ImportStep::NotesShortened:
        return QStringLiteral("notes shortened, rests after them: ") + number(done.count);
    case ImportStep::NotesCut:
        return QStringLiteral("notes dropped past row ") + number(kMaxRows) + QStringLiteral(": ")
            + number(done.count);
    case ImportStep::RestUnread:
        // Here the count is how many notes were read, not how many were left out.
        return QStringLiteral("notes past the first ") + number(done.count) + QStringLiteral(" left unread");
    }
    // A step value not handled above gives an empty line.
    return {};
}

} // namespace

QStringList importReportLines(const ImportedMelody& melody, const QString& title)
{
    const ImportSummary summary = importSummary(melody);
    // std::visit runs the generic lambda with the variant's held type, so overload resolution
    // picks the matching sourceLines. MIDI and MusicXML give two lines each, RTTTL one.
    QStringList lines = std::visit([](const auto& source) { return sourceLines(source); }, melody.source);
    lines << QStringLiteral("title: ") + title << tempoLine(summary);
    // The optional tempo changes add this line here and also change tempoLine's wording to "the
    // source's mean of".
    if (summary.tempoChanges)
        lines << QStringLiteral("tempo changes in the source: ") + number(summary.tempoChanges->count)
                + QStringLiteral(" (") + number(summary.tempoChanges->slowest) + QStringLiteral(" to ")
                + number(summary.tempoChanges->fastest) + QStringLiteral(" beats per minute)");
    for (const ImportStepDone& done : summary.steps)
        lines << stepLine(done);
    lines << QStringLiteral("rows: ") + number(summary.rows);
    return lines;
}

} // namespace tw::cli
