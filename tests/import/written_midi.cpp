/*
 * Builds standard MIDI files from tunes written as text, and the chip rows such a tune should
 * import as, so the import tests can compare the two. writtenTune parses "pitch/value" tokens into
 * notes timed in sixteenths, and afterRest shifts them. writtenMidi turns a tune into tick-stamped
 * events on TrackWriters, which sort and encode them into track chunks behind a header.
 * writtenRows gives the expected rows from the same tune.
 */
#include "written_midi.h"

#include "codecs/midi/midi_messages.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace tw::test {
namespace {

constexpr int kMelodyChannel = 0;
constexpr int kChordChannel = 1;
constexpr int kDrumChannel = 9;
constexpr int kVelocity = 96;
constexpr int kReleaseVelocity = 64;

// Pitch names are a letter a to g, an optional '#' or 'b' and an octave: c5 gives 12 * (5 + 1) + 0
// = 72, g#5 gives 80.
int pitchOf(const QString& name)
{
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7}; // a to g
    const int letter = name.at(0).toLatin1() - 'a';
    if (letter < 0 || letter > 6)
        throw std::invalid_argument("no pitch: " + name.toStdString());
    int at = 1;
    int pitch = kSteps[letter];
    if (name.at(at) == u'#') {
        ++pitch;
        ++at;
    } else if (name.at(at) == u'b' && at + 1 < name.size() && name.at(at + 1).isDigit()) {
        --pitch;
        ++at;
    }
    return 12 * (name.mid(at).toInt() + 1) + pitch;
}

// Values are in sixteenths; "a:b" is a over b, so "4:3" is a triplet eighth of 4/3 sixteenths.
double valueOf(const QString& text)
{
    const QStringList parts = text.split(u':');
    return parts.size() == 2 ? parts[0].toDouble() / parts[1].toDouble() : text.toDouble();
}

// The tempo in effect at a sixteenth of the tune.
double bpmAt(const WrittenTune& tune, double sixteenth)
{
    // Expects tempos ordered by sixteenth; the last one at or before the moment wins.
    double bpm = tune.tempos.front().bpm;
    for (const WrittenTempo& tempo : tune.tempos)
        if (tempo.sixteenth <= sixteenth)
            bpm = tempo.bpm;
    return bpm;
}

// MIDI variable-length quantity, seven bits a byte with the high bit on every byte but the last:
// 200 gives 0x81 0x48.
QByteArray lengthBytes(std::uint32_t value)
{
    QByteArray bytes(1, char(value & 0x7F));
    for (value >>= 7; value > 0; value >>= 7)
        bytes.prepend(char(0x80 | (value & 0x7F)));
    return bytes;
}

// Writes the lowest size bytes of value, the most significant first.
QByteArray bigEndian(std::uint32_t value, int size)
{
    QByteArray bytes;
    for (int i = size - 1; i >= 0; --i)
        bytes.append(char(value >> (8 * i)));
    return bytes;
}

struct Event {
    std::int64_t tick;
    int order;        // at one tick: meta events, then releases, then notes
    QByteArray bytes; // the status byte first
};

// A meta event: 0xFF, its type, the data's length as a variable-length quantity, then the data.
QByteArray meta(int type, const QByteArray& data)
{
    return QByteArray("\xFF", 1) + char(type) + lengthBytes(std::uint32_t(data.size())) + data;
}

class TrackWriter {
public:
    explicit TrackWriter(bool runningStatus) : runningStatus_(runningStatus) {}

    void add(std::int64_t tick, int order, const QByteArray& bytes)
    {
        events_.push_back({tick, order, bytes});
    }
    void note(int channel, int key, std::int64_t on, std::int64_t off, bool zeroVelocityOff)
    {
        add(on, 2, QByteArray(1, char(0x90 | channel)) + char(key) + char(kVelocity));
        add(off, 1,
            zeroVelocityOff ? QByteArray(1, char(0x90 | channel)) + char(key) + char(0)
                            : QByteArray(1, char(0x80 | channel)) + char(key) + char(kReleaseVelocity));
    }

