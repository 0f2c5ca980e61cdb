// MusicXML read into one line: each element that places notes in time (divisions, durations,
// ties, dots, tuplets, backup and forward, chords), the parts and voices offered, the files
// refused with what is wrong, the hostile ones refused before they cost, and the melody's own
// export read back row for row.

#include "codecs/musicxml/musicxml_writer.h"
#include "import/melody_import.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace tw {
namespace {

// The macro must expand to a string literal, since it is joined to the literal after it. This lets
// fixtures be found in the source tree from any working directory.
const QString kFixtures = QStringLiteral(TUNEWRIGHT_SOURCE_DIR "/tests/import/musicxml/");

QByteArray fixture(const char* name)
{
    QFile file(kFixtures + QLatin1StringView(name));
    // If the fixture cannot be opened, the test is marked failed and readAll returns empty bytes,
    // which the caller then imports.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

//! A partwise score of the parts given, each the text inside its <part>.
QByteArray score(const QStringList& parts, const QString& head = QString())
{
    // Each part gets the id P1, P2 and so on, in both the part-list and its part element, named
    // "Part n" in order. `head` goes before the part-list, where the tests place the work and
    // movement titles.
    QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<score-partwise version=\"4.0\">") + head
        + QStringLiteral("<part-list>");
    for (int i = 0; i < parts.size(); ++i)
        text +=
            QStringLiteral("<score-part id=\"P%1\"><part-name>Part %1</part-name></score-part>").arg(i + 1);
    text += QStringLiteral("</part-list>");
    for (int i = 0; i < parts.size(); ++i)
        text += QStringLiteral("<part id=\"P%1\">%2</part>").arg(i + 1).arg(parts[i]);
    return (text + QStringLiteral("</score-partwise>")).toUtf8();
}

//! A note of `pitch` ("C4", "F#5", "Bb4") lasting `duration` divisions, with more elements after
//! its duration (ties, voice, type, ...) as given.
QString note(const char* pitch, int duration, const QString& more = QString())
{
    // `pitch` is a step letter, an optional '#' or 'b', and one octave digit. With three
    // characters, '#' gives alter 1 and anything else gives -1, so "Bb4" is step B, alter -1,
    // octave 4.
    const QString name = QLatin1StringView(pitch);
    const QString alter = name.size() == 3
        ? (name[1] == u'#' ? QStringLiteral("<alter>1</alter>") : QStringLiteral("<alter>-1</alter>"))
        : QString();
    // A `duration` of 0 or less leaves the duration element out, so the importer has to take the
    // length from what `more` holds: type, dots or time-modification.
    return QStringLiteral("<note><pitch><step>%1</step>%2<octave>%3</octave></pitch>%4%5</note>")
        .arg(name.left(1), alter, name.right(1),
             duration > 0 ? QStringLiteral("<duration>%1</duration>").arg(duration) : QString(), more);
}

//! A note sounding with the one before it.
QString chordNote(const char* pitch, int duration)
{
    // Puts <chord/> first inside the note, which marks it as sounding from the previous note's
    // start.
    return note(pitch, duration).replace(QStringLiteral("<note>"), QStringLiteral("<note><chord/>"));
}

QString rest(int duration)
{
    return QStringLiteral("<note><rest/><duration>%1</duration></note>").arg(duration);
}

QString measure(const QString& content) { return QStringLiteral("<measure>%1</measure>").arg(content); }

QString divisions(int count)
{
    // The count of divisions a quarter note is split into, for the durations that follow.
    return QStringLiteral("<attributes><divisions>%1</divisions></attributes>").arg(count);
}

//! The bytes read as the MusicXML they are named as, and their default line imported.
std::expected<ImportedMelody, ImportFailure> importScore(const QByteArray& bytes)
{
    // The bytes go through readImportSource as MusicXML and then get the default choice of line. A
    // reading failure is passed on unchanged, so its problem and detail can be compared.
    const auto source = readImportSource(bytes, ImportFormat::MusicXml);
    if (!source)
        return std::unexpected(source.error());
    return importMelody(*source);
}

//! The line's notes as "start-end:note" in ticks, with the ticks of a quarter first: "4| 0-4:60".
std::string line(const QByteArray& bytes, const MusicXmlChoice& choice = {})
{
    // A failure at either step turns into a "failed: " string, so error cases compare like any
    // other result.
    const auto read = readMusicXml(bytes);
    if (!read)
        return "failed: " + read.error().detail.toStdString();
    const auto taken = musicXmlLine(*read, choice);
    if (!taken)
        return "failed: " + taken.error().detail.toStdString();
    // The ticks per quarter lead the string because every start and end that follows is counted in
    // them.
    QStringList notes{QString::number(taken->tune.ticksPerQuarter) + u'|'};
    for (const TuneNote& note : taken->tune.notes)
        notes << QStringLiteral("%1-%2:%3").arg(note.start).arg(note.end).arg(note.midiNote);
    return notes.join(u' ').toStdString();
}

// In the divisions-change case, divisions 1 and then 3 give 3 ticks a quarter. The first bar's C4
// of 1 and D4 of 3 become 0-3 and 3-12, and the second bar's E4 of 1 and F4 of 2 become 12-13 and
// 13-15. In the tie case, G4 2-4 tied to G4 4-5 joins into 2-5, while A4 tied to B4 stays two
// notes.
TEST(MusicXmlImport, EachElementPlacesItsNotes)
{
    // These go after a note's duration. A start on one pitch with a stop on another pitch joins
    // nothing.
    const QString tieStart = QStringLiteral("<tie type=\"start\"/>");
    const QString tieStop = QStringLiteral("<tie type=\"stop\"/>");
    const struct {
        const char* what;
        QByteArray score;
        const char* line;
    } cases[] = {
        {"divisions and durations",
         score({measure(divisions(2) + note("C4", 2) + note("D4", 1) + note("E4", 4) + note("F#4", 1))}),
         "2| 0-2:60 2-3:62 3-7:64 7-8:66"},
        {"the divisions change: the ticks become their common multiple",
         score({measure(divisions(1) + note("C4", 1) + note("D4", 3))
                + measure(divisions(3) + note("E4", 1) + note("F4", 2))}),
         "3| 0-3:60 3-12:62 12-13:64 13-15:65"},
        {"a tie over a bar line is one note, a tie of another pitch is none",
         score({measure(divisions(1) + note("C4", 2) + note("G4", 2, tieStart))
                + measure(note("G4", 1, tieStop) + note("A4", 1, tieStart) + note("B4", 2, tieStop))}),
         "1| 0-2:60 2-5:67 5-6:69 6-8:71"},
        {"the notation's tie alone ties too",
         score({measure(divisions(1)
                        + note("C4", 2, QStringLiteral("<notations><tied type=\"start\"/></notations>"))
                        + note("C4", 2, QStringLiteral("<notations><tied type=\"stop\"/></notations>")))}),
         "1| 0-4:60"},
        {"a flat is the sharp of the key below",
         score({measure(divisions(1) + note("Bb4", 1) + note("Eb5", 1))}), "1| 0-1:70 1-2:75"},
        {"a note without a duration takes its type and dots",
         score({measure(divisions(1) + note("C4", 0, QStringLiteral("<type>quarter</type><dot/>"))
                        + note("D4", 0, QStringLiteral("<type>eighth</type>")))}),
         "2| 0-3:60 3-4:62"},
        {"a triplet without durations takes its time-modification",
         score({measure(
             divisions(1)
             + note("C4", 0,
                    QStringLiteral("<type>eighth</type><time-modification><actual-notes>3</actual-notes>"
                                   "<normal-notes>2</normal-notes></time-modification>"))
                   .repeated(3)
             + note("D4", 1))}),
         "3| 0-1:60 1-2:60 2-3:60 3-6:62"},
        {"a triplet with durations",
         score({measure(divisions(3) + note("C4", 1).repeated(3) + note("D4", 3))}),
         "3| 0-1:60 1-2:60 2-3:60 3-6:62"},
        {"a chord keeps its top note and takes no time of its own",
         score({measure(divisions(1) + note("C4", 2) + chordNote("G4", 2) + chordNote("E4", 2)
                        + note("A4", 1))}),
         "1| 0-2:67 2-3:69"},
        {"rests take time, grace notes none",
         score({measure(
             divisions(1) + note("C4", 1) + rest(2)
             + QStringLiteral(
                 "<note><grace/><pitch><step>B</step><octave>4</octave></pitch><type>eighth</type></note>")
             + note("D4", 1))}),
         "1| 0-1:60 3-4:62"},
        {"forward moves a voice on, as a rest would",
         score({measure(divisions(1) + note("C4", 1)
                        + QStringLiteral("<forward><duration>2</duration></forward>") + note("D4", 1))}),
         "1| 0-1:60 3-4:62"},
        {"rests after the last note are no part of the tune",
         score({measure(divisions(1) + note("C4", 1) + rest(3)) + measure(rest(4))}), "1| 0-1:60"},
    };
    // The whole line string is compared, so a failure shows every start, end and pitch expected
    // and found.
    for (const auto& c : cases)
        EXPECT_EQ(line(c.score), c.line) << c.what;
}

TEST(MusicXmlImport, BackupLaysAVoiceOverAnother)
{
    // Voice 1 plays two halves, backup returns to the bar's start, voice 2 a rest and a half;
    // the next bar begins after the longest voice.
    const QString voice1 = QStringLiteral("<voice>1</voice>");
    const QString voice2 = QStringLiteral("<voice>2</voice>");
    const QByteArray bytes = score(
        {measure(
             divisions(1) + note("E5", 2, voice1) + note("F5", 2, voice1)
             + QStringLiteral(
                 "<backup><duration>4</duration></backup><note><rest/><duration>1</duration><voice>2</voice></note>")
             + note("C4", 2, voice2))
         + measure(note("G5", 4, voice1))});
    // The default line is voice 1. Its second bar starts at tick 4, the end of the longer voice.
    EXPECT_EQ(line(bytes), "1| 0-2:76 2-4:77 4-8:79");
    // With no part named, voice 2 is looked for across the score. Its C4 starts at tick 1, after
    // the one-division rest that follows the backup to 0.
    EXPECT_EQ(line(bytes, {std::nullopt, QStringLiteral("2")}), "1| 1-3:60");
}

TEST(MusicXmlImport, PartsAndVoicesAreOfferedTheFullestFirst)
{
    // Part 1 holds one note in voice 1. Part 2 holds three notes in voice 1 and, after a backup,
    // one in voice 5.
    const QByteArray bytes = score({measure(divisions(1) + note("C4", 4)),
                                    measure(divisions(1) + note("D5", 1) + note("E5", 1) + note("F5", 2)
                                            + QStringLiteral("<backup><duration>4</duration></backup>")
                                            + note("G4", 4, QStringLiteral("<voice>5</voice>")))});
    const auto source = readImportSource(bytes, ImportFormat::MusicXml);
    ASSERT_TRUE(source.has_value()) << source.error().detail.toStdString();
    // Options are ordered by note count, most first. Part 2 voice 1 leads with 3 notes from 74 to
    // 77. The two single-note voices follow in score order, part 1 before part 2's voice 5.
    const std::vector<LineOption> options = lineOptions(*source);
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0],
              (LineOption{{{}, {}, {}, 2, QStringLiteral("1")},
                          2,
                          QStringLiteral("Part 2"),
                          {},
                          3,
                          74,
                          77,
                          QStringLiteral("1")}));
    EXPECT_EQ(options[1].choice, (ImportChoice{{}, {}, {}, 1, QStringLiteral("1")}));
    EXPECT_EQ(options[2].choice, (ImportChoice{{}, {}, {}, 2, QStringLiteral("5")}));
    const auto melody = importMelody(*source, options[2].choice);
    ASSERT_TRUE(melody.has_value());
    const auto& facts = std::get<MusicXmlLineFacts>(melody->source);
    // The facts name part 2, voice "5" and its one note, as chosen through the option.
    EXPECT_EQ(facts.chosen, (MusicXmlVoice{2, QStringLiteral("5"), 1}));
    EXPECT_EQ(facts.partName, QStringLiteral("Part 2"));
    EXPECT_EQ(melody->fitted.rows, (std::vector<RowCode>{noteCode(7, 7)}));
}

