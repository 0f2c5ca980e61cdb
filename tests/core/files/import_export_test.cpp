// Import, the exports and the printed score in the window: around the file they behave as Open
// and Save do; the rows are the import's fitting, and the exports play back as the same rows.

#include "codecs/midi/midi_file_writer.h"
#include "codecs/musicxml/musicxml_writer.h"
#include "core/message_catalogue.h"
#include "file_fixture.h"
#include "import/melody_import.h"

namespace tw::test {
namespace {

// RTTTL text: a name, the defaults for length, octave and tempo, then the notes. `kThreeTunes` has
// one such tune on each of three lines.
const QByteArray kRingtone = "Scale:d=4,o=5,b=120:c,8d,p,2e,16f,g.,32p,1c6";
const QByteArray kThreeTunes = "One:d=4,o=5,b=120:c,d\nTwo:d=8,o=5,b=160:e,f,g\nThree:d=4,o=6,b=90:c,2p,c\n";

// A format 1 file of two tracks, each the one track of a melody as the export writes it.
QByteArray twoTracks(const QByteArray& first, const QByteArray& second)
{
    // Each file from `midiFileBytes` starts with a 14-byte header. Bytes 12 and 13 of the first
    // one, the time division, go into the new header, followed by the track chunks of both files.
    constexpr qsizetype kHeader = 14;
    return QByteArray("MThd\0\0\0\x06\0\x01\0\x02", 12) + first.mid(12, 2) + first.mid(kHeader)
        + second.mid(kHeader);
}

const std::vector<RowCode> kMelody{123, 141, 161, 992, 195};
const std::vector<RowCode> kBass{73, 53, 75};
// Both tracks share tempo 150 and the first tone's program, so their only differences are their
// name and notes.
const QByteArray kTwoTracks = twoTracks(
    midiFileBytes(QStringLiteral("メロディ"), 150, TonePrograms[0], kMelody),
    midiFileBytes(QStringLiteral("ベース"), 150, TonePrograms[0], kBass));

class ImportExport : public FileFixture {
protected:
    // The answer is queued before the command runs, because the fake dialog gives out queued
    // answers in order.
    void importPath(const QString& answer)
    {
        dialogs.openAnswers.push_back(answer);
        session.run(Command::Import);
    }
    void exportAs(const QString& answer)
    {
        dialogs.saveAnswers.push_back(answer);
        session.run(Command::ExportMidi);
    }
};

TEST_F(ImportExport, AnImportedTuneIsANewUnsavedMelodyWithTheFittingReportLast)
{
    writeFile(path("scale.txt"), kRingtone);
    importPath(path("scale.txt"));

    // The expected rows, tempo and report come from the same `importMelody` call, so this test
    // checks how the command wires the fitting into the document.
    const auto expected = importMelody(kRingtone);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(rows(), expected->fitted.rows);
    // The tempo list entry the controls select must have the fitted tempo's bpm.
    EXPECT_EQ(TempoItems[std::size_t(controls.tempoIndex())].bpm, expected->fitted.tempo);
    EXPECT_EQ(controls.titleText(), QStringLiteral("Scale"));
    EXPECT_EQ(session.document.FilePath, QString()) << "the melody belongs to no file yet";
    EXPECT_FALSE(session.document.Saved);
    EXPECT_EQ(session.document.CurrentRow, 1);
    EXPECT_EQ(messages.shown(), std::vector<Message>{msg::importReport(*expected)});
    EXPECT_EQ(commandStates(), "Insert Delete Copy Play Tempo Send Open Save Exit New");
    EXPECT_EQ(dialogs.openShown.back().caption, QStringLiteral("インポート"));
    EXPECT_TRUE(choices.shown.empty()) << "one tune: nothing to choose";
}

TEST_F(ImportExport, AFileOfSeveralLinesAsksWhichTheDefaultFirst)
{
    writeFile(path("two.mid"), kTwoTracks);
    // Choice index 1 is the second row of the list, the bass track.
    choices.answers.push_back(1);
    importPath(path("two.mid"));

    ASSERT_EQ(choices.shown.size(), 1u);
    const ChoiceList& offered = choices.shown[0];
    EXPECT_EQ(offered.caption, QStringLiteral("インポート"));
    EXPECT_EQ(offered.headings,
              (QStringList{QStringLiteral("トラック"), QStringLiteral("名前"), QStringLiteral("チャンネル"),
                           QStringLiteral("音数"), QStringLiteral("音域")}));
    // Each row lists the track number, name, channel, note count and range from lowest to highest
    // note.
    EXPECT_EQ(offered.rows,
              (std::vector<QStringList>{{QStringLiteral("1"), QStringLiteral("メロディ"), QStringLiteral("1"),
                                         QStringLiteral("4"), QStringLiteral("ド5～ソ5")},
                                        {QStringLiteral("2"), QStringLiteral("ベース"), QStringLiteral("1"),
                                         QStringLiteral("3"), QStringLiteral("ファ4～ソ4")}}));
    // The second line, as the command line takes it with --track 2.
    EXPECT_EQ(rows(), kBass);
    EXPECT_EQ(TempoItems[std::size_t(controls.tempoIndex())].bpm, 150);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("インポートしました。\n\n"
                                         "MIDIファイル：トラック 2「ベース」、チャンネル 1、3音\n"
                                         "テンポ：150（元の曲 150 と同じ速さ）\n"
                                         "行数：3")});