    QByteArray chunk(std::int64_t end)
    {
        // The sort is stable, so events at one tick and order keep the order they were added in; a
        // release sorts before a note-on at its tick, so a key ends before it is struck again.
        std::ranges::stable_sort(events_, [](const Event& a, const Event& b) {
            return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
        });
        QByteArray data;
        std::int64_t at = 0;
        char status = 0;
        for (const Event& event : events_) {
            data += lengthBytes(std::uint32_t(event.tick - at));
            at = event.tick;
            const bool channelMessage = (event.bytes[0] & 0xF0) != 0xF0;
            // With running status, a channel message repeating the previous status byte is written
            // without it.
            if (channelMessage && runningStatus_ && event.bytes[0] == status)
                data += event.bytes.mid(1);
            else
                data += event.bytes;
            // Meta events end running status.
            status = channelMessage ? event.bytes[0] : char(0);
        }
        // The end-of-track event goes at the tune's end, or at the last event if a shifted start
        // lies beyond it.
        data += lengthBytes(std::uint32_t(std::max(end, at) - at)) + meta(0x2F, {});
        return QByteArray("MTrk") + bigEndian(std::uint32_t(data.size()), 4) + data;
    }

private:
    bool runningStatus_;
    std::vector<Event> events_;
};

} // namespace

WrittenTune writtenTune(const QString& title, double bpm, const QString& notes, int beats, int beatNote)
{
    WrittenTune tune{title, {}, 0, {{0, bpm}}, beats, beatNote};
    // Bar lines only separate tokens; "r/value" is a rest that moves the end without a note.
    for (const QString& token : QString(notes).replace(u'|', u' ').split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = token.split(u'/');
        if (parts.size() != 2)
            throw std::invalid_argument("no note: " + token.toStdString());
        const double value = valueOf(parts[1]);
        if (parts[0] != u'r')
            tune.notes.push_back({tune.end, value, pitchOf(parts[0])});
        tune.end += value;
    }
    return tune;
}

WrittenTune afterRest(WrittenTune tune, double sixteenths)
{
    for (WrittenNote& note : tune.notes)
        note.start += sixteenths;
    // A tempo at the start stays at sixteenth 0 so it also covers the added rest.
    for (WrittenTempo& tempo : tune.tempos)
        tempo.sixteenth += tempo.sixteenth > 0 ? sixteenths : 0;
    tune.end += sixteenths;
    return tune;
}