TEST(MusicXmlImport, TheTitleAndTheTempoAreTheScoresOwn)
{
    // `notes` starts with "<measure>", nine characters. The cases drop them with mid(9) so a
    // direction can go first inside the measure.
    const QString notes = measure(divisions(1) + note("C5", 4));
    const struct {
        const char* what;
        QByteArray score;
        const char* title;
        double bpm;
    } cases[] = {
        {"the work's title and a sound tempo",
         score({QStringLiteral("<measure><direction><sound tempo=\"90\"/></direction>") + notes.mid(9)},
               QStringLiteral(
                   "<work><work-title> 歓喜の歌 </work-title></work><movement-title>IV</movement-title>")),
         "歓喜の歌", 90},
        {"the movement's title and a metronome mark of dotted quarters",
         score({QStringLiteral(
                    "<measure><direction><direction-type><metronome><beat-unit>quarter</beat-unit>"
                    "<beat-unit-dot/><per-minute>c. 60</per-minute></metronome></direction-type></direction>")
                + notes.mid(9)},
               QStringLiteral("<movement-title>IV</movement-title>")),
         "IV", 90},
        {"no title and no tempo", score({notes}), "", 120},
    };
    // A dotted quarter at 60 is 90 quarters a minute, and the "c. " before the number is passed
    // over. The work title wins over the movement title and is trimmed. With neither a title nor a
    // tempo, the title is empty and the tempo is a single change to 120 at tick 0.
    for (const auto& c : cases) {
        const auto read = readMusicXml(c.score);
        ASSERT_TRUE(read.has_value()) << c.what << ": " << read.error().detail.toStdString();
        EXPECT_EQ(read->title, QString::fromUtf8(c.title)) << c.what;
        EXPECT_EQ(read->tempos, (std::vector<TempoChange>{{0, c.bpm}})) << c.what;
    }
}

