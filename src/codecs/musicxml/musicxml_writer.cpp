/*
 * Writes the melody as a MusicXML partwise score into a byte array with QXmlStreamWriter, then
 * hands the bytes to writeAll. musicXmlBytes sums the rows' sixteenths for the header's
 * melody-length field and writes the header. It then writes one measure per bar that notatedBars
 * lays out: the first measure carries the opening attributes and tempo, and the last carries the
 * final barline. writeEvent turns each notated event into a note element in the order the schema
 * requires, and writeTie serves both its tie and tied marks. The title passes through xmlText so
 * that the document stays well-formed XML.
 */
#include "codecs/musicxml/musicxml_writer.h"

#include "codecs/notation/notated_bars.h"
#include "codecs/score/row_timing.h"

#include <QXmlStreamWriter>

namespace tw {
namespace {

// The same id names the score-part in the part list and the part itself; the two must match.
const QString kPartId = QStringLiteral("P1");

//! MusicXML's names of the note types, by NoteType.
constexpr std::array<const char*, 5> kTypeNames{"16th", "eighth", "quarter", "half", "whole"};
//! Its names of the beam parts, by Beam (None is never written).
constexpr std::array<const char*, 6> kBeamNames{"",    "begin",        "continue",
                                                "end", "forward hook", "backward hook"};

QString name(const char* text) { return QString::fromLatin1(text); }

//! XML 1.0 holds no control characters but tab and the line ends, and no lone surrogate: a
//! title typed with one is written with "?" there, as a melody file writes what it cannot hold.
QString xmlText(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    // A valid surrogate pair is copied as its two units; any other surrogate is lone and becomes
    // "?".
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair) {
            safe += c;
            safe += text[++i];
            continue;
        }
        const char16_t u = c.unicode();
        const bool allowed = (u >= 0x20 || u == u'\t' || u == u'\n' || u == u'\r') && !c.isSurrogate()
            && u != 0xFFFE && u != 0xFFFF;
        safe += allowed ? c : QChar(u'?');
    }
    return safe;
}

void writeHeader(QXmlStreamWriter& xml, const QString& title, int melodySixteenths)
{
    xml.writeStartDocument();
    xml.writeDTD(
        QStringLiteral("<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 Partwise//EN\" "
                       "\"http://www.musicxml.org/dtds/partwise.dtd\">"));
    xml.writeStartElement(QStringLiteral("score-partwise"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("4.0"));
    xml.writeStartElement(QStringLiteral("work"));
    xml.writeTextElement(QStringLiteral("work-title"), xmlText(title));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("identification"));
    xml.writeStartElement(QStringLiteral("encoding"));
    xml.writeTextElement(QStringLiteral("software"), QStringLiteral("Tunewright"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("miscellaneous"));
    xml.writeStartElement(QStringLiteral("miscellaneous-field"));
    xml.writeAttribute(QStringLiteral("name"), QLatin1StringView(kMelodyLengthField));
    // Quarters as a decimal: with four sixteenths to a beat, 22 sixteenths gives 5.5.
    xml.writeCharacters(QString::number(melodySixteenths / double(kBeatSixteenths)));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("part-list"));
    xml.writeStartElement(QStringLiteral("score-part"));
    xml.writeAttribute(QStringLiteral("id"), kPartId);
    xml.writeTextElement(QStringLiteral("part-name"), QStringLiteral("Chimebox"));
    xml.writeEndElement();
    xml.writeEndElement();
}

//! The first bar's clef, key, time and tempo.
void writeOpening(QXmlStreamWriter& xml, int tempo)
{
    xml.writeStartElement(QStringLiteral("attributes"));
    // Durations below are counted in these divisions.
    xml.writeTextElement(QStringLiteral("divisions"), QString::number(kMusicXmlDivisions));
    xml.writeStartElement(QStringLiteral("key"));
    xml.writeTextElement(QStringLiteral("fifths"), QStringLiteral("0"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("time"));
    // Beats per bar, counted in quarter notes since beat-type is 4.
    xml.writeTextElement(QStringLiteral("beats"), QString::number(kBarSixteenths / kBeatSixteenths));
    xml.writeTextElement(QStringLiteral("beat-type"), QStringLiteral("4"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("clef"));
    xml.writeTextElement(QStringLiteral("sign"), QStringLiteral("G"));
    xml.writeTextElement(QStringLiteral("line"), QStringLiteral("2"));
    xml.writeEndElement();
    xml.writeEndElement();

    // The metronome element is what a reader shows; the sound element below sets the playback
    // tempo.
    xml.writeStartElement(QStringLiteral("direction"));
    xml.writeAttribute(QStringLiteral("placement"), QStringLiteral("above"));
    xml.writeStartElement(QStringLiteral("direction-type"));
    xml.writeStartElement(QStringLiteral("metronome"));
    xml.writeTextElement(QStringLiteral("beat-unit"), QStringLiteral("quarter"));
    xml.writeTextElement(QStringLiteral("per-minute"), QString::number(tempo));
    xml.writeEndElement();
    xml.writeEndElement();
    // The sound element's tempo is counted in quarter notes per minute, matching the metronome's
    // quarter beat unit.
    xml.writeEmptyElement(QStringLiteral("sound"));
    xml.writeAttribute(QStringLiteral("tempo"), QString::number(tempo));
    xml.writeEndElement();
}

void writeTie(QXmlStreamWriter& xml, const QString& element, const NotatedEvent& event)
{
    // A note tied on both sides stops the one tie before it starts the next.
    if (event.tiedFromPrevious) {
        xml.writeEmptyElement(element);
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("stop"));
    }
    if (event.tiedToNext) {
        xml.writeEmptyElement(element);
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("start"));
    }
}

