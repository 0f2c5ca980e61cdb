// The MusicXML export: what a short melody's file says, element by element, and that every
// export of a table of melodies is valid MusicXML 4.0 by the schema, checked offline by xmllint.

#include "codecs/musicxml/musicxml_writer.h"

#include "support/fail_device.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tw {
namespace {

// Built by string-literal concatenation with the source directory macro, so the test finds
// musicxml.xsd and catalog.xml in the source tree from any working directory.
const QString kSchemaDir = QStringLiteral(TUNEWRIGHT_SOURCE_DIR "/tests/codecs/musicxml/schema");

// The title mixes non-ASCII text with the three characters XML must escape, so the file has to be
// UTF-8 and show them as &lt;&amp;&gt;. With four divisions per quarter every duration counts
// sixteenths. Bar 1 holds 4 + 12, and bar 2 holds the tied 4 plus rests of 4 and 8. The melody
// field says 1 + 4 = 5 quarters.
TEST(MusicXmlWriter, AShortMelodyAsItsFileSaysIt)
{
    // F#4 a quarter, then G4 a whole note from beat 2: a dotted half tied into the next bar,
    // whose rest of three beats fills it.
    const QByteArray file = musicXmlBytes(QStringLiteral("歓喜の歌 <&>"), 90, std::vector<RowCode>{63, 77});
    // The whole file is compared byte for byte, so indentation, element order and the final
    // newline are all part of what is tested.
    EXPECT_EQ(file.toStdString(), R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE score-partwise PUBLIC "-//Recordare//DTD MusicXML 4.0 Partwise//EN" "http://www.musicxml.org/dtds/partwise.dtd">
<score-partwise version="4.0">
  <work>
    <work-title>歓喜の歌 &lt;&amp;&gt;</work-title>
  </work>
  <identification>
    <encoding>
      <software>Tunewright</software>
    </encoding>
    <miscellaneous>
      <miscellaneous-field name="tunewright-melody-quarters">5</miscellaneous-field>
    </miscellaneous>
  </identification>
  <part-list>
    <score-part id="P1">
      <part-name>Chimebox</part-name>
    </score-part>
  </part-list>
  <part id="P1">
    <measure number="1">
      <attributes>
        <divisions>4</divisions>
        <key>
          <fifths>0</fifths>
        </key>
        <time>
          <beats>4</beats>
          <beat-type>4</beat-type>
        </time>
        <clef>
          <sign>G</sign>
          <line>2</line>
        </clef>
      </attributes>
      <direction placement="above">
        <direction-type>
          <metronome>
            <beat-unit>quarter</beat-unit>
            <per-minute>90</per-minute>
          </metronome>
        </direction-type>
        <sound tempo="90"/>
      </direction>
      <note>
        <pitch>
          <step>F</step>
          <alter>1</alter>
          <octave>4</octave>
        </pitch>
        <duration>4</duration>
        <voice>1</voice>
        <type>quarter</type>
        <accidental>sharp</accidental>
      </note>
      <note>
        <pitch>
          <step>G</step>
          <octave>4</octave>
        </pitch>
        <duration>12</duration>
        <tie type="start"/>
        <voice>1</voice>
        <type>half</type>
        <dot/>
        <notations>
          <tied type="start"/>
        </notations>
      </note>
    </measure>
    <measure number="2">
      <note>
        <pitch>
          <step>G</step>
          <octave>4</octave>
        </pitch>
        <duration>4</duration>
        <tie type="stop"/>
        <voice>1</voice>
        <type>quarter</type>
        <notations>
          <tied type="stop"/>
        </notations>
      </note>
      <note>
        <rest/>
        <duration>4</duration>
        <voice>1</voice>
        <type>quarter</type>
      </note>
      <note>
        <rest/>
        <duration>8</duration>
        <voice>1</voice>
        <type>half</type>
      </note>
      <barline location="right">
        <bar-style>light-heavy</bar-style>
      </barline>
    </measure>
  </part>
</score-partwise>
)");
}

// Bar 1 holds the beamed pair's 3 + 1 sixteenths, the quarter rest's 4 and the half rest's 8, so
// the whole rest lands alone in bar 2 and fills it.
TEST(MusicXmlWriter, BeamsAndAWholeBarRestAreWritten)
{
    // A dotted eighth and a sixteenth share a beam, the sixteenth's second one a hook; a whole
    // rest filling its bar is the bar's rest.
    const QString file = QString::fromUtf8(
        musicXmlBytes(QStringLiteral("x"), 120, std::vector<RowCode>{52, 50, 992, 993, 994}));
    EXPECT_TRUE(file.contains(QStringLiteral("<beam number=\"1\">begin</beam>")));
    // The second level's hook must follow the first level's end directly, at the eight-space
    // indent of a note's children.
    EXPECT_TRUE(file.contains(
        QStringLiteral("<beam number=\"1\">end</beam>\n        <beam number=\"2\">backward hook</beam>")));
    EXPECT_TRUE(file.contains(QStringLiteral("<rest measure=\"yes\"/>")));
}

// The error kind is checked too: when the device fails, the result holds an error of kind Other,
// not a value.
TEST(MusicXmlWriter, AFailingDeviceFailsTheWrite)
{
    FailDevice device(100);
    const auto written = writeMusicXml(device, QStringLiteral("x"), 120, std::vector<RowCode>{53});
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().kind, WriteErrorKind::Other);
}

