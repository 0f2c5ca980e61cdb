/*
 * Builds a format-0 Standard MIDI File in memory and hands it to writeAll. midiFileBytes writes
 * the header chunk, then has trackEvents build the one track's events first, because the track
 * header must state their byte count before they follow. trackEvents puts the track name, tempo
 * and program change at time zero, then a note on and note off for each sounding row. The time of
 * rests and of silent keys is carried into the next event's delta. The helpers encode
 * variable-length delta times and fixed-width big-endian numbers.
 */
#include "codecs/midi/midi_file_writer.h"

#include "codecs/files/cp932.h"
#include "codecs/midi/midi_messages.h"
#include "codecs/score/row_timing.h"

#include <QFileDevice>
#include <QtEndian>
#include <cerrno>

namespace tw {
namespace {

// The end-of-track meta event: type 2F with a data length of zero; a track must end with it.
constexpr char kEndOfTrack[] = {'\xFF', '\x2F', '\x00'};
constexpr int kTrackNameMeta = 0x03;
constexpr int kTempoMeta = 0x51;
// The tempo meta event holds microseconds per quarter note: a tempo of 120 gives 60000000 / 120 =
// 500000.
constexpr int kMicrosPerMinute = 60000000;
// Data bytes of text events: anything longer than this is no title of ours.
constexpr int kMaxTextLength = 127;

// A variable-length quantity: seven bits per byte, most significant group first, every byte but
// the last with its top bit set. 480 = 0x1E0 gives groups 0x60 and 0x03 and is written 0x83 0x60.
// Five groups cover any 32-bit value.
void appendVariableLength(QByteArray& out, quint32 value)
{
    char groups[5];
    int count = 0;
    do {
        groups[count++] = char(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    // The groups were collected lowest first, so they go out in reverse.
    while (count > 1)
        out.append(char(groups[--count] | 0x80));
    out.append(groups[0]);
}

// A short message as the editor hands it to the synthesizer: status in the lowest byte.
void appendShortMessage(QByteArray& out, quint32 delta, std::uint32_t message, int dataBytes)
{
    appendVariableLength(out, delta);
    // Writes dataBytes + 1 bytes, lowest first: the status, then the data, so a note takes three
    // bytes and a program change two.
    for (int i = 0; i <= dataBytes; ++i)
        out.append(char((message >> (8 * i)) & 0xFF));
}

void appendBigEndian(QByteArray& out, quint32 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

QByteArray trackEvents(const QString& title, int tempo, int program, std::span<const RowCode> rows)
{
    QByteArray events;
    // The name's length must fit the single byte written before it, hence the cut to 127 bytes; an
    // empty title writes no name event at all.
    if (const QByteArray name = cp932::encode(title).left(kMaxTextLength); !name.isEmpty()) {
        events.append('\x00').append('\xFF').append(char(kTrackNameMeta)).append(char(name.size()));
        events.append(name);
    }
    events.append('\x00').append('\xFF').append(char(kTempoMeta)).append('\x03');
    appendBigEndian(events, quint32(kMicrosPerMinute / tempo), 3);
    // Status 0xC0 is channel 1, as are the notes.
    appendShortMessage(events, 0, programChangeMessage(program), 1);

    // Time passes in rests and in keys the player does not sound, and goes into the next event.
    quint32 pending = 0;
    for (const RowCode code : rows) {
        // A quarter note of four sixteenths lasts 4 * 120 = 480 ticks.
        const quint32 ticks = quint32(sixteenthsOf(code) * kTicksPerSixteenth);
        const int key = keyOf(code);
        if (!isSoundingKey(key) || ticks == 0) {
            pending += ticks;
            continue;
        }
        // The note on waits out the carried time; its note off comes after the row's own ticks, so
        // notes never overlap.
        appendShortMessage(events, pending, noteOnMessage(key, kNoteOnBase), 2);
        appendShortMessage(events, ticks, noteOffMessage(key), 2);
        pending = 0;
    }
    // Trailing rests become the delta of the end-of-track event, so the track lasts as long as the
    // melody.
    appendVariableLength(events, pending);
    events.append(kEndOfTrack, sizeof kEndOfTrack);
    return events;
}

} // namespace

QByteArray midiFileBytes(const QString& title, int tempo, int program, std::span<const RowCode> rows)
{
    // Chunk type, header length 6, format 0, and one track.
    QByteArray file("MThd\0\0\0\x06\0\0\0\x01", 12);
    // The division: ticks per quarter note, 480.
    appendBigEndian(file, kTicksPerQuarter, 2);
    const QByteArray events = trackEvents(title, tempo, program, rows);
    file.append("MTrk", 4);
    // The track length counts the event bytes only, not the chunk's own eight.
    appendBigEndian(file, quint32(events.size()), 4);
    return file + events;
}

std::expected<void, WriteError> writeMidiFile(QIODevice& device, const QString& title, int tempo, int program,
                                              std::span<const RowCode> rows)
{
    return writeAll(device, midiFileBytes(title, tempo, program, rows));
}

} // namespace tw