    writeFile(path("three.txt"), kThreeTunes);
    // Clears the messages so far, leaving only those of the second import to compare.
    messages.takeShown();
    // Index 2 picks the third tune, "Three".
    choices.answers.push_back(2);
    importPath(path("three.txt"));
    ASSERT_EQ(choices.shown.size(), 2u);
    EXPECT_EQ(choices.shown[1].headings,
              (QStringList{QStringLiteral("番号"), QStringLiteral("曲名"), QStringLiteral("音数"),
                           QStringLiteral("音域")}));
    EXPECT_EQ(choices.shown[1].rows.size(), 3u);
    EXPECT_EQ(choices.shown[1].rows[0][1], QStringLiteral("One"));
    EXPECT_EQ(controls.titleText(), QStringLiteral("Three"));
    EXPECT_EQ(rows(), (std::vector<RowCode>{243, 993, 243}));
    // The discard question comes first because the melody from the first import is unsaved.
    EXPECT_EQ(messages.texts(),
              (QStringList{msg::kDiscardQuestion,
                           QStringLiteral("インポートしました。\n\n"
                                          "着信メロディ：3曲中の3曲目「Three」\n"
                                          "テンポ：90（元の曲 90 と同じ速さ）\n"
                                          "行数：3")}));
}

TEST_F(ImportExport, ACancelledChoiceLeavesTheDocumentAsItWas)
{
    enterThreeRows();
    const auto before = document();
    writeFile(path("two.mid"), kTwoTracks);
    // Ok answers the discard question; the `nullopt` choice then cancels the list, and the
    // document snapshot must be unchanged.
    messages.answerNext(MessageAnswer::Ok);
    choices.answers.push_back(std::nullopt);
    importPath(path("two.mid"));
    EXPECT_EQ(choices.shown.size(), 1u);
    EXPECT_EQ(document(), before);
    EXPECT_EQ(messages.texts(), QStringList{msg::kDiscardQuestion})
        << "no report of an import that did not happen";
}