void writeEvent(QXmlStreamWriter& xml, const NotatedEvent& event, bool wholeBarRest)
{
    // The schema fixes the order of a note's elements: pitch or rest, duration, tie, voice,
    // type, dot, accidental, beam, notations.
    xml.writeStartElement(QStringLiteral("note"));
    // A rest that fills its bar is marked as a measure rest.
    if (event.isRest()) {
        xml.writeEmptyElement(QStringLiteral("rest"));
        if (wholeBarRest)
            xml.writeAttribute(QStringLiteral("measure"), QStringLiteral("yes"));
    } else {
        // An alter element is written only for a raised or lowered note.
        const Pitch pitch = pitchOfKey(*event.key);
        xml.writeStartElement(QStringLiteral("pitch"));
        xml.writeTextElement(QStringLiteral("step"), QString(QLatin1Char(pitch.step)));
        if (pitch.alter != 0)
            xml.writeTextElement(QStringLiteral("alter"), QString::number(pitch.alter));
        xml.writeTextElement(QStringLiteral("octave"), QString::number(pitch.octave));
        xml.writeEndElement();
    }
    // A dotted eighth of 3 sixteenths lasts 3 * 4 / 4 = 3 divisions.
    xml.writeTextElement(QStringLiteral("duration"),
                         QString::number(event.value.sixteenths() * kMusicXmlDivisions / kBeatSixteenths));
    writeTie(xml, QStringLiteral("tie"), event);
    xml.writeTextElement(QStringLiteral("voice"), QStringLiteral("1"));
    // The type name is picked by NoteType's numeric value, so the order of kTypeNames must follow
    // the enum's.
    xml.writeTextElement(QStringLiteral("type"), name(kTypeNames[std::size_t(event.value.type)]));
    if (event.value.dotted)
        xml.writeEmptyElement(QStringLiteral("dot"));
    if (event.accidental != Accidental::None)
        xml.writeTextElement(QStringLiteral("accidental"),
                             event.accidental == Accidental::Sharp ? QStringLiteral("sharp")
                                                                   : QStringLiteral("natural"));
    // Level 0 is the eighths' beam; the number attribute counts from 1.
    for (int level = 0; level < kBeamLevels; ++level) {
        const Beam beam = event.beams[std::size_t(level)];
        if (beam == Beam::None)
            continue;
        xml.writeStartElement(QStringLiteral("beam"));
        xml.writeAttribute(QStringLiteral("number"), QString::number(level + 1));
        xml.writeCharacters(name(kBeamNames[std::size_t(beam)]));
        xml.writeEndElement();
    }
    // The tie elements affect playback, while the tied elements inside notations draw the arc, so
    // a tied note needs both.
    if (event.tiedFromPrevious || event.tiedToNext) {
        xml.writeStartElement(QStringLiteral("notations"));
        writeTie(xml, QStringLiteral("tied"), event);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

QByteArray musicXmlBytes(const QString& title, int tempo, std::span<const RowCode> rows)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    // Indented output has no effect on the score and keeps the file readable.
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    int melodySixteenths = 0;
    // Rows that take no time add nothing; the filler rests that close the last bar are not
    // counted, which is what tells them apart from the melody's own rests.
    for (const RowCode code : rows)
        melodySixteenths += sixteenthsOf(code);
    writeHeader(xml, title, melodySixteenths);

    xml.writeStartElement(QStringLiteral("part"));
    xml.writeAttribute(QStringLiteral("id"), kPartId);
    // notatedBars never returns an empty list, so there is always a first measure to carry the
    // opening and a last measure to carry the final barline.
    const std::vector<NotatedBar> bars = notatedBars(rows);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        xml.writeStartElement(QStringLiteral("measure"));
        xml.writeAttribute(QStringLiteral("number"), QString::number(i + 1));
        if (i == 0)
            writeOpening(xml, tempo);
        const auto& events = bars[i].events;
        // Only a bar whose single event is a rest gets the measure-rest mark.
        for (const NotatedEvent& event : events)
            writeEvent(xml, event, events.size() == 1 && event.isRest());
        // The light-heavy final double bar closes the score.
        if (i + 1 == bars.size()) {
            xml.writeStartElement(QStringLiteral("barline"));
            xml.writeAttribute(QStringLiteral("location"), QStringLiteral("right"));
            xml.writeTextElement(QStringLiteral("bar-style"), QStringLiteral("light-heavy"));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    // Closing the document also ends the part and score-partwise elements that are still open.
    xml.writeEndDocument();
    return bytes;
}

std::expected<void, WriteError> writeMusicXml(QIODevice& device, const QString& title, int tempo,
                                              std::span<const RowCode> rows)
{
    // Builds the whole document first, so nothing reaches the device until all of it is built.
    return writeAll(device, musicXmlBytes(title, tempo, rows));
}

} // namespace tw
