// RTTTL ringtones: the format's own examples, tempos the chip lacks, several tunes a file, and
// what is no ringtone.

#include "import/melody_import.h"
#include "import/ringtone_reader.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// The example with which the format is usually explained.
const QByteArray kSimpsons = "Simpsons:d=4,o=5,b=160:32p,c.6,e6,f#6,8a6,g.6,e6,c6,8a,8f#,8f#,8f#,2g";

TEST(Ringtone, ReadsNotesLengthsAndOctaves)
{
    const auto tone = readRingtone(kSimpsons);
    ASSERT_TRUE(tone.has_value()) << tone.error().detail.toStdString();
    EXPECT_EQ(tone->tune.title, QStringLiteral("Simpsons"));
    EXPECT_EQ(tone->tune.tempos, (std::vector<TempoChange>{{0, 160}}));
    ASSERT_EQ(tone->tune.notes.size(), 12u);
    // In ticks of the quarter note: the 32nd pause first, then c6 dotted.
    constexpr int q = kRingtoneTicksPerQuarter;
    EXPECT_EQ(tone->tune.notes[0], (TuneNote{q / 8, q / 8 + q * 3 / 2, 84}));
    EXPECT_EQ(tone->tune.notes[2].midiNote, 90) << "f#6";
    EXPECT_EQ(tone->tune.notes[7].midiNote, 81) << "8a in the default octave 5";
    EXPECT_EQ(tone->tune.notes.back().end - tone->tune.notes.back().start, 2 * q) << "2g";
    EXPECT_EQ(tone->tune.end, tone->tune.notes.back().end);
}

TEST(Ringtone, FitsToTheChip)
{
    const auto scale = importMelody("Scale:d=4,o=5,b=120:c,8d,8e,p,2g");
    ASSERT_TRUE(scale.has_value()) << scale.error().detail.toStdString();
    EXPECT_EQ(scale->fitted.rows, (std::vector<RowCode>{123, 141, 161, 992, 195}));
    EXPECT_EQ(scale->fitted.tempo, 120);
    EXPECT_EQ(scale->title, QStringLiteral("Scale"));
}

TEST(Ringtone, DefaultsAndTheDotAfterTheOctave)
{
    // No settings: d=4, o=6, b=63. The dot may follow the octave as well as the note.
    const auto tone = readRingtone("Defaults::c,8c#6.,8c#.6");
    ASSERT_TRUE(tone.has_value()) << tone.error().detail.toStdString();
    EXPECT_EQ(tone->tune.tempos, (std::vector<TempoChange>{{0, 63}}));
    const std::int64_t quarter = kRingtoneTicksPerQuarter;
    const std::int64_t dottedEighth = quarter / 2 * 3 / 2;
    EXPECT_EQ(tone->tune.notes,
              (std::vector<TuneNote>{{0, quarter, 84},
                                     {quarter, quarter + dottedEighth, 85},
                                     {quarter + dottedEighth, quarter + 2 * dottedEighth, 85}}));
}

TEST(Ringtone, PicksOneOfSeveralByNameOrPlace)
{
    const QByteArray book = "One:d=4,o=5,b=100:c\r\n\r\nTwo:d=4,o=5,b=100:d\nThree:d=4,o=5,b=100:e\n";
    const struct {
        std::optional<QString> choice;
        int index;
        int note;
    } cases[] = {{{}, 1, 72}, {QStringLiteral("two"), 2, 74}, {QStringLiteral("3"), 3, 76}};
    for (const auto& c : cases) {
        const auto tone = readRingtone(book, c.choice);
        ASSERT_TRUE(tone.has_value()) << tone.error().detail.toStdString();
        EXPECT_EQ(tone->index, c.index);
        EXPECT_EQ(tone->count, 3);
        EXPECT_EQ(tone->tune.notes.at(0).midiNote, c.note);
    }
    EXPECT_EQ(
        readRingtone(book, QStringLiteral("Four")).error(),
        (ImportFailure{
            ImportProblem::NoSuchTune,
            QStringLiteral("no tune is named Four and none is number Four; it holds 3 (One, Two, Three)")}));
}

TEST(Ringtone, ListsEveryTuneOfAFileWithItsNotesAndRange)
{
    const QByteArray book = "One:d=4,o=5,b=100:c,e,g\nTwo:d=8,o=6,b=140:a,p,b,c7,d7\nBroken:d=4:c,x\n";
    const auto source = readImportSource(book, ImportFormat::Ringtone);
    ASSERT_TRUE(source.has_value()) << source.error().detail.toStdString();
    EXPECT_EQ(
        lineOptions(*source),
        (std::vector<LineOption>{{{{}, {}, QStringLiteral("1")}, 1, QStringLiteral("One"), {}, 3, 72, 79},
                                 {{{}, {}, QStringLiteral("2")}, 2, QStringLiteral("Two"), {}, 4, 93, 98},
                                 {{{}, {}, QStringLiteral("3")}, 3, QStringLiteral("Broken"), {}, 0, 0, 0}}));
    const auto second = importMelody(*source, lineOptions(*source)[1].choice);
    ASSERT_TRUE(second.has_value()) << second.error().detail.toStdString();
    EXPECT_EQ(second->title, QStringLiteral("Two"));
    EXPECT_EQ(std::get<Ringtone>(second->source).index, 2);
}