TEST_F(ImportExport, AFailureSaysWhatIsWrongForTheFormatTheFileClaims)
{
    // The problem line follows the format the file claims. `tune.mid` is judged as MIDI by its
    // name, while `drums.txt` begins with MThd and gets the MIDI drum message.
    const struct {
        const char* name;
        QByteArray bytes;
        QString problem;
        QString detail;
    } cases[] = {
        {"tune.mid", "Scale:d=4,o=5,b=120:c", QStringLiteral("MIDIファイルではありません。"),
         QStringLiteral("it is not a Standard MIDI File (it does not begin with MThd)")},
        {"tune.txt", "just words", QStringLiteral("着信メロディ（RTTTL）のファイルではありません。"),
         QStringLiteral("line 1 is no ringtone: RTTTL reads name:d=4,o=5,b=100:notes")},
        {"a%1b.txt", "a%1b:d=4,o=5,b=100:c,8x",
         QStringLiteral("着信メロディ（RTTTL）に読めない所があります。"),
         QStringLiteral("line 1 (a%1b), note 2 \"8x\" is no RTTTL note")},
        {"drums.txt", QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\x04\0\xFF\x2F\0", 26),
         QStringLiteral("MIDIファイルにドラム以外の音符がありません。"),
         QStringLiteral("it holds no notes outside the drums (channel 10)")},
        {"empty.mid", QByteArray(), QStringLiteral("ファイルが空です。"), QStringLiteral("it is empty")},
    };
    for (const auto& c : cases) {
        const QString file = path(QString::fromUtf8(c.name));
        writeFile(file, c.bytes);
        messages.takeShown();
        importPath(file);
        // Every failure has the same shape: a heading, the path, a blank line, the problem, the
        // detail, and the Error icon.
        EXPECT_EQ(
            messages.shown(),
            (std::vector<Message>{{QStringLiteral("インポートできません。\n") + file + QStringLiteral("\n\n")
                                       + c.problem + QStringLiteral("\n") + c.detail,
                                   MessageIcon::Error}}))
            << c.name;
    }
}

// The report of the ringtone the command line's test imports too: the same steps, the same
// figures.
TEST_F(ImportExport, TheReportSaysHowMuchSlowerAndWhatWasRounded)
{
    // A ringtone at 125; the report expects a fit at 120 (4% slower), 6 rounded places and 35
    // rows.
    writeFile(path("elise.txt"),
              "FurElise:d=8,o=5,b=125:32p,e6,d#6,e6,d#6,e6,b,d6,c6,4a.,32p,c,e,a,4b.,32p,e,g#,b,"
              "4c.6,32p,e,e6,d#6,e6,d#6,e6,b,d6,c6,4a.,32p,c,e,a,4b.,32p,d,c6,b,2a");
    importPath(path("elise.txt"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("インポートしました。\n\n"
                                         "着信メロディ：1曲中の1曲目「FurElise」\n"
                                         "テンポ：120（元の曲 125 より 4% 遅い）\n"
                                         "16分音符より短い音や休符を丸めた所：6\n"
                                         "行数：35")});
}

TEST_F(ImportExport, AFileThatIsNoTuneOrACancelLeavesTheDocumentAsItWas)
{
    enterThreeRows();
    const auto before = document();
    // Bytes that begin as a MIDI file but hold no tune.
    writeFile(path("noise.mid"), QByteArray("MThd\0\0\0\6\0\1\0\1", 12));

    importPath(path("noise.mid"));
    // The three rows are unsaved, so the discard question comes first and the import's error comes
    // after it.
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text, msg::kDiscardQuestion);
    EXPECT_EQ(messages.shown()[1].icon, MessageIcon::Error);
    EXPECT_TRUE(
        messages.shown()[1].text.startsWith(QStringLiteral("インポートできません。\n") + path("noise.mid")));
    EXPECT_EQ(document(), before);

    messages.takeShown();
    // Cancel on the discard question stops the import before the file is read.
    messages.answerNext(MessageAnswer::Cancel);
    writeFile(path("scale.txt"), kRingtone);
    importPath(path("scale.txt"));
    EXPECT_EQ(document(), before) << "Cancel on the question keeps the unsaved melody";
}