TEST(MusicXmlImport, AFileFromElsewhereIsImported)
{
    // Written by hand as a notation program would, and the same zipped with its container.
    for (const char* name : {"ode.musicxml", "ode.mxl"}) {
        const QByteArray bytes = fixture(name);
        // With no file name given, the format is told from the bytes alone, for both the plain XML
        // and the zipped container.
        EXPECT_EQ(claimedFormat(QString(), bytes), ImportFormat::MusicXml) << name;
        // Here the raw bytes go straight to importMelody, which reads them as well as choosing and
        // fitting the line.
        const auto melody = importMelody(bytes);
        ASSERT_TRUE(melody.has_value()) << name << ": " << melody.error().detail.toStdString();
        EXPECT_EQ(melody->title, QStringLiteral("Ode")) << name;
        EXPECT_EQ(melody->fitted.tempo, 150) << name;
        EXPECT_EQ(melody->fitted.rows, (std::vector<RowCode>{163, 163, 173, 193, 194, 171, 165})) << name;
    }
}

TEST(MusicXmlImport, WhatIsWrongIsSaid)
{
    // "cut short" drops the score's last 20 bytes. In "an octave out of range", replace changes
    // the note's only '4', its octave, into 12. The last case is one byte of tag plus
    // kMaxMusicXmlBytes spaces, so it goes past the bound.
    const struct {
        const char* what;
        QByteArray bytes;
        ImportProblem problem;
        const char* detail;
    } cases[] = {
        {"no XML", "hello", ImportProblem::NotMusicXml, "it is not XML (line 1: Start tag expected.)"},
        {"another XML", "<html><body/></html>", ImportProblem::NotMusicXml,
         "it is not MusicXML: its first element is <html>, not <score-partwise>"},
        {"a timewise score", "<score-timewise/>", ImportProblem::MusicXmlUnsupported,
         "it is a timewise score; only partwise scores are read"},
        {"cut short", score({measure(divisions(1) + note("C4", 1))}).chopped(20),
         ImportProblem::MusicXmlDamaged, "line 2: Premature end of document."},
        {"a duration of no number", score({measure(note("C4", 0, QStringLiteral("<duration>x</duration>")))}),
         ImportProblem::MusicXmlDamaged, "line 2: a note's duration \"x\" is no positive number"},
        {"an octave out of range", score({measure(note("C4", 1).replace(u'4', QStringLiteral("12")))}),
         ImportProblem::MusicXmlDamaged, "line 2: a pitch's octave \"12\" is none of 0 to 9"},
        {"rests only", score({measure(rest(4))}), ImportProblem::MusicXmlNoNotes, "it holds no notes"},
        {"a damaged container", QByteArray("PK\x03\x04", 4) + QByteArray(100, 'x'),
         ImportProblem::MusicXmlDamaged, "its compressed container cannot be read (Not a zip archive)"},
        {"a container whose score inflates past the bound", fixture("inflates-past-the-bound.mxl"),
         ImportProblem::TooLarge, "its big.musicxml inflates to more than 16 MiB"},
        {"a score past the bound", "<score-partwise>" + QByteArray(kMaxMusicXmlBytes, ' '),
         ImportProblem::TooLarge, "it is larger than 16 MiB"},
    };
    // Each failure is checked on both its problem kind and its full detail text.
    for (const auto& c : cases) {
        const auto melody = importScore(c.bytes);
        ASSERT_FALSE(melody.has_value()) << c.what;
        EXPECT_EQ(melody.error().problem, c.problem) << c.what;
        EXPECT_EQ(melody.error().detail.toStdString(), c.detail) << c.what;
    }
}

