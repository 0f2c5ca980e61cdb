#include "cli/import_report.h"

namespace tw::cli {
namespace {

// The other voices named in the line's report; a file may hold a million.
constexpr qsizetype kVoicesListed = 16;

QString number(long long value) { return QString::number(value); }

QString plural(int count, const char* one, const char* many)
{
    return number(count) + u' ' + QLatin1StringView(count == 1 ? one : many);
}

QStringList sourceLines(const MidiLineFacts& facts)
{
    QString file = QStringLiteral("source: MIDI file of format ") + number(facts.format) + QStringLiteral(", ")
        + plural(facts.tracks, "track", "tracks") + QStringLiteral(", ")
        + plural(facts.tempoChanges, "tempo change", "tempo changes");
    if (facts.timeSignature)
        file += QStringLiteral(", time signature ") + number(facts.timeSignature->first) + u'/'
            + number(facts.timeSignature->second);
    QStringList others;
    for (const MidiVoice& voice : facts.voices)
        if (voice != facts.chosen && others.size() < kVoicesListed)
            others.append(QStringLiteral("track ") + number(voice.track) + QStringLiteral(" channel ")
                          + number(voice.channel) + QStringLiteral(": ") + number(voice.notes));
    if (const qsizetype unlisted = qsizetype(facts.voices.size()) - 1 - others.size(); unlisted > 0)
        others.append(QStringLiteral("and ") + number(unlisted) + QStringLiteral(" more"));
    QString line = QStringLiteral("line: track ") + number(facts.chosen.track) + QStringLiteral(", channel ")
        + number(facts.chosen.channel) + QStringLiteral(", ") + plural(facts.chosen.notes, "note start", "note starts");
    if (!others.isEmpty())
        line += QStringLiteral(" (other voices: ") + others.join(QStringLiteral(", ")) + u')';
    return {file, line, QStringLiteral("drum notes left out (channel 10): ") + number(facts.drumNotes),
            QStringLiteral("notes left out beneath a higher note: ") + number(facts.notesBeneath)};
}

QStringList sourceLines(const Ringtone& ringtone)
{
    return {QStringLiteral("source: RTTTL ringtone ") + number(ringtone.index) + QStringLiteral(" of ")
            + number(ringtone.count)};
}

QString valuesText(ValueFactor factor)
{
    const struct {
        ValueFactor factor;
        const char* text;
    } names[] = {{{1, 4}, "quartered"}, {{1, 2}, "halved"}, {{1, 1}, "kept"}, {{2, 1}, "doubled"}, {{4, 1}, "quadrupled"}};
    for (const auto& name : names)
        if (name.factor == factor)
            return QLatin1StringView(name.text);
    return {};
}

} // namespace

QStringList importReportLines(const ImportedMelody& melody, const QString& title)
{
    QStringList lines = std::visit([](const auto& source) { return sourceLines(source); }, melody.source);
    const FittingReport& report = melody.fitted.report;
    lines += {
        QStringLiteral("title: ") + title,
        QStringLiteral("tempo: ") + number(report.tempo) + QStringLiteral(" (the source plays at ")
            + QString::number(report.sourceBpm, 'g', 5) + QStringLiteral(" beats per minute)"),
        QStringLiteral("note values: ") + valuesText(report.factor),
        QStringLiteral("octave shift of the whole tune: ") + number(report.octaveShift),
        QStringLiteral("notes moved by octaves one by one: ") + number(report.notesMovedByOctave),
        QStringLiteral("notes moved onto the sixteenths: ") + number(report.notesQuantised)
            + QStringLiteral(" (starts and ends ") + number(report.timingErrorMs)
            + QStringLiteral(" ms from the tune's in all)"),
        QStringLiteral("notes merged on one sixteenth: ") + number(report.notesMerged),
        QStringLiteral("notes lengthened to a sixteenth: ") + number(report.notesLengthened),
        QStringLiteral("notes shortened, rests after them: ") + number(report.notesShortened),
        QStringLiteral("notes dropped past row ") + number(kMaxRows) + QStringLiteral(": ") + number(report.notesCut),
    };
    if (report.restUnread)
        lines += QStringLiteral("notes past the first ") + number(kMaxLineNotes) + QStringLiteral(" left unread");
    lines += QStringLiteral("rows: ") + number(report.rows);
    return lines;
}

} // namespace tw::cli