QByteArray writtenMidi(const WrittenTune& tune, const Writing& writing)
{
    // The same seed gives the same shifts, as long as the draws keep their order: every note-on
    // first, then one draw for each release.
    std::mt19937 random(writing.seed);
    std::uniform_real_distribution<double> jitter(-writing.jitterMs, writing.jitterMs);
    const double ticksPerSixteenth = writing.ticksPerQuarter / 4.0;
    // A moment of the tune moved by some milliseconds, in ticks at the tempo then.
    const auto tickOf = [&](double sixteenth, double ms) {
        // Tick positions come from sixteenths alone; the tempo only converts the millisecond
        // shift. At 120 and 480 ticks a quarter a tick is about 1.04 ms, so 8 ms is about 7.7
        // ticks.
        const double ticksPerMs = bpmAt(tune, sixteenth) * writing.ticksPerQuarter / 60000.0;
        return std::max<std::int64_t>(0, std::llround(sixteenth * ticksPerSixteenth + ms * ticksPerMs));
    };
    const std::int64_t end = std::llround(tune.end * ticksPerSixteenth);

    // Running status is used exactly when releases are written as zero-velocity note-ons.
    TrackWriter conductor(writing.noteOnZeroAsOff);
    conductor.add(0, 0, meta(0x03, tune.title.toUtf8()));
    // The time signature stores its denominator as a power of two: 8 is written 3.
    const int beatPower = int(std::log2(tune.beatNote));
    conductor.add(0, 0, meta(0x58, QByteArray(1, char(tune.beats)) + char(beatPower) + char(24) + char(8)));
    conductor.add(0, 0, meta(0x59, QByteArray(2, '\0')));
    for (const WrittenTempo& tempo : tune.tempos)
        conductor.add(std::llround(tempo.sixteenth * ticksPerSixteenth), 0,
                      meta(0x51, bigEndian(std::uint32_t(std::lround(60e6 / tempo.bpm)), 3)));

    TrackWriter melodyTrack(writing.noteOnZeroAsOff);
    // In format 0 every event goes to the single conductor track.
    TrackWriter& melody = writing.format == 0 ? conductor : melodyTrack;
    melody.add(0, 0, meta(0x03, "Melody"));
    melody.add(0, 0, QByteArray(1, char(0xC0 | kMelodyChannel)) + char(0));
    melody.add(0, 0, QByteArray(1, char(0xB0 | kMelodyChannel)) + char(7) + char(100));
    // All starts are drawn before any release, because a release may be cut at a later start of
    // the same key.
    std::vector<std::int64_t> ons;
    for (const WrittenNote& note : tune.notes)
        ons.push_back(tickOf(note.start, jitter(random)));
    for (std::size_t i = 0; i < tune.notes.size(); ++i) {
        const WrittenNote& note = tune.notes[i];
        // Each release lies at least one tick after its note's start, even when held is small or
        // the shift pulls it back.
        std::int64_t off = std::max(ons[i] + 1,
                                    tickOf(note.start + note.value * writing.held, jitter(random)));
        // A player lets a key go before striking it again.
        for (std::size_t j = i + 1; j < tune.notes.size(); ++j)
            if (tune.notes[j].midiNote == note.midiNote) {
                off = std::min(off, ons[j]);
                break;
            }
        melody.note(kMelodyChannel, note.midiNote, ons[i], off, writing.noteOnZeroAsOff);
    }

    TrackWriter chordTrack(writing.noteOnZeroAsOff);
    TrackWriter drumTrack(writing.noteOnZeroAsOff);
    if (writing.accompaniment) {
        TrackWriter& chords = writing.format == 0 ? conductor : chordTrack;
        TrackWriter& drums = writing.format == 0 ? conductor : drumTrack;
        // A bar in sixteenths: 4/4 gives 16, 3/4 and 6/8 give 12.
        const double bar = tune.beats * 16.0 / tune.beatNote;
        for (double at = 0; at < tune.end; at += bar) {
            for (const int key : {48, 52, 55})
                chords.note(kChordChannel, key, tickOf(at, 0), tickOf(std::min(at + bar, tune.end), 0),
                            writing.noteOnZeroAsOff);
            // A drum stroke of half a sixteenth on each beat; the accompaniment is never shifted.
            for (double beat = at; beat < std::min(at + bar, tune.end); beat += 16.0 / tune.beatNote)
                drums.note(kDrumChannel, 36, tickOf(beat, 0), tickOf(beat + 0.5, 0), writing.noteOnZeroAsOff);
        }
    }

    std::vector<QByteArray> chunks{conductor.chunk(end)};
    if (writing.format == 1) {
        chunks.push_back(melodyTrack.chunk(end));
        if (writing.accompaniment) {
            chunks.push_back(chordTrack.chunk(end));
            chunks.push_back(drumTrack.chunk(end));
        }
    }
    // Header: chunk length 6, format, number of track chunks, ticks per quarter.
    QByteArray file = QByteArray("MThd") + bigEndian(6, 4) + bigEndian(std::uint32_t(writing.format), 2)
        + bigEndian(std::uint32_t(chunks.size()), 2) + bigEndian(std::uint32_t(writing.ticksPerQuarter), 2);
    for (const QByteArray& chunk : chunks)
        file += chunk;
    return file;
}

std::vector<RowCode> writtenRows(const WrittenTune& tune, double factor)
{
    std::vector<RowCode> rows;
    const auto rests = [&](double sixteenths) {
        auto left = std::llround(sixteenths * factor);
        // Fills a gap greedily from the highest rest index down; a remainder too short for any
        // rest gives no row.
        for (int rest = kRestCount - 1; rest >= 0; --rest)
            for (; left >= RestDurations[std::size_t(rest)]; left -= RestDurations[std::size_t(rest)])
                rows.push_back(restCode(rest));
    };
    double at = 0;
    for (const WrittenNote& note : tune.notes) {
        rests(note.start - at);
        // Each written value times the factor must equal a chip note length, or the tune has no
        // plain rows.
        const auto length = std::llround(note.value * factor);
        const auto* lengths = NoteDurations.begin();
        const auto index = std::find(lengths, lengths + kLengthCount, length) - lengths;
        if (index == kLengthCount)
            throw std::invalid_argument("no chip length: " + std::to_string(length));
        rows.push_back(noteCode(note.midiNote - kKeyToNote, int(index)));
        at = note.start + note.value;
    }
    rests(tune.end - at);
    return rows;
}

} // namespace tw::test