TEST(MusicXmlImport, APartOrVoiceThatIsNotThereIsSaid)
{
    const QByteArray bytes = score({measure(divisions(1) + note("C4", 4))});
    const struct {
        ImportChoice choice;
        const char* detail;
    } cases[] = {
        {{{}, {}, {}, 3, {}}, "there is no part 3: the score has 1"},
        {{{}, {}, {}, 1, QStringLiteral("2")}, "part 1 holds no notes in voice 2"},
        {{{}, {}, {}, {}, QStringLiteral("7")}, "the score holds no notes in voice 7"},
    };
    for (const auto& c : cases) {
        const auto melody = importMelody(bytes, c.choice);
        ASSERT_FALSE(melody.has_value());
        EXPECT_EQ(melody.error().problem, ImportProblem::NoSuchPart);
        EXPECT_EQ(melody.error().detail.toStdString(), c.detail);
    }
}

// ---- Hostile files ---------------------------------------------------------------------------

TEST(MusicXmlImport, HostileFilesAreRefusedBeforeTheyCost)
{
    const QByteArray notes = score({measure(divisions(1) + note("C4", 1))});
    // The score from its root element on, without the XML declaration, so a DOCTYPE can be put in
    // front of it.
    const QByteArray body = notes.mid(notes.indexOf("<score-partwise"));
    // Ten entities each ten times the one before: a billion "lol"s from a kilobyte.
    QByteArray laughs = "<!ENTITY lol0 \"lol\">";
    for (int i = 1; i < 10; ++i)
        laughs += QStringLiteral("<!ENTITY lol%1 \"%2\">")
                      .arg(i)
                      .arg(QStringLiteral("&lol%1;").arg(i - 1).repeated(10))
                      .toUtf8();
    // The top entity is referenced in the work title, so expanding it would land in text the
    // importer reads.
    const QByteArray laughsInTitle = QByteArray(body).replace(
        "<part-list>", "<work><work-title>&lol9;</work-title></work><part-list>");
    const struct {
        const char* what;
        QByteArray bytes;
        ImportProblem problem;
    } cases[] = {
        {"a billion laughs",
         "<?xml version=\"1.0\"?><!DOCTYPE score-partwise [" + laughs + "]>" + laughsInTitle,
         ImportProblem::MusicXmlUnsupported},
        {"laughs in parameter entities",
         "<?xml version=\"1.0\"?><!DOCTYPE score-partwise [<!ENTITY % a \"<!ENTITY b 'x'>\"> %a;]>" + body,
         ImportProblem::MusicXmlUnsupported},
        {"an external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE score-partwise [<!ENTITY x SYSTEM \"/etc/passwd\">]>"
             + QByteArray(body).replace("<part-list>",
                                        "<work><work-title>&x;</work-title></work><part-list>"),
         ImportProblem::MusicXmlUnsupported},
        {"a nesting a million deep", "<score-partwise>" + QByteArray("<a>").repeated(1'000'000),
         ImportProblem::MusicXmlUnsupported},
    };
    // Only the problem kind is checked; the detail is printed when the kind differs.
    for (const auto& c : cases) {
        const auto melody = importScore(c.bytes);
        ASSERT_FALSE(melody.has_value()) << c.what;
        EXPECT_EQ(melody.error().problem, c.problem) << c.what << ": " << melody.error().detail.toStdString();
    }
    // The control: the same score without the declarations imports.
    EXPECT_TRUE(importMelody(notes).has_value());
}

