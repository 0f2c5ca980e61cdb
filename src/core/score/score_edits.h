#pragma once
// The edits of the score as a whole: insert, delete, copy, paste and one level
// of undo, the title and tempo changes, and the reset to an empty melody.

#include "core/command_states.h"
#include "core/ports.h"
#include "core/score/document.h"
#include "core/score/note_entry.h"
#include "core/score/score_view.h"

#include <optional>
#include <vector>

namespace tw {

//! The rows and their count before a row edit, and the row Undo makes current again.
struct UndoSnapshot {
    std::array<Row, kScoreSize> rows{};
    int endRow = 1;
    int row = 1; //!< `UndoRow`
};

class ScoreEdits {
public:
    struct Ports {
        DocumentControlsPort& documentControls;
        MessageBoxPort& messages;
    };
    ScoreEdits(Document& document, ScoreView& view, NoteEntry& entry, CommandStates& commands,
               const Ports& ports);

    void insertRow();
    void deleteRows();
    void copyRows();
    void pasteRows();
    void undo();
    //! `TakeUndoSnapshot`.
    void takeUndoSnapshot(int row);
    //! Playing ends with nothing to take back.
    void dropUndo() { undoData_.reset(); }

    //! `txtTitle_Change`: the title box now holds `text`.
    void titleChanged(const QString& text);
    //! `cmbTempo_Click`: the tempo list's item `index` was chosen.
    void tempoChosen(int index);

    //! `ResetDocument`: an empty, saved melody without a title, in the list and the controls.
    void resetDocument();

private:
    //! Whether CurrentRow is a row or the end line; entry 0 is neither.
    bool hasCurrentRow() const;

    Document& document_;
    ScoreView& view_;
    NoteEntry& entry_;
    CommandStates& commands_;
    Ports ports_;
    std::vector<Row> copyBuffer_;
    std::optional<UndoSnapshot> undoData_;
};

} // namespace tw
