// `tunewright FILE`: the file opens, or is imported, once the main window is shown, with the
// open command's own messages in the window.

#include "codecs/midi/midi_file_writer.h"
#include "core/message_catalogue.h"
#include "desktop_fixture.h"
#include "import/melody_import.h"

namespace tw::gui {
namespace {

TEST_F(DesktopFiles, TheStartFileOpensOnceTheWindowIsShown)
{
    const QByteArray midi = midiFileBytes(QStringLiteral("歌"), 180, TonePrograms[0], kThreeRows);
    const auto imported = importMelody(midi);
    ASSERT_TRUE(imported.has_value());
    const struct {
        const char* name;
        std::optional<QByteArray> bytes; //!< none: the file is not there
        std::vector<RowCode> rows;
        Message told;
    } cases[] = {
        {"three.tun", kThreeRowsFile, kThreeRows, {msg::kFileOpened}},
        {"song.mid", midi, imported->fitted.rows, msg::importReport(*imported)},
        {"gone.tun", std::nullopt, {}, {msg::kMissingFile}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window.session().run(Command::New);
        messages->takeShown();
        const QString path = c.bytes ? file(c.name, *c.bytes) : folder.filePath(c.name);
        window.hide();

        window.openWhenShown(path);
        EXPECT_FALSE(openedSomething()) << "nothing opens before the window is shown";
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->shown().empty(); }));

        EXPECT_EQ(messages->shown(), std::vector<Message>{c.told});
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(listTexts().size(), qsizetype(c.rows.size() + 1));
    }
}

} // namespace
} // namespace tw::gui