// Every value a chip length, at tempos the chip lacks: the values stay, the pace moves to the
// nearest tempo (or to a tempo at twice or half the values, where that pace is nearer).
TEST(Ringtone, KeepsItsRhythmAtTheNearestPace)
{
    const struct {
        QByteArray text;
        int tempo;
        ValueFactor factor;
        std::vector<RowCode> rows;
    } cases[] = {
        {"Eighths:d=8,o=5,b=160:c,d,e,f,g,a,b,c6", 150, {1, 1}, {121, 141, 161, 171, 191, 211, 231, 241}},
        {"Swing:d=8,o=5,b=200:c.,16d,c.,16d,4e,4p", 180, {1, 1}, {122, 140, 122, 140, 163, 992}},
        {"Slow:d=4,o=5,b=80:c,8d,8e,2f,p", 150, {2, 1}, {125, 143, 163, 177, 993}},
        {"Fast:d=4,o=5,b=280:c,d,e,f,2g,p", 150, {1, 2}, {121, 141, 161, 171, 193, 991}},
        {"Default::c,d", 60, {1, 1}, {243, 263}},
        // The lone 32nd rest is dropped, the notes after it moving with it: doubling every value
        // for it would give the same pace.
        {"Odd:d=16,o=5,b=97:c,d,32p,e,f,8g,4a,8b.", 90, {1, 1}, {120, 140, 160, 170, 191, 213, 232}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto melody = importMelody(c.text);
        ASSERT_TRUE(melody.has_value()) << melody.error().detail.toStdString();
        EXPECT_EQ(melody->fitted.tempo, c.tempo);
        EXPECT_EQ(melody->fitted.report.factor, c.factor);
        EXPECT_EQ(melody->fitted.rows, c.rows);
        EXPECT_EQ(melody->fitted.report.notesQuantised, 0);
    }
}

TEST(Ringtone, SaysWhatIsNoRingtone)
{
    using enum ImportProblem;
    const struct {
        QByteArray text;
        ImportProblem problem;
        const char* reason;
    } cases[] = {
        {"just words", NotRingtone, "line 1 is no ringtone: RTTTL reads name:d=4,o=5,b=100:notes"},
        {QByteArrayLiteral("\x00\x01\xFF binary"), NotRingtone,
         "line 1 is no ringtone: RTTTL reads name:d=4,o=5,b=100:notes"},
        {"Bad:d=4,o=5,b=100:c,8x,d", RingtoneDamaged, "line 1 (Bad), note 2 \"8x\" is no RTTTL note"},
        {"Bad:d=4,o=5,b=100:3c", RingtoneDamaged, "line 1 (Bad), note 1 \"3c\" is no RTTTL note"},
        {"Gap:d=4,o=5,b=100:c,,d", RingtoneDamaged, "line 1 (Gap), note 2 \"\" is no RTTTL note"},
        {"Zero:d=4,o=5,b=0:c", RingtoneDamaged,
         "line 1 (Zero): b=0 is out of range (d 1 to 32, o 0 to 9, b 1 to 900)"},
        {"Word:d=four:c", RingtoneDamaged, "line 1 (Word): the setting \"d=four\" is no key=number"},
        // A name from the file is never read as a placeholder of the sentence it stands in.
        {"a%1b:d=4,o=5,b=100:c,8x", RingtoneDamaged, "line 1 (a%1b), note 2 \"8x\" is no RTTTL note"},
        {"%2%1:d=%1:c", RingtoneDamaged, "line 1 (%2%1): the setting \"d=%1\" is no key=number"},
        {"Rests:d=4,o=5,b=100:p,8p", RingtoneNoNotes, "it holds no notes"},
        {"\n \n", NotRingtone, "it holds no ringtone"},
    };
    for (const auto& c : cases) {
        const auto melody = importMelody(c.text);
        ASSERT_FALSE(melody.has_value()) << c.text.toStdString();
        EXPECT_EQ(melody.error(), (ImportFailure{c.problem, QString::fromUtf8(c.reason)}));
    }
    EXPECT_EQ(importMelody("One:d=4:c", {.tune = QStringLiteral("a%1b")}).error().detail,
              QStringLiteral("no tune is named a%1b and none is number a%1b; it holds 1 (One)"));
}

// The tunes are counted before anything is kept of them: a file of more than any collection
// holds is refused at the cost of one look at its bytes, one of just that many is read.
TEST(Ringtone, CountsTheTunesBeforeKeepingAny)
{
    for (const QByteArray& tune : {QByteArray("a::\n"), QByteArray("a::c\r\n")}) {
        SCOPED_TRACE(tune.toStdString());
        const auto most = readRingtoneBook(tune.repeated(int(kMaxTunes)));
        ASSERT_TRUE(most.has_value()) << most.error().detail.toStdString();
        EXPECT_EQ(most->tunes.size(), kMaxTunes);

        const auto tooMany = readRingtoneBook(tune.repeated(int(kMaxTunes) + 1));
        ASSERT_FALSE(tooMany.has_value());
        EXPECT_EQ(tooMany.error(),
                  (ImportFailure{ImportProblem::TooManyTunes,
                                 QStringLiteral("it holds 100001 ringtones, more than the "
                                                "100000 a file may hold")}));
    }
    // A line that is no ringtone is still named, wherever it stands.
    const auto late = readRingtoneBook(QByteArray("a::c\n").repeated(int(kMaxTunes) + 1) + "junk");
    ASSERT_FALSE(late.has_value());
    EXPECT_EQ(late.error().problem, ImportProblem::NotRingtone);
}

} // namespace
} // namespace tw
