// The score list draws each row as the line of text the row text is: cell by cell, it must give
// the very pixels a plain list of the row texts gives in the same font, with the same lines
// selected and the same caret.

#include "codecs/score/row_text.h"
#include "core/score/score_view.h"
#include "gui/art/fonts.h"
#include "gui/score_list_widget.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace tw::gui {
namespace {

//! Notes of every octave, pitch and length, rests, an empty row, and a row that waits.
const std::vector<Row> kRows{
    Row::note(5, 0), Row::note(13, 3), Row::note(18, 2), Row::note(29, 7), Row::rest(0),
    Row::rest(4),    Row{kEmptyRow},   Row::note(24, 6), Row::rest(1),     pendingWithKey(22),
};

//! The same size, font and palette for both lists.
void dress(QAbstractItemView& list)
{
    list.setFont(art::rowFont());
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.resize(236, 180);
}

QImage shotOf(QWidget& widget)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return {};
    widget.setFocus();
    QTest::qWait(50);
    return widget.grab().toImage();
}

TEST(ScoreListWidget, DrawsTheRowsAsAListOfTheirTextsDoes)
{
    Document document;
    for (std::size_t i = 0; i < kRows.size(); ++i)
        document.ScoreData[i + 1] = kRows[i];
    document.EndRow = int(kRows.size()) + 1;
    ScoreView view(document);
    view.showRows();

    QListWidget texts;
    dress(texts);
    for (int row = 1; row < document.EndRow; ++row)
        texts.addItem(
            composeRowText(row, ScoreModel::fieldsOf(document.ScoreData[std::size_t(row)])).chopped(2));
    texts.addItem(QString());

    ScoreListWidget list;
    list.setModel(&view.model());
    list.setSelectionModel(&view.selection());
    dress(list);

    // A block, and the caret on its last line.
    for (int line = 2; line <= 4; ++line) {
        texts.item(line)->setSelected(true);
        view.selection().select(view.model().index(line, 0),
                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    texts.setCurrentRow(4, QItemSelectionModel::NoUpdate);
    view.selection().setCurrentIndex(view.model().index(4, 0), QItemSelectionModel::NoUpdate);

    const QImage expected = shotOf(texts);
    const QImage drawn = shotOf(list);
    ASSERT_FALSE(expected.isNull());
    ASSERT_EQ(drawn.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            differing += drawn.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
    if (differing > 0) {
        drawn.save(QStringLiteral("score_list_drawn.png"));
        expected.save(QStringLiteral("score_list_expected.png"));
    }
}

} // namespace
} // namespace tw::gui