TEST_F(ImportExport, TheExportPlaysBackAsTheSameRowsAtTheSameTempoInTheChosenTone)
{
    enterNote(12, 4);
    enterRest(2);
    enterNote(29, 7);
    enterNote(5, 0);
    // Tempo index 4 is expected to export at 180, and the tone choice 2 selects `TonePrograms[2]`.
    chooseTempo(4);
    typeTitle(QStringLiteral("歌"));
    session.voice.chooseTone(2);

    // The answer has no extension, and the file appears as `song.mid`.
    exportAs(path("song"));
    EXPECT_EQ(dialogs.saveShown.back().filter, QStringLiteral("MIDI (*.mid)"));
    EXPECT_EQ(dialogs.saveShown.back().initialName, QStringLiteral("歌"));
    const QByteArray written = contentOf(path("song.mid"));
    // The written bytes must equal the writer's output for the same title, tempo, program and
    // rows.
    EXPECT_EQ(written, midiFileBytes(QStringLiteral("歌"), 180, TonePrograms[2], rows()));
    EXPECT_FALSE(session.document.Saved) << "an export is no save of the melody";

    // Reading the file back must give the same rows at the same tempo.
    const auto back = importMelody(written);
    ASSERT_TRUE(back.has_value()) << back.error().detail.toStdString();
    EXPECT_EQ(back->fitted.rows, rows());
    EXPECT_EQ(back->fitted.tempo, 180);
}

TEST_F(ImportExport, AnEmptyScoreIsNotExportedAndAnOverwriteIsAsked)
{
    // An empty score is refused before any dialog opens.
    session.run(Command::ExportMidi);
    EXPECT_EQ(messages.shown(), (std::vector<Message>{{msg::kNoData, MessageIcon::Error}}));
    EXPECT_TRUE(dialogs.saveShown.empty());

    enterNote(12, 4);
    writeFile(path("old.mid"), "old");
    messages.takeShown();
    // Cancel on the overwrite question leaves the old file's bytes as they were.
    messages.answerNext(MessageAnswer::Cancel);
    exportAs(path("old.mid"));
    EXPECT_EQ(messages.texts(), QStringList{msg::kOverwriteQuestion});
    EXPECT_EQ(contentOf(path("old.mid")), "old");
}

TEST_F(ImportExport, AScoreOfSeveralPartsAsksForItsPartAndVoice)
{
    // Two parts as the export writes them, the second's notes in voice 2.
    const QByteArray melody = musicXmlBytes(QStringLiteral("歌"), 150, kMelody);
    QByteArray bass = musicXmlBytes(QString(), 150, kBass);
    // The bass part is cut from `<part id` onward, renamed P2, and its voice changed to 2. Because
    // it was cut at the start of the part, it still ends with the closing score tag.
    bass = bass.mid(bass.indexOf("<part id")).replace("P1", "P2").replace("<voice>1<", "<voice>2<");
    QByteArray score = melody;
    // The part list gets a second entry named "Bass", and the bass part is inserted before the
    // score's closing tag.
    score.replace("</score-part>",
                  "</score-part><score-part id=\"P2\"><part-name>Bass</part-name></score-part>");
    score.replace("</score-partwise>", bass.left(bass.indexOf("</score-partwise>")) + "</score-partwise>");
    writeFile(path("two.musicxml"), score);
    // Index 1 picks the second row, part 2 in voice 2.
    choices.answers.push_back(1);
    importPath(path("two.musicxml"));

    ASSERT_EQ(choices.shown.size(), 1u);
    EXPECT_EQ(choices.shown[0].prompt, QStringLiteral("取り込むパートと声部を選んでください。"));
    EXPECT_EQ(choices.shown[0].headings,
              (QStringList{QStringLiteral("パート"), QStringLiteral("名前"), QStringLiteral("声部"),
                           QStringLiteral("音数"), QStringLiteral("音域")}));
    EXPECT_EQ(choices.shown[0].rows,
              (std::vector<QStringList>{{QStringLiteral("1"), QStringLiteral("Chimebox"), QStringLiteral("1"),
                                         QStringLiteral("4"), QStringLiteral("ド5～ソ5")},
                                        {QStringLiteral("2"), QStringLiteral("Bass"), QStringLiteral("2"),
                                         QStringLiteral("3"), QStringLiteral("ファ4～ソ4")}}));
    EXPECT_EQ(rows(), kBass);
    // The title still comes from the file, not from the chosen part's name.
    EXPECT_EQ(controls.titleText(), QStringLiteral("歌"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("インポートしました。\n\n"
                                         "MusicXML：パート 2「Bass」、声部 2、3音\n"
                                         "テンポ：150（元の曲 150 と同じ速さ）\n"
                                         "行数：3")});
}

