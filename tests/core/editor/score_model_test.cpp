// The score model and its selection model follow the document through every command that
// changes rows: after each, the model has a line a row and the end line, each cell shows its
// field of the row, and the selected line is the current row.

#include "support/case_name.h"
#include "support/editor_fixture.h"

#include <QTemporaryDir>

#include <functional>

namespace tw::test {
namespace {

struct CommandCase {
    const char* name;
    std::function<void(ScoreListUser& list, Session& session)> run;
};

class ScoreModelFollows : public EditorFixture, public ::testing::WithParamInterface<CommandCase> {
protected:
    //! What the model shows against what the document holds, line by line.
    void expectModelShowsTheDocument()
    {
        const ScoreModel& model = session.view.model();
        const Document& doc = session.document;
        ASSERT_EQ(model.rowCount(), doc.EndRow);
        ASSERT_EQ(model.columnCount(), ScoreModel::ColumnCount);
        for (int row = 1; row <= doc.EndRow; ++row) {
            SCOPED_TRACE(row);
            const Row& entry = doc.ScoreData[std::size_t(row)];
            const bool blank = row == doc.EndRow && !entry.isPending();
            const RowFields fields = blank ? RowFields{} : ScoreModel::fieldsOf(entry);
            const QStringList expected{blank ? QString() : rowNumberText(row), fields.mark, fields.pitch,
                                       fields.length};
            QStringList shown;
            for (int column = 0; column < ScoreModel::ColumnCount; ++column)
                shown << model.data(model.index(row - 1, column)).toString();
            EXPECT_EQ(shown, expected);
        }
        // The end line alone is selected by the user only; otherwise the current row is.
        const std::vector<int> selected = list.selectedIndexes();
        if (doc.EndRow > 1) {
            EXPECT_EQ(selected, std::vector<int>{doc.CurrentRow - 1});
        }
        EXPECT_EQ(session.view.selectedRange().first, doc.EndRow > 1 ? doc.CurrentRow : 0);
    }
};

TEST_P(ScoreModelFollows, TheDocumentAfterTheCommand)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    dialogs.saveAnswers.push_back(folder.filePath(QStringLiteral("melody.tun")));
    dialogs.openAnswers.push_back(folder.filePath(QStringLiteral("melody.tun")));
    // Five rows, the second and the fourth a rest, with row 2 chosen.
    for (const RowCode code : {123, 992, 174, 990, 297})
        isRestCode(code) ? enterRest(lengthOf(code)) : enterNote(keyOf(code), lengthOf(code));
    clickRow(2);

    GetParam().run(list, session);

    expectModelShowsTheDocument();
}

const CommandCase kCommands[]{
    {"Insert", [](ScoreListUser&, Session& s) { s.run(Command::Insert); }},
    {"Delete", [](ScoreListUser&, Session& s) { s.run(Command::Delete); }},
    {"DeleteOfEveryRow",
     [](ScoreListUser& list, Session& s) {
         list.click(0);
         list.shiftClickTo(4);
         s.entry.listClicked();
         s.run(Command::Delete);
     }},
    {"Paste",
     [](ScoreListUser& list, Session& s) {
         list.shiftClickTo(3);
         s.entry.listClicked();
         s.run(Command::Copy);
         list.click(5);
         s.entry.listClicked();
         s.run(Command::Paste);
     }},
    {"Undo",
     [](ScoreListUser&, Session& s) {
         s.run(Command::Delete);
         s.run(Command::Undo);
     }},
    {"KeyEntry", [](ScoreListUser&, Session& s) { s.entry.releaseKey(17); }},
    {"KeyEntryOnTheEndLine",
     [](ScoreListUser& list, Session& s) {
         list.click(5);
         s.entry.listClicked();
         s.entry.releaseKey(17);
     }},
    {"NoteEntry",
     [](ScoreListUser&, Session& s) {
         s.entry.releaseKey(17);
         s.entry.releaseLength(5);
     }},
    {"RestEntryOnTheEndLine",
     [](ScoreListUser& list, Session& s) {
         list.click(5);
         s.entry.listClicked();
         s.entry.releaseRest(4);
     }},
    {"LengthChange", [](ScoreListUser&, Session& s) { s.entry.releaseLength(0); }},
    {"New", [](ScoreListUser&, Session& s) { s.run(Command::New); }},
    {"Open",
     [](ScoreListUser&, Session& s) {
         s.run(Command::Save);
         s.run(Command::New);
         s.run(Command::Open);
     }},
};

INSTANTIATE_TEST_SUITE_P(, ScoreModelFollows, ::testing::ValuesIn(kCommands), caseName);

} // namespace
} // namespace tw::test
