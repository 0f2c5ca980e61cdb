// The English translation: complete for every text the sources mark, each keeping the
// placeholders and the accelerator of its Japanese source, and loaded by the programs' own
// lookup so that the key texts read in English.

#include "codecs/score/tables.h"
#include "core/message_catalogue.h"
#include "core/program_language.h"
#include "support/printers.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tw {
namespace {

// One message read from a .ts file; `readTs` fills it while it streams the XML and stores it once
// the message element closes.
struct Entry {
    QString source;
    // Set from the message's `numerus="yes"` attribute. It decides whether the translations come
    // from `<numerusform>` children or from the `<translation>` text.
    bool numerus = false;
    // Starts true for each message and is cleared when the `<translation>` element carries any
    // `type` attribute.
    bool finished = true;
    QStringList translations; // one per plural form, or the one text
};

//! The messages of a .ts file by context and source.
std::map<std::pair<QString, QString>, Entry> readTs(const QString& path)
{
    // A file that cannot be opened fails the calling test, but the function still goes on and
    // returns whatever the reader produced.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::map<std::pair<QString, QString>, Entry> entries;
    QString context;
    Entry entry;
    // The reader walks the file event by event, so the current context and message are kept across
    // events. `context` stays as set by the last `<name>`, and `entry` collects source and
    // translations until `</message>` stores it under (context, source). If a key repeats, the
    // later message replaces the earlier one.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // The entry is stored only at the end tag, when its source and every plural form have
            // been read.
            if (xml.isEndElement() && xml.name() == u"message")
                entries[{context, entry.source}] = entry;
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Reset so a message never inherits the numerus flag, the finished flag or the
            // translations of the one before it.
            entry = Entry{};
            entry.numerus = xml.attributes().value(QLatin1StringView("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            entry.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // Unfinished, vanished and obsolete texts are all marked by a type.
            entry.finished = !xml.attributes().hasAttribute(QLatin1StringView("type"));
            // A numerus translation holds `<numerusform>` children. Reading its text with
            // `readElementText` would stop at the first child, so it is left alone and each child
            // is picked up by the next branch.
            if (!entry.numerus)
                entry.translations << xml.readElementText();
        } else if (xml.name() == u"numerusform") {
            // Plural forms are appended in file order, so `translations[0]` is the first form.
            entry.translations << xml.readElementText();
        }
    }
    // A malformed file fails the test with the reader's own error text.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// `TUNEWRIGHT_SOURCE_DIR` is a string-literal macro, so the path is joined at compile time.
const QString kEnglishTs = QStringLiteral(TUNEWRIGHT_SOURCE_DIR "/translations/tunewright_en.ts");

//! The placeholders of a text, %1 to %99 and %n, sorted, each once.
std::set<QString> placeholders(const QString& text)
{
    // The pattern is static so it is compiled once. Example: "%1 of %2, %n left, %1" gives {"%1",
    // "%2", "%n"}, because repeats collapse in the set; a translation may therefore use a
    // placeholder a different number of times than its source.
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    std::set<QString> found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found.insert(match.captured());
    return found;
}

//! The accelerator of a menu text: the character after a single &, or nothing.
int accelerators(QString text)
{
    // Escaped ampersands are removed first, then each `&` followed by a character that is neither
    // `&` nor white space is counted. "&Save && Quit" gives 1, "A & B" gives 0, and a text with
    // two markers gives 2.
    static const QRegularExpression marker(QStringLiteral("&[^&\\s]"));
    return int(text.remove(QStringLiteral("&&")).count(marker));
}

// The committed file and a fresh scan are compared in both directions, by (context, source) only;
// the English wording is checked by the next test.
TEST(EnglishTranslation, MarksEveryTextOfTheSources)
{
    // lupdate reads the sources afresh: a text they mark that the committed translation lacks
    // would stay Japanese in an English run.
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh_en.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(TUNEWRIGHT_SOURCE_DIR));
    // `-locations none` keeps line positions out of the fresh file, so entries match by context
    // and source alone. It scans `src` with Japanese as the source language.
    lupdate.start(QStringLiteral(TUNEWRIGHT_LUPDATE),
                  {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-source-language"),
                   QStringLiteral("ja"), QStringLiteral("src"), QStringLiteral("-ts"), fresh});
    // Waits at most 120000 ms, that is two minutes; a hung lupdate fails here rather than blocking
    // the run.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const auto marked = readTs(fresh);
    const auto translated = readTs(kEnglishTs);
    // Without this guard, a scan that found nothing would fail only through a stale list naming
    // every entry. Here it fails with one plain message.
    ASSERT_GT(marked.size(), 150u) << "lupdate found the texts";
    std::vector<std::string> missing, stale;
    for (const auto& [key, entry] : marked)
        if (!translated.contains(key))
            missing.push_back(key.first.toStdString() + ": " + key.second.toStdString());
    for (const auto& [key, entry] : translated)
        if (!marked.contains(key))
            stale.push_back(key.first.toStdString() + ": " + key.second.toStdString());
    // Comparing with an empty vector makes gtest print every offending context and source.
    EXPECT_EQ(missing, std::vector<std::string>{}) << "texts without an English entry";
    EXPECT_EQ(stale, std::vector<std::string>{}) << "entries no source marks any more";
}

TEST(EnglishTranslation, IsFinishedAndKeepsPlaceholdersAndAccelerators)
{
    const auto entries = readTs(kEnglishTs);
    ASSERT_FALSE(entries.empty());
    for (const auto& [key, entry] : entries) {
        SCOPED_TRACE(key.first.toStdString() + ": " + key.second.toStdString());
        // False whenever the `<translation>` element carried a `type` attribute.
        EXPECT_TRUE(entry.finished);
        // English has two plural forms.
        EXPECT_EQ(entry.translations.size(), entry.numerus ? 2 : 1);
        for (const QString& english : entry.translations) {
            EXPECT_FALSE(english.isEmpty());
            // Each plural form must use the same set of `%1`…`%99` and `%n` markers as the
            // Japanese source, and the same count of accelerators.
            EXPECT_EQ(placeholders(english), placeholders(entry.source)) << english.toStdString();
            EXPECT_EQ(accelerators(english), accelerators(entry.source)) << english.toStdString();
        }
    }
}

//! An application with the English translation loaded as the programs load it, for one test.
class EnglishRun : public testing::Test {
protected:
    // An `ASSERT` in `SetUp` stops the test before its body, so no case runs against untranslated
    // texts.
    void SetUp() override { ASSERT_TRUE(installProgramTranslation(app_, Language::English)); }

private:
    // `QCoreApplication` keeps references to `argc` and `argv`, so these members are declared
    // before `app_`. They are therefore built before it and destroyed after it.
    int argc_ = 1;
    // A writable array, because `argv` is `char**` and cannot point into a string literal.
    char name_[16] = "english_test";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication app_{argc_, argv_};
};

TEST_F(EnglishRun, KeyTextsReadInEnglish)
{
    // A send that broke off at row 12, with figures of 10 rows heard out of 40 at a peak of -3.0
    // dBFS; each of these figures appears in the expected English text.
    SendVerdict brokeOff{SendOutcome::BrokeOff};
    brokeOff.row = 12;
    brokeOff.figures = {.rowsSent = 40, .rowsHeard = 10, .peakDbfs = -3.0};
    // Tempo 120 against a source at 125 reads as 4% slower, since (125 − 120) / 125 = 0.04.
    // `restUnread` adds the "Left unread" line.
    FittingReport report{.tempo = 120, .sourceBpm = 125, .rows = 35, .restUnread = true};
    Ringtone source;
    source.index = 2;
    source.count = 3;
    source.tune.title = QStringLiteral("Intro");
    // The imported melody is tune 2 of 3, titled "Intro", which gives the report's ringtone line.
    const ImportedMelody imported{QString(), FittedMelody{{}, 120, report}, source};

    const struct {
        const char* what;
        QString shown;
        QString english;
    } cases[] = {
        {"the untitled melody", msg::kUntitled, QStringLiteral("Untitled")},
        {"a refusal", msg::kNoData, QStringLiteral("There are no rows.")},
        {"a question with a line break", msg::kExitQuestion,
         QStringLiteral("Your rows are not saved.\nQuit anyway?")},
        {"a write failure", msg::writeFailure({WriteErrorKind::Other, 5}).text,
         QStringLiteral("The file could not be written.\nError code: 5")},
        {"a sentence with the figures of a send", msg::sendVerdict(brokeOff).text,
         QStringLiteral("Send check: The send broke off at row 12.\nStop other heavy work and send again.\n\n"
                        "Rows heard: 10 / 40\nPeak: -3.0 dBFS")},
        {"the import's report, a plural among its lines", msg::importReport(imported).text,
         QStringLiteral(
             "Imported.\n\nRingtone: tune 2 of 3 “Intro”\nTempo: 120 (4% slower than the source’s 125)\n"
             "Left unread: everything after 8000 notes\nRows: 35")},
        {"a row of the score", composeRowText(1, fieldsForCode(noteCode(13, 3))).chopped(2),
         QStringLiteral(" 001     C♯     quarter note")},
        {"a rest of the score", lookup(RestNames, 4), QStringLiteral("whole rest")},
        {"a length button's tooltip", lookup(LengthTooltips, 4), QStringLiteral("Dotted quarter note")},
        {"the hint of a MIDI key", msg::outOfKeyboard(60), QStringLiteral("Not on this keyboard (C4)")},
    };
    // Each failure is labelled by its `what` field, so a mismatch names the kind of text that
    // stayed Japanese or changed.
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, c.english) << c.what;
}

} // namespace
} // namespace tw