TEST_F(ImportExport, TheMusicXmlExportIsTheScoreOfTheRowsAtTheChosenTempo)
{
    // As with the MIDI export, an empty score shows "no data" and opens no dialog.
    session.run(Command::ExportMusicXml);
    EXPECT_EQ(messages.shown(), (std::vector<Message>{{msg::kNoData, MessageIcon::Error}}));
    EXPECT_TRUE(dialogs.saveShown.empty());

    messages.takeShown();
    enterNote(12, 4);
    enterRest(2);
    enterNote(29, 7);
    // Tempo index 1 is expected to export at 90.
    chooseTempo(1);
    typeTitle(QStringLiteral("歌"));
    dialogs.saveAnswers.push_back(path("song"));
    session.run(Command::ExportMusicXml);
    EXPECT_EQ(dialogs.saveShown.back().filter, QStringLiteral("MusicXML (*.musicxml)"));
    EXPECT_EQ(dialogs.saveShown.back().initialName, QStringLiteral("歌"));
    EXPECT_EQ(contentOf(path("song.musicxml")), musicXmlBytes(QStringLiteral("歌"), 90, rows()));
    // A successful export shows no message.
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_FALSE(session.document.Saved) << "an export is no save of the melody";
}

TEST_F(ImportExport, ThePrintedScoreIsPreviewedOrWrittenAsAPdf)
{
    // Both print and PDF export refuse an empty score with the same message, and nothing is
    // previewed or written.
    session.run(Command::Print);
    session.run(Command::ExportPdf);
    EXPECT_EQ(messages.shown(),
              (std::vector<Message>{{msg::kNoData, MessageIcon::Error}, {msg::kNoData, MessageIcon::Error}}));
    EXPECT_TRUE(printer.previewed.empty());
    EXPECT_TRUE(printer.written.empty());

    messages.takeShown();
    enterNote(12, 4);
    enterRest(2);
    chooseTempo(3);
    typeTitle(QStringLiteral("歌"));
    // Tempo index 3 gives 150 on the sheet, with the typed title and the current rows.
    const ScoreSheet sheet{QStringLiteral("歌"), 150, rows()};
    session.run(Command::Print);
    EXPECT_EQ(printer.previewed, std::vector<ScoreSheet>{sheet});

    dialogs.saveAnswers.push_back(path("song"));
    session.run(Command::ExportPdf);
    EXPECT_EQ(dialogs.saveShown.back().filter, QStringLiteral("PDF (*.pdf)"));
    ASSERT_EQ(printer.written.size(), 1u);
    // `.pdf` is added to the answered name.
    EXPECT_EQ(printer.written[0], std::pair(path("song.pdf"), sheet));
    EXPECT_TRUE(messages.shown().empty());

    // A write that fails is told as a failed save is.
    printer.failure = WriteError{WriteErrorKind::DiskFull, 61, ENOSPC};
    // A second export, to `song2`, meets the disk-full failure set above.
    dialogs.saveAnswers.push_back(path("song2"));
    session.run(Command::ExportPdf);
    EXPECT_EQ(messages.shown(), std::vector<Message>{msg::writeFailure(*printer.failure)});
}

} // namespace
} // namespace tw::test
