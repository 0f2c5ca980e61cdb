#pragma once
// The score list as the user sees and uses it, over the session's score model and selection
// model: the lines read back as row texts, the selected lines and the caret, and the clicks and
// arrow keys of a list with extended selection, which select through the same selection model
// as the editor does.
//
// The user's steps follow the list widget:
// - a plain click makes the line the caret, the anchor and the only selected line;
// - a shift-click selects the lines from the anchor to the line, and nothing else; the editor's
//   selections leave the anchor where the user put it, and without one it is the caret;
// - a control-click toggles the line and makes it caret and anchor;
// - an arrow key selects only the next line up or down and makes it caret and anchor; past
//   the first or the last line it changes nothing.
// A line out of range throws, so a test fails where the widget would quietly do something else.

#include "codecs/score/row_text.h"
#include "core/score/score_view.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw::test {

class ScoreListUser {
public:
    explicit ScoreListUser(ScoreView& view) : view_(view)
    {
        heard_[0] = QObject::connect(&view, &ScoreView::lineSelected, [this] { focused_ = true; });
        // The lines the anchor stood on are gone: a shift-click reaches from the caret.
        heard_[1] = QObject::connect(&view.model(), &QAbstractItemModel::modelReset,
                                     [this] { anchor_ = -1; });
    }
    ~ScoreListUser()
    {
        for (const QMetaObject::Connection& connection : heard_)
            QObject::disconnect(connection);
    }
    ScoreListUser(const ScoreListUser&) = delete;
    ScoreListUser& operator=(const ScoreListUser&) = delete;

    // ---- What the list shows ----
    int count() const { return model().rowCount(); }

    //! The line as its row text, read from the model's cells; the end line is empty.
    QString itemText(int line) const
    {
        const auto cell = [&](ScoreModel::Column column) {
            return model().data(model().index(checked(line), column)).toString();
        };
        const QString number = cell(ScoreModel::Number);
        if (number.isEmpty())
            return {};
        return rowLine(number, {cell(ScoreModel::Octave), cell(ScoreModel::Pitch), cell(ScoreModel::Length)})
            + QStringLiteral("\r\n");
    }

    QStringList texts() const
    {
        QStringList out;
        for (int line = 0; line < count(); ++line)
            out << itemText(line);
        return out;
    }

    std::vector<int> selectedIndexes() const
    {
        std::vector<int> out;
        for (int line = 0; line < count(); ++line)
            if (selection().isRowSelected(line))
                out.push_back(line);
        return out;
    }

    //! The caret line, or -1 when there is none.
    int caretIndex() const
    {
        return selection().currentIndex().isValid() ? selection().currentIndex().row() : -1;
    }

    //! Whether the editor ever gave the list the input focus.
    bool hasFocus() const { return focused_; }

    // ---- What the user does ----
    void click(int line)
    {
        select(checked(line), QItemSelectionModel::ClearAndSelect);
        anchor_ = line;
    }

    void shiftClickTo(int line)
    {
        checked(line);
        const int from = anchor_ >= 0 ? anchor_ : caretIndex() >= 0 ? caretIndex() : line;
        const QItemSelection block(model().index(std::min(from, line), 0),
                                   model().index(std::max(from, line), ScoreModel::ColumnCount - 1));
        selection().select(block, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        selection().setCurrentIndex(model().index(line, 0), QItemSelectionModel::NoUpdate);
    }

    void ctrlClick(int line)
    {
        select(checked(line), QItemSelectionModel::Toggle);
        anchor_ = line;
    }

    void arrowDown() { arrowTo(caretIndex() < 0 ? 0 : caretIndex() + 1); }
    void arrowUp() { arrowTo(caretIndex() < 0 ? 0 : caretIndex() - 1); }

private:
    const ScoreModel& model() const { return view_.model(); }
    QItemSelectionModel& selection() const { return view_.selection(); }

    int checked(int line) const
    {
        if (line < 0 || line >= count())
            throw std::out_of_range("list line " + std::to_string(line) + " of " + std::to_string(count()));
        return line;
    }

    void select(int line, QItemSelectionModel::SelectionFlags flags)
    {
        selection().setCurrentIndex(model().index(line, 0), flags | QItemSelectionModel::Rows);
    }

    void arrowTo(int line)
    {
        if (line < 0 || line >= count() || line == caretIndex())
            return;
        click(line);
    }

    ScoreView& view_;
    std::array<QMetaObject::Connection, 2> heard_;
    int anchor_ = -1;
    bool focused_ = false;
};

} // namespace tw::test
