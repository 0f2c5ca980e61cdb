#pragma once
// Playing the melody: the play button starts at the first row or the chosen
// one, the list follows the playing row, and a second click stops after the
// row that sounds.

#include "core/activity.h"
#include "core/command_states.h"
#include "core/ports.h"
#include "core/playback/note_output.h"
#include "core/playback/playing_loop.h"
#include "core/score/document.h"
#include "core/score/score_edits.h"
#include "core/score/score_view.h"

namespace tw {

class Player {
public:
    struct Ports {
        EntryButtonsPort& entryButtons;
        DocumentControlsPort& documentControls;
        MessageBoxPort& messages;
        ClockPort& clock;
    };
    Player(Document& document, Activity& activity, ScoreView& view, ScoreEdits& edits, NoteOutput& voice,
           CommandStates& commands, const Ports& ports);

    //! The play command: plays, or asks the running playback to stop.
    void toggle();
    //! `EnableEditing`: 0 hides the menus and disables the title and the entry buttons, 1 undoes it.
    void enableEditing(int flag);

private:
    void play();

    Document& document_;
    Activity& activity_;
    ScoreView& view_;
    ScoreEdits& edits_;
    CommandStates& commands_;
    Ports ports_;
    PlayingLoop loop_;
};

} // namespace tw
