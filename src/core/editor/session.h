#pragma once
// One editing session, and the core's public face: what a program drives the editor with,
// the window among them.
//
//   Session session{ports};          the ports (core/ports.h) are the services the core needs
//                                    from outside: the entry buttons and the document's
//                                    controls, message boxes, file dialogs and
//                                    choices, the MIDI output and the clock, the transfer, its
//                                    recorder and route check, the help, the animations, the
//                                    printed score. Tests fake every one (tests/support).
//   session.lifecycle.load();        starts it as the window starts: opens the MIDI output
//                                    and begins an empty melody.
//   session.run(Command::Save);      runs a command by its id (core/command.h), as its menu
//                                    entry or toolbar button does.
//   session.commands                 which commands are available, which tone is ticked, what
//                                    the play command does now, whether the menus show; its
//                                    observers hear of every change.
//   session.document                 the melody: rows, title, tempo, file, whether it is saved.
//   session.view.model()             the score as a Qt table model (core/score/score_model.h):
//                                    a line a row and the end line, in the columns No, Oct,
//                                    音階 and 長さ; any item view can show it.
//   session.view.selection()         the selection model the commands act on and select
//                                    through; a view shares it, so the user's clicks and arrow
//                                    keys select what the commands then take. lineSelected()
//                                    tells a view to take the focus and show the caret line.
//   session.entry, session.edits     note entry and the title and tempo as the user gives them.
//   session.openPath(path)           a file handed over from outside, opened or imported.
//
// The session holds the document, whether the window is busy, the half-made note, and the
// controller of each subsystem, wired to each other, to that state and to the ports:
//   score/     the document, the score model and its selection, note entry, the row edits
//              and undo
//   files/     open, save, import and the exports
//   playback/  the MIDI output, its tone, the player
//   transfer/  sending to the chip
//   shell/     start-up, New and closing, the Help menu, the animations
// What the subsystems share (the commands and their states, whether the window is busy)
// lives in core/ itself.

#include "core/activity.h"
#include "core/command.h"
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
#include "core/transfer/sender.h"

namespace tw {

struct Session {
    explicit Session(const Ports& ports);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    //! Runs the command, available or not: the window offers only the available ones.
    void run(Command command);

    //! What openPath would do now: open the file, ask about unsaved rows first, or refuse it.
    FileHandover handover() const;
    //! A file handed to the window from outside it (the start argument, a second start, a
    //! drop): opened as Open opens the dialog's answer, or imported as Import does where
    //! its name says MIDI file, ringtones or MusicXML. Refused, with nothing changed, while
    //! the window plays or sends, as the Open command is then.
    FileHandover openPath(const QString& path);
    //! The MIDI output, silent since the start or since its server went, opened by itself once
    //! a sound server came: the keys sound and Play is available again, as far as the melody
    //! allows.
    void midiOutputReturned();

    // The state, then the controllers in the order they are built: each gets the parts before it.
    Document document;
    Activity activity;
    EntryState entryState;
    CommandStates commands;
    NoteOutput voice;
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
