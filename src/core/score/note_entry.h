#pragma once
// Note entry: the 25 keys, the eight length buttons and the five rest buttons
// write the current row, and a click in the score list chooses the row to write.
// A note needs both halves, its key and its length, in either order; a row with
// one half chosen waits ("pending") for the other.

#include "core/activity.h"
#include "core/command_states.h"
#include "core/ports.h"
#include "core/score/document.h"
#include "core/score/key_sound.h"
#include "core/score/score_view.h"

#include <optional>

namespace tw {

//! The half-made choice of a note.
struct EntryState {
    int CurKey = kNoKey;
    int CurLength = kNoLength;
    //! A row waits for the other half of its note.
    bool EntryOpen = false;
};

class NoteEntry {
public:
    struct Ports {
        EntryButtonsPort& entryButtons;
        MessageBoxPort& messages;
    };
    //! The keys sound on `voice` while they are held.
    NoteEntry(EntryState& state, Document& document, const Activity& activity, ScoreView& view,
              KeySound& voice, CommandStates& commands, const Ports& ports);

    const EntryState& state() const { return state_; }

    // The entry buttons and the list answer only while the window neither plays nor sends.

    //! A key pressed: only that key looks pressed, and it sounds instead of the key chosen
    //! before, whatever its release then does.
    void pressKey(int key);
    //! A key released: its sound ends, and it gives the note its pitch.
    void releaseKey(int key);
    void pressLength(int index);
    void releaseLength(int index);
    void pressRest(int index);
    void releaseRest(int index);
    //! A click in the score list, once the list has moved its caret and selection.
    void listClicked();

    //! `ClearKeySelection` and `ClearLengthSelection`: no key (length) chosen or drawn pressed.
    void clearKeySelection();
    void clearLengthSelection();
    //! Nothing chosen, without touching the pictures: the state a new window starts in.
    void startOver() { state_ = {}; }

private:
    //! The two halves of a note the keys and the length buttons give.
    enum class NoteHalf { Key, Length };
    //! A key or a length released: the note written, the row made to wait, or a note changed.
    void enterNoteHalf(NoteHalf half, int index);
    bool refusedBeyondLastRow();
    void makePending(int row, const Row& pending);
    void changeNote(int row, int key, int length);
    //! Writes a whole row (a note or a rest) at CurrentRow and moves on to the next row,
    //! appending one where it was the end line; the entry ends.
    void writeAndMoveOn(const Row& written, const CommandSettings& appended, const CommandSettings& onRow);
    //! A click away from the row that waits: the selection goes back to it, and the user is told
    //! which half it waits for.
    void returnToPendingRow();

    Document& document_;
    const Activity& activity_;
    ScoreView& view_;
    KeySound& voice_;
    CommandStates& commands_;
    Ports ports_;
    EntryState& state_;
};

} // namespace tw