// ---- Every export is valid MusicXML ---------------------------------------------------------

std::vector<RowCode> everyKeyAtEveryLength()
{
    // Lengths form the outer loop, so every key appears at one length before the next length
    // begins: kLengthCount times the key range, in all.
    std::vector<RowCode> rows;
    for (int length = 0; length < kLengthCount; ++length)
        for (int key = kFirstKey; key <= kLastKey; ++key)
            rows.push_back(noteCode(key, length));
    return rows;
}

std::vector<RowCode> everyRestBetweenNotes()
{
    // Each rest follows its own note of length index 3, at a key that rises with the rest index,
    // so no two rests run together.
    std::vector<RowCode> rows;
    for (int rest = 0; rest < kRestCount; ++rest)
        rows.insert(rows.end(), {noteCode(kFirstKey + rest, 3), restCode(rest)});
    return rows;
}

//! Whole, dotted half, dotted quarter and dotted eighth notes from every sixteenth of a bar:
//! each after a short note whose length, with its own, is prime to the bar's sixteen, so the
//! sixteen pairs start it once at each place.
std::vector<RowCode> notesAcrossBarLines()
{
    // The short notes are a sixteenth (index 0) or an eighth (index 1). With their long notes the
    // pairs span 1 + 16 = 17, 1 + 12 = 13, 1 + 6 = 7 and 2 + 3 = 5 sixteenths. For the whole
    // notes, 17 is 1 modulo 16, so they start at sixteenths 1, 2, 3 and on.
    const struct {
        int before;
        int length;
    } pairs[] = {{0, 7}, {0, 6}, {0, 4}, {1, 2}};
    std::vector<RowCode> rows;
    for (const auto& pair : pairs)
        for (int place = 0; place < 16; ++place)
            rows.insert(rows.end(), {noteCode(17, pair.before), noteCode(18 + place % 5, pair.length)});
    return rows;
}

std::vector<RowCode> fiveHundredRows()
{
    // Each ninth row (i % 9 == 8) is a rest, cycling through the rest types. The other rows step
    // the key by 7 modulo 25, which reaches every offset since 7 is prime to 25. They step the
    // length index by 5 modulo kLengthCount.
    std::vector<RowCode> rows;
    for (int i = 0; i < kMaxRows; ++i)
        rows.push_back(i % 9 == 8 ? restCode(i % kRestCount)
                                  : noteCode(kFirstKey + i * 7 % 25, i * 5 % kLengthCount));
    return rows;
}

TEST(MusicXmlWriter, EveryExportIsValidMusicXml)
{
    // findExecutable returns an empty string when xmllint is not on the PATH, and the assertion
    // then ends the test with the hint.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    ASSERT_FALSE(xmllint.isEmpty()) << "xmllint (libxml2-utils) is missing; tools/install-deps installs it";
    // Beside the long tables there is an empty title with only empty rows. There is also a title
    // with escape and control characters, which XML 1.0 cannot carry, so that file validates only
    // if the writer keeps them out.
    const struct {
        const char* name;
        QString title;
        std::vector<RowCode> rows;
    } melodies[] = {
        {"every-key-at-every-length", QStringLiteral("全部の鍵"), everyKeyAtEveryLength()},
        {"every-rest", QStringLiteral("休符"), everyRestBetweenNotes()},
        {"across-bar-lines", QStringLiteral("タイ"), notesAcrossBarLines()},
        {"500-rows", QStringLiteral("500"), fiveHundredRows()},
        {"empty-rows-only", QString(), {0, 0}},
        {"control-characters-in-the-title", QStringLiteral("a\x1b[2Jb\x01"), {53}},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    // One file is written per melody and tempo item, named after both, such as
    // every-rest-60.musicxml.
    for (const auto& melody : melodies)
        for (const TempoItem& tempo : TempoItems) {
            const QString path = dir.filePath(
                QStringLiteral("%1-%2.musicxml").arg(QLatin1String(melody.name)).arg(tempo.bpm));
            // The QFile closes as it leaves scope at the end of each pass, so every file is
            // flushed before xmllint reads it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(writeMusicXml(file, melody.title, tempo.bpm, melody.rows).has_value());
            files << path;
        }

    // One xmllint run checks all files against the schema.
    QProcess lint;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // libxml2 reads XML_CATALOG_FILES, so with --nonet the references the schema makes are
    // resolved through the catalog in the schema directory.
    environment.insert(QStringLiteral("XML_CATALOG_FILES"), kSchemaDir + QStringLiteral("/catalog.xml"));
    lint.setProcessEnvironment(environment);
    lint.start(xmllint,
               QStringList{QStringLiteral("--nonet"), QStringLiteral("--noout"), QStringLiteral("--schema"),
                           kSchemaDir + QStringLiteral("/musicxml.xsd")}
                   + files);
    // All files get two minutes together; on a timeout the test stops here.
    ASSERT_TRUE(lint.waitForFinished(120000));
    // xmllint reports on standard error, one line per file, as its name followed by " validates"
    // or by a failure message.
    const QString said = QString::fromLocal8Bit(lint.readAllStandardError());
    EXPECT_EQ(lint.exitCode(), 0) << said.toStdString();
    // Counting " validates" as well as checking the exit code shows that no file went unchecked. "
    // fails to validate" does not contain that word.
    EXPECT_EQ(said.count(QStringLiteral(" validates")), files.size()) << said.toStdString();
}

} // namespace
} // namespace tw