TEST(MusicXmlImport, AnUndeclaredEntityIsDamageNotText)
{
    // &x; is referenced with no DOCTYPE declaring it.
    const QByteArray bytes = score({measure(divisions(1) + note("C4", 1))},
                                   QStringLiteral("<work><work-title>&x;</work-title></work>"));
    const auto melody = importMelody(bytes);
    ASSERT_FALSE(melody.has_value());
    EXPECT_EQ(melody.error().problem, ImportProblem::MusicXmlDamaged) << melody.error().detail.toStdString();
}

TEST(MusicXmlImport, ManyNotesAreReadUpToTheLinesBound)
{
    // Far more notes than rows: the line keeps the first ones and says that it stopped.
    const QByteArray bytes = score({measure(divisions(1) + note("C5", 1).repeated(kMaxLineNotes + 100))});
    const auto read = readMusicXml(bytes);
    ASSERT_TRUE(read.has_value());
    // Notes past kMaxLineNotes are not stored, yet the voice's count includes all of them, and
    // restUnread records that some were dropped.
    EXPECT_EQ(read->voices.front().notes.size(), std::size_t(kMaxLineNotes));
    EXPECT_TRUE(read->voices.front().restUnread);
    EXPECT_EQ(read->voices.front().voice.notes, kMaxLineNotes + 100);
}

