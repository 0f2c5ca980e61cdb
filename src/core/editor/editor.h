#pragma once
// The main window `main` as the program sees it: every handler of the window,
// by the names the window's controls and events have (control name,
// underscore, event), and what the window reads of the state they keep.
//
// The window itself lives in the Qt shell, which forwards its events here; the
// editor answers only through the ports. Each handler forwards to the
// subsystem that owns the command:
//   score/     the document, the list view, note entry, the row edits and undo
//   files/     open and save
//   playback/  the MIDI output, its tone, the player
//   transfer/  sending to the chip
//   shell/     start-up, New and closing, the Help menu, the animations
// Commands shared by the subsystems (which commands are available, the toolbar
// protocol, whether the window is busy) live in core/ itself.

#include "core/editor/session.h"

namespace tw {

class Editor {
public:
    //! The editor's handlers work on `session`, which its owner keeps for as long as the editor lives.
    explicit Editor(Session& session);
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // ---- The state the window reads ---------------------------------------------
    //! The melody with its title, tempo and file: `ScoreData`, `CurrentRow`, `EndRow`, `Saved`, ….
    const Document& document() const { return session_.document; }
    bool Idle() const { return session_.activity.idle(); }
    bool MidiReady() const { return session_.voice.MidiReady(); }
    const ListenSource& SendListenSource() const { return session_.sender.listenSource(); }

    // ---- Start-up, New, closing ------------------------------------------------
    void Form_Load();
    //! Refused keeps the window open. When it proceeds it closes the MIDI output and
    //! calls WindowPort::endApplication itself, whichever way the closing started
    //! (close control, imgEnd, mnuEnd).
    Closing Form_Unload();
    void mnuNew_Click();
    //! The MIDI output, silent since the start, opened by itself once a sound server came:
    //! the keys sound and Play is available again, as far as the melody allows.
    void midiOutputReturned();
    void imgNew_MouseDown(MouseButton button, int shift, double x, double y);
    void imgNew_MouseUp(MouseButton button, int shift, double x, double y);
    void imgEnd_MouseDown(MouseButton button, int shift, double x, double y);
    void imgEnd_MouseUp(MouseButton button, int shift, double x, double y);
    void mnuEnd_Click();

    // ---- Note entry -----------------------------------------------------------------
    void imgKey_MouseDown(int index, MouseButton button);
    void imgKey_MouseUp(int index, MouseButton button);
    void imgLen_MouseDown(int index, MouseButton button);
    void imgLen_MouseUp(int index, MouseButton button);
    void imgRest_MouseDown(int index, MouseButton button);
    void imgRest_MouseUp(int index, MouseButton button);
    void lstScore_MouseUp(MouseButton button);

    // ---- Title, tempo and start option ---------------------------------------------
    // The user's change, with the control's new value, which the document takes at once.
    void txtTitle_Change(const QString& text);
    void cmbTempo_Click(int index);
    void optPlayStart_Click(PlayStart start);

    // ---- Insert, delete, copy, paste, undo ------------------------------------------
    void imgInsert_MouseDown(MouseButton button, int shift, double x, double y);
    void imgInsert_MouseUp(MouseButton button, int shift, double x, double y);
    void imgDel_MouseDown(MouseButton button, int shift, double x, double y);
    void imgDel_MouseUp(MouseButton button, int shift, double x, double y);
    void imgCopy_MouseDown(MouseButton button, int shift, double x, double y);
    void imgCopy_MouseUp(MouseButton button, int shift, double x, double y);
    void imgPaste_MouseDown(MouseButton button, int shift, double x, double y);
    void imgPaste_MouseUp(MouseButton button, int shift, double x, double y);
    void mnuInsert_Click();
    void mnuDel_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void imgUndo_MouseDown(MouseButton button, int shift, double x, double y);
    void imgUndo_MouseUp(MouseButton button, int shift, double x, double y);
    void mnuUndo_Click();

    // ---- Open and save ------------------------------------------------------------
    void imgOpen_MouseDown(MouseButton button, int shift, double x, double y);
    void imgOpen_MouseUp(MouseButton button, int shift, double x, double y);
    void mnuOpen_Click();
    void imgSave_MouseDown(MouseButton button, int shift, double x, double y);
    void imgSave_MouseUp(MouseButton button, int shift, double x, double y);
    void mnuSave_Click();
    //! The File menu's import and MIDI export, which the window adds after Send.
    void mnuImport_Click();
    void mnuExportMidi_Click();
    void mnuExportMusicXml_Click();
    void mnuExportPdf_Click();
    void mnuPrint_Click();
    //! A file handed to the window from outside it (the start argument, a second start, a
    //! drop): opened as Open opens the dialog's answer, or imported as Import does where
    //! its name says MIDI file, ringtones or MusicXML. Refused, with nothing changed, while
    //! the window plays or sends, as the Open command is then.
    FileHandover OpenPath(const QString& path);
    //! What OpenPath would do now: open the file, ask about unsaved rows first, or refuse it.
    FileHandover handover() const;

    // ---- MIDI, playback, tones ------------------------------------------------------
    void imgPlay_MouseDown(MouseButton button, int shift, double x, double y);
    void imgPlay_MouseUp(MouseButton button, int shift, double x, double y);
    void mnuTone_Click(int index);
    void mnuToneBeep_Click();

    // ---- Sending to the chip --------------------------------------------------------
    void imgSent_MouseDown(MouseButton button, int shift, double x, double y);
    void imgSent_MouseUp(MouseButton button, int shift, double x, double y);
    void mnuSent_Click();
    //! The File menu's choice of where sends listen to themselves (the window adds it).
    void mnuVerify_Click(const ListenSource& source);

    // ---- Help menu and animations ---------------------------------------------------
    void mnuVer_Click();
    void mnuVolCtrl_Click();
    void imgCheese_MouseDown(MouseButton button, int shift, double x, double y);
    void imgCheese_MouseUp(MouseButton button, int shift, double x, double y);
    void timerAnime_Timer();
    void imgApple_Click();
    void imgApple_DblClick();
    void timerFall_Timer();

private:
    Session& session_;
};

} // namespace tw
