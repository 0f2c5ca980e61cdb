// Bytes that are no good MIDI file: one sentence on what is wrong, no crash, no hang.

#include "codecs/midi/midi_messages.h"
#include "import/melody_import.h"
#include "import/oversized_events.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

namespace tw {
namespace {

QByteArray bigEndian(quint32 v, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char(v >> (8 * i)));
    return out;
}
QByteArray be32(quint32 v) { return bigEndian(v, 4); }

QByteArray header(int format, int tracks, int division)
{
    return QByteArray("MThd", 4) + be32(6) + bigEndian(format, 2) + bigEndian(tracks, 2)
        + bigEndian(division, 2);
}

QByteArray chunk(const QByteArray& events, quint32 claimed)
{
    return QByteArray("MTrk", 4) + be32(claimed) + events;
}
QByteArray chunk(const QByteArray& events) { return chunk(events, quint32(events.size())); }

const QByteArray kNote("\x00\x90\x3C\x64\x60\x80\x3C\x00", 8);
const QByteArray kEnd("\x00\xFF\x2F\x00", 4);

// A meta or system-exclusive event at delta 0 holding `data`: `type` 0xF0 is system exclusive.
QByteArray event(int type, const QByteArray& data)
{
    QByteArray event(1, '\x00');
    event.append(type == 0xF0 ? QByteArray(1, '\xF0') : QByteArray("\xFF", 1) + char(type));
    QByteArray size(1, char(data.size() & 0x7F));
    for (qsizetype rest = data.size() >> 7; rest > 0; rest >>= 7)
        size.prepend(char(0x80 | (rest & 0x7F)));
    return event + size + data;
}
QByteArray longEvent(int type, qsizetype length, char fill) { return event(type, QByteArray(length, fill)); }

TEST(BadMidi, SaysWhatIsWrong)
{
    using enum ImportProblem;
    const struct {
        const char* name;
        QByteArray bytes;
        ImportProblem problem;
        const char* reason;
    } cases[] = {
        {"a track that claims 4 GB", header(0, 1, 96) + chunk(kNote + kEnd, 0xFFFFFFFF), MidiCutShort,
         "the file ends inside track 1, which claims more bytes than the file has left"},
        {"a chunk cut short", header(0, 1, 96) + chunk(kNote + kEnd).chopped(3), MidiCutShort,
         "the file ends inside track 1, which claims more bytes than the file has left"},
        {"a header cut short", header(0, 1, 96).first(10), MidiCutShort, "the file ends inside its header"},
        {"more tracks announced than held", header(1, 65535, 96) + chunk(kNote + kEnd), MidiCutShort,
         "the header announces 65535 tracks, the file holds 1"},
        {"a tempo of zero",
         header(0, 1, 96) + chunk(QByteArray("\x00\xFF\x51\x03\x00\x00\x00", 7) + kNote + kEnd), MidiDamaged,
         "a tempo of 0 microseconds per quarter note in track 1"},
        // portSMF reads a tempo's three bytes even from an empty event; they read as zero here.
        {"an empty tempo event first",
         header(0, 1, 96) + chunk(QByteArray("\x00\xFF\x51\x00", 4) + kNote + kEnd), MidiDamaged,
         "a tempo of 0 microseconds per quarter note in track 1"},
        {"no ticks per quarter", header(0, 1, 0) + chunk(kNote + kEnd), MidiUnsupported,
         "its time division is 0 ticks per quarter note"},
        {"format 2", header(2, 1, 96) + chunk(kNote + kEnd), MidiUnsupported,
         "format 2 (independent patterns) is not supported"},
        {"a status byte where a note belongs",
         header(0, 1, 96) + chunk(QByteArray("\x00\x90\x90\x64", 4) + kEnd), MidiDamaged,
         "a data byte above 127 in track 1"},
        {"running status with no status", header(0, 1, 96) + chunk(QByteArray("\x00\x3C\x64", 3) + kEnd),
         MidiDamaged, "unexpected running status in track 1"},
        {"a second chunk that is no track",
         header(1, 2, 96) + chunk(kNote + kEnd) + QByteArray("XXXX\0\0\0\0", 8), MidiDamaged,
         "track 2 does not begin with MTrk"},
        {"text in place of a MIDI file", "Scale:d=4,o=5,b=120:c", NotMidi,
         "it is not a Standard MIDI File (it does not begin with MThd)"},
        {"a long text event that claims more than its track",
         header(0, 1, 96) + chunk(longEvent(0x01, 5000, 'a') + kNote + kEnd, 100) + chunk(kEnd), MidiDamaged,
         "an event of 5000 bytes runs past the end of track 1"},
        {"a long system-exclusive event past the end of the file",
         header(0, 1, 96) + chunk(longEvent(0xF0, 1 << 20, 'a') + kEnd).first(4000), MidiCutShort,
         "the file ends inside track 1, which claims more bytes than the file has left"},
        {"empty", QByteArray(), Empty, "it is empty"},
        {"too large", QByteArray(kMaxImportBytes + 1, 'x'), TooLarge, "it is larger than 16 MiB"},
    };
    for (const auto& c : cases) {
        const auto source = readImportSource(c.bytes, ImportFormat::Midi);
        ASSERT_FALSE(source.has_value()) << c.name;
        EXPECT_EQ(source.error(), (ImportFailure{c.problem, QString::fromUtf8(c.reason)})) << c.name;
    }
}

// Events far longer than any melody needs cost portSMF the square of their length: they are cut
// before it reads them, and what the melody uses of them stays.
TEST(BadMidi, LongEventsAreCutAndTheTuneStays)
{
    const struct {
        const char* name;
        QByteArray events;
        QString title;
    } cases[] = {
        {"a text event of 4 MiB", longEvent(0x01, 4 << 20, 'a'), {}},
        {"a system-exclusive event of 2 MiB", longEvent(0xF0, 2 << 20, '\x7F'), {}},
        {"a track name of 2 MiB, read as far as a title goes", longEvent(0x03, 2 << 20, 'b'),
         QString(kMaxEventBytes, u'b')},
        {"a track name just short of the limit", event(0x03, "Ode" + QByteArray(kMaxEventBytes - 3, ' ')),
         QStringLiteral("Ode")},
        {"two long events in a row", longEvent(0x7F, 3000, 'c') + longEvent(0x06, 70000, 'd'), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray file = header(0, 1, 96)
            + chunk(c.events + kNote + QByteArray("\x00\x90\x3E\x64\x60\x80\x3E\x00", 8) + kEnd);
        const auto melody = importMelody(file);
        ASSERT_TRUE(melody.has_value()) << melody.error().detail.toStdString();
        EXPECT_EQ(melody->fitted.rows, (std::vector<RowCode>{123, 143}));
        EXPECT_EQ(melody->title, c.title);
    }
}

// Every cut and every single-byte change of a small file ends in a melody or a reason.
TEST(BadMidi, AnyCutOrChangedByteEndsInAnswer)
{
    const QByteArray file = header(1, 2, 96)
        + chunk(QByteArray("\x00\xFF\x03\x03Ode\x00\xFF\x51\x03\x07\xA1\x20"
                           "\x00\xFF\x58\x04\x04\x02\x18\x08",
                           21)
                + kEnd)
        + chunk(kNote + QByteArray("\x00\x90\x3E\x64\x60\x3E\x00", 7) + kEnd);
    for (qsizetype size = 0; size <= file.size(); ++size)
        (void)importMelody(file.first(size));
    for (qsizetype at = 0; at < file.size(); ++at)
        for (const char value : {'\x00', '\x7F', '\x80', '\xFF'}) {
            QByteArray changed = file;
            changed[at] = value;
            const auto melody = importMelody(changed);
            EXPECT_TRUE(melody.has_value() || !melody.error().detail.isEmpty()) << at;
        }
}

// A million notes in running status: read within moments, cut at the row limit.
TEST(BadMidi, AMillionNotesAreCutAtTheRowLimit)
{
    QByteArray events("\x00\x90", 2);
    events.reserve(6 * 1000000 + 16);
    for (int i = 0; i < 1000000; ++i)
        events.append("\x3C\x64\x30\x3C\x00\x30", 6); // on, an eighth's 48 ticks later off, and on
    events.append("\xFF\x2F\x00", 3);                 // the last off's delta is already written
    QElapsedTimer timer;
    timer.start();
    const auto melody = importMelody(header(0, 1, 96) + chunk(events));
    ASSERT_TRUE(melody.has_value()) << melody.error().detail.toStdString();
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_EQ(melody->fitted.rows.size(), std::size_t(kMaxRows));
    EXPECT_TRUE(melody->fitted.report.rowsCut);
    // The notes past the first kMaxLineNotes are left unread; of those read, 250 fill the rows.
    EXPECT_TRUE(melody->fitted.report.restUnread);
    EXPECT_EQ(melody->fitted.report.notesCut, kMaxLineNotes - 250);
    EXPECT_EQ(std::get<MidiLineFacts>(melody->source).chosen.notes, 1000000);
}

// Many short tracks of a note on each channel: a list the window can show, the default first.
TEST(BadMidi, AFileOfOverAThousandVoicesOffersTheFirstThousand)
{
    QByteArray file = header(1, 80, 96);
    for (int track = 1; track <= 80; ++track) {
        QByteArray events;
        for (int channel = 0; channel < 16; ++channel) {
            const char on = char(0x90 | channel);
            const char off = char(0x80 | channel);
            events += QByteArray(1, '\x00') + on + '\x3C' + '\x64' + '\x60' + off + '\x3C' + '\x00';
            if (track == 70 && channel == 3) // a second note: the most note starts
                events += QByteArray(1, '\x00') + on + '\x3E' + '\x64' + '\x60' + off + '\x3E' + '\x00';
        }
        file += chunk(events + kEnd);
    }
    const auto source = readImportSource(file, ImportFormat::Midi);
    ASSERT_TRUE(source.has_value()) << source.error().detail.toStdString();
    const std::vector<LineOption> options = lineOptions(*source);
    ASSERT_EQ(options.size(), kMaxLineOptions);
    EXPECT_EQ(options[0].choice, (ImportChoice{70, 4, {}}));
    EXPECT_EQ(options[1].choice, (ImportChoice{1, 1, {}}));
    EXPECT_EQ(std::get<MidiFile>(*source).voices.size(), 80u * 15u);
}

QByteArray fileOf(const char* name)
{
    QFile file(QStringLiteral(TUNEWRIGHT_SOURCE_DIR "/tests/import/files/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// A track that ends inside a long event's length field, before the event's data: the cutting
// of long events once read past the end of the file there, and crashed or showed what lay
// beyond it as a title.
TEST(BadMidi, ATrackThatEndsInsideALongEventIsDamaged)
{
    const QByteArray longName = QByteArray("\x00\xFF\x03\x88\x01", 5); // 1025 bytes of name
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"the file that crashed the editor", fileOf("crash-straddling-meta.mid"),
         "an event of 1099511627776 bytes runs past the end of track 1"},
        {"a name whose length field the track ends in",
         header(0, 1, 96) + chunk(longName + QByteArray(8, 'A') + kNote + kEnd, 4),
         "an event of 1025 bytes runs past the end of track 1"},
        {"a name whose data begins where the track ends",
         header(0, 1, 96) + chunk(longName + QByteArray(8, 'A') + kNote + kEnd, 5),
         "an event of 1025 bytes runs past the end of track 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cut = withOversizedEventsCut(c.bytes);
        ASSERT_FALSE(cut.has_value());
        EXPECT_EQ(cut.error(), (ImportFailure{ImportProblem::MidiDamaged, QString::fromUtf8(c.reason)}));
        EXPECT_EQ(importMelody(c.bytes).error(), cut.error());
    }
    // The same name whole, ending with its track, is cut as any long event is.
    const QByteArray whole = longName + QByteArray(1025, 'A');
    const auto melody = importMelody(header(1, 2, 96) + chunk(whole + kEnd) + chunk(kNote + kEnd));
    ASSERT_TRUE(melody.has_value()) << melody.error().detail.toStdString();
    EXPECT_EQ(melody->title, QString(kMaxEventBytes, u'A'));
}

// A note still sounding where its track ends, after a delta time of nine bytes: it ends where
// ticks are held, so nothing about its length can overflow.
TEST(BadMidi, ANoteSoundingToAFarTrackEndEndsAtTheFarLimit)
{
    const QByteArray bytes = fileOf("far-note-end.mid");
    const auto file = readMidiFile(bytes);
    ASSERT_TRUE(file.has_value()) << file.error().detail.toStdString();
    ASSERT_EQ(file->voices.size(), 1u);
    EXPECT_EQ(file->voices.front().notes,
              (std::vector<TuneNote>{{1, kMaxTuneTicks, 60}, {0, kMaxTuneTicks, 72}}));
    EXPECT_EQ(file->trackEnds, std::vector<std::int64_t>{kMaxTuneTicks});

    // The higher note holds the line: a whole note, then whole rests as far as rows go.
    const auto melody = importMelody(bytes);
    ASSERT_TRUE(melody.has_value()) << melody.error().detail.toStdString();
    std::vector<RowCode> rows(kMaxRows, restCode(kRestCount - 1));
    rows.front() = noteCode(72 - kKeyToNote, kLengthCount - 1);
    EXPECT_EQ(melody->fitted.rows, rows);
    EXPECT_TRUE(melody->fitted.report.rowsCut);
}

// Notes that begin together count one by one against the note limit, as chords or as one key
// struck again and again on one tick: a file of millions of them keeps no more than the limit.
TEST(BadMidi, NotesBeginningTogetherCountAgainstTheNoteLimit)
{
    const auto eventsOf = [](int ticks, const QByteArray& chord) {
        QByteArray events("\x00\x90", 2);
        for (int tick = 0; tick < ticks; ++tick)
            for (qsizetype i = 0; i < chord.size(); ++i)
                events += QByteArray(1, chord[i]) + '\x64' + (i + 1 < chord.size() ? '\x00' : '\x30');
        return events + QByteArray("\xFF\x2F\x00", 3); // the last delta is written already
    };
    const struct {
        const char* name;
        QByteArray events;
        int noteStarts;
    } cases[] = {
        {"one key struck three times the limit on one tick",
         eventsOf(1, QByteArray(3 * kMaxLineNotes, '\x3C')), 1},
        {"chords of four on twice the limit's quarter of ticks",
         eventsOf(kMaxLineNotes / 2, "\x3C\x40\x43\x48"), kMaxLineNotes / 2},
        {"single notes, just the limit", eventsOf(kMaxLineNotes, "\x3C"), kMaxLineNotes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = readMidiFile(header(0, 1, 96) + chunk(c.events));
        ASSERT_TRUE(file.has_value()) << file.error().detail.toStdString();
        const MidiVoiceNotes& voice = file->voices.front();
        EXPECT_EQ(voice.voice.notes, c.noteStarts);
        EXPECT_EQ(voice.notes.size(), std::size_t(kMaxLineNotes));
        EXPECT_EQ(voice.restUnread, c.noteStarts != kMaxLineNotes);
    }
}

} // namespace
} // namespace tw