// ---- The export read back ----------------------------------------------------------------------

// Every key at every length with a rest of each kind among them, and a long melody of every
// value across bar lines. Rests stand alone: two in a row come back as one rest of their time.
std::vector<RowCode> everyRowKind()
{
    // For each length, every key from kFirstKey to kLastKey is followed by one rest, whose kind
    // cycles with the length, so no two rests are ever adjacent. A final note at kLastKey closes
    // the melody.
    std::vector<RowCode> rows;
    for (int length = 0; length < kLengthCount; ++length) {
        for (int key = kFirstKey; key <= kLastKey; ++key)
            rows.push_back(noteCode(key, length));
        rows.push_back(restCode(length % kRestCount));
    }
    rows.push_back(noteCode(kLastKey, 7));
    return rows;
}

std::vector<RowCode> fiveHundredRows()
{
    std::vector<RowCode> rows;
    for (int i = 0; i < kMaxRows; ++i) {
        // Picks spread over 0 to 12; for i = 1, 7919 % 13 is 2. A pick of kLengthCount or more
        // gives a rest only after a note and never in the last row, so rests stand alone and the
        // melody ends on a note.
        const int pick = i * 7919 % 13;
        if (pick >= kLengthCount && !rows.empty() && !isRestCode(rows.back()) && i + 1 < kMaxRows)
            rows.push_back(restCode(pick % kRestCount));
        else
            rows.push_back(noteCode(kFirstKey + i * 31 % 25, pick % kLengthCount));
    }
    return rows;
}

TEST(MusicXmlImport, TheExportComesBackRowForRow)
{
    // A melody that ends in a rest, as the example melody does, keeps it: the export says
    // where the melody ends among the rests that fill its last bar.
    const std::vector<RowCode> endingInARest{noteCode(12, 3), noteCode(14, 4), restCode(2)};
    // Each row list is exported at every tempo in TempoItems and imported back. The rows, the
    // tempo, a factor of {1, 1} and the title must all come back unchanged.
    for (const std::vector<RowCode>& rows : {everyRowKind(), fiveHundredRows(), endingInARest})
        for (const TempoItem& tempo : TempoItems) {
            const auto melody = importMelody(musicXmlBytes(QStringLiteral("歓喜の歌"), tempo.bpm, rows));
            ASSERT_TRUE(melody.has_value()) << melody.error().detail.toStdString();
            EXPECT_EQ(melody->fitted.rows, rows) << tempo.bpm;
            EXPECT_EQ(melody->fitted.tempo, tempo.bpm);
            EXPECT_EQ(melody->fitted.report.factor, (ValueFactor{1, 1})) << tempo.bpm;
            EXPECT_EQ(melody->title, QStringLiteral("歓喜の歌"));
        }
}

} // namespace
} // namespace tw
