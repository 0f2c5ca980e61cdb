#pragma once
// One editing session: what the handlers keep between events (the document, whether the
// window is busy, the half-made note) and the controller of each subsystem, wired to each
// other, to that state and to the ports. The window owns one and hands it to its Editor,
// whose handlers forward to the controllers.

#include "core/activity.h"
#include "core/command_states.h"
#include "core/files/file_commands.h"
#include "core/playback/note_output.h"
#include "core/playback/player.h"
#include "core/ports.h"
#include "core/score/document.h"
#include "core/score/note_entry.h"
#include "core/score/score_edits.h"
#include "core/score/score_view.h"
#include "core/shell/animations.h"
#include "core/shell/help_commands.h"
#include "core/shell/lifecycle.h"
#include "core/toolbar.h"
#include "core/transfer/sender.h"

namespace tw {

struct Session {
    explicit Session(const Ports& ports);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The state, then the controllers in the order they are built: each gets the parts before it.
    Document document;
    Activity activity;
    EntryState entryState;
    NoteOutput voice;
    CommandStates commands;
    Toolbar toolbar;
    ScoreView view;
    NoteEntry entry;
    ScoreEdits edits;
    FileCommands files;
    Player player;
    Sender sender;
    Lifecycle lifecycle;
    HelpCommands help;
    Animations animations;
};

} // namespace tw
