/*
 * Takes every event of the editor window and hands it to the part of the `Session` that deals with
 * it, keeping no state of its own beyond the session reference. Toolbar images follow one pattern:
 * MouseDown calls `toolbar.press`, and MouseUp runs the command only when `toolbar.release`
 * returns true. The matching menu entries call those MouseUp handlers with the left button, so
 * they pass through the same check. Note-entry handlers first ask `entry.answers` whether the
 * button counts.
 */
#include "core/editor/editor.h"

namespace tw {

// Keeps a reference only, so the session must outlive the editor.
Editor::Editor(Session& session) : session_(session) {}

// ---- Start-up, New, closing ----------------------------------------------------------------

void Editor::Form_Load() { session_.lifecycle.load(); }
// Returns the lifecycle's `Closing` answer so the caller can tell whether the window may close.
Closing Editor::Form_Unload() { return session_.lifecycle.unload(); }
void Editor::mnuNew_Click() { session_.lifecycle.newDocument(); }

// Does nothing while the voice is already ready. Otherwise the voice takes the output back first,
// and only then do the command states recompute Play through `playableChanged`.
void Editor::midiOutputReturned()
{
    if (session_.voice.MidiReady())
        return;
    session_.voice.outputReturned();
    session_.commands.playableChanged();
}

// Only records the press; nothing runs until the matching MouseUp.
void Editor::imgNew_MouseDown(MouseButton button, int, double, double)
{
    session_.toolbar.press({ToolImage::New}, button);
}

void Editor::imgNew_MouseUp(MouseButton button, int, double x, double y)
{
    // `release` gets the point of release and decides whether the click counts; New runs only when
    // it returns true.
    if (session_.toolbar.release({ToolImage::New}, button, x, y))
        mnuNew_Click();
}

void Editor::imgEnd_MouseDown(MouseButton button, int, double, double)
{
    session_.toolbar.press({ToolImage::End}, button);
}

void Editor::imgEnd_MouseUp(MouseButton button, int, double x, double y)
{
    // A refusal simply leaves the application running.
    if (session_.toolbar.release({ToolImage::End}, button, x, y))
        Form_Unload();
}

// Passes the left button and the point (1, 1), so the menu entry takes the same path through
// `toolbar.release` as a click on the image.
void Editor::mnuEnd_Click() { imgEnd_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }

// ---- Note entry ----------------------------------------------------------------------------------

void Editor::imgKey_MouseDown(int index, MouseButton button)
{
    // Buttons that `entry.answers` rejects leave the key silent and the entry untouched.
    if (!session_.entry.answers(button))
        return;
    // The key sounds while the button is held, whatever its release then does.
    const int before = session_.entry.pressKey(index);
    // The note `pressKey` returns is stopped before the pressed key's note starts.
    session_.voice.noteOff(before);
    session_.voice.noteOn(index);
}

void Editor::imgKey_MouseUp(int index, MouseButton button)
{
    if (!session_.entry.answers(button))
        return;
    // The note is stopped before the entry handles the release, whatever the release adds to the
    // melody.
    session_.voice.noteOff(index);
    session_.entry.releaseKey(index);
}

void Editor::imgLen_MouseDown(int index, MouseButton button)
{
    if (session_.entry.answers(button))
        session_.entry.pressLength(index);
}

void Editor::imgLen_MouseUp(int index, MouseButton button)
{
    if (session_.entry.answers(button))
        session_.entry.releaseLength(index);
}

void Editor::imgRest_MouseDown(int index, MouseButton button)
{
    if (session_.entry.answers(button))
        session_.entry.pressRest(index);
}

void Editor::imgRest_MouseUp(int index, MouseButton button)
{
    if (session_.entry.answers(button))
        session_.entry.releaseRest(index);
}

// A list click goes to the note entry, which takes the same button filter as the keys.
void Editor::lstScore_MouseUp(MouseButton button)
{
    if (session_.entry.answers(button))
        session_.entry.listClicked();
}

// ---- Title, tempo and start option -----------------------------------------------------------------

void Editor::txtTitle_Change(const QString& text) { session_.edits.titleChanged(text); }
// Passes the list index on; `edits` maps it to a tempo.
void Editor::cmbTempo_Click(int index) { session_.edits.tempoChosen(index); }
// Where to start playing is no edit of the melody: Saved and the commands stay.
void Editor::optPlayStart_Click(PlayStart start) { session_.document.PlayFrom = start; }

// ---- Insert, delete, copy, paste, undo -------------------------------------------------------------

void Editor::imgInsert_MouseDown(MouseButton button, int, double, double)
{
    session_.toolbar.press({ToolImage::Insert}, button);
}

void Editor::imgInsert_MouseUp(MouseButton button, int, double x, double y)
{
    if (session_.toolbar.release({ToolImage::Insert}, button, x, y))
        session_.edits.insertRow();
}

void Editor::imgDel_MouseDown(MouseButton button, int, double, double)
{
    session_.toolbar.press({ToolImage::Del}, button);
}

void Editor::imgDel_MouseUp(MouseButton button, int, double x, double y)
{
    if (session_.toolbar.release({ToolImage::Del}, button, x, y))
        session_.edits.deleteRows();
}

void Editor::imgCopy_MouseDown(MouseButton button, int, double, double)
{
    session_.toolbar.press({ToolImage::Copy}, button);
}

void Editor::imgCopy_MouseUp(MouseButton button, int, double x, double y)
{
    if (session_.toolbar.release({ToolImage::Copy}, button, x, y))
        session_.edits.copyRows();
}

void Editor::imgPaste_MouseDown(MouseButton button, int, double, double)
{
    session_.toolbar.press({ToolImage::Paste}, button);
}

void Editor::imgPaste_MouseUp(MouseButton button, int, double x, double y)
{
    if (session_.toolbar.release({ToolImage::Paste}, button, x, y))
        session_.edits.pasteRows();
}

// These four menu entries reuse the toolbar release paths, so a menu command passes the same
// `toolbar.release` check as its image.
void Editor::mnuInsert_Click() { imgInsert_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }
void Editor::mnuDel_Click() { imgDel_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }
void Editor::mnuCopy_Click() { imgCopy_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }
void Editor::mnuPaste_Click() { imgPaste_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }

void Editor::imgUndo_MouseDown(MouseButton button, int, double, double)
{
    session_.toolbar.press({ToolImage::Undo}, button);
}

void Editor::imgUndo_MouseUp(MouseButton button, int, double x, double y)
{
    if (session_.toolbar.release({ToolImage::Undo}, button, x, y))
        session_.edits.undo();
}

void Editor::mnuUndo_Click() { imgUndo_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }

// ---- Open and save ---------------------------------------------------------------------------------

void Editor::imgOpen_MouseDown(MouseButton button, int, double, double)
{
    session_.toolbar.press({ToolImage::Open}, button);
}

void Editor::imgOpen_MouseUp(MouseButton button, int, double x, double y)
{
    if (session_.toolbar.release({ToolImage::Open}, button, x, y))
        session_.files.open();
}

void Editor::mnuOpen_Click() { imgOpen_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }

void Editor::imgSave_MouseDown(MouseButton button, int, double, double)
{
    session_.toolbar.press({ToolImage::Save}, button);
}

void Editor::imgSave_MouseUp(MouseButton button, int, double x, double y)
{
    if (session_.toolbar.release({ToolImage::Save}, button, x, y))
        session_.files.save();
}

void Editor::mnuSave_Click() { imgSave_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }
void Editor::mnuImport_Click() { session_.files.importMelody(); }
// The MIDI export takes the program of the voice that is chosen now.
void Editor::mnuExportMidi_Click() { session_.files.exportMidi(session_.voice.program()); }
void Editor::mnuExportMusicXml_Click() { session_.files.exportMusicXml(); }
void Editor::mnuExportPdf_Click() { session_.files.exportPdf(); }
void Editor::mnuPrint_Click() { session_.files.print(); }

// An active session is Busy before anything else. Only when it is idle does the file part decide
// between asking first and opening at once.
FileHandover Editor::handover() const
{
    if (!session_.activity.idle())
        return FileHandover::Busy;
    return session_.files.asksBeforeReplacing() ? FileHandover::AsksFirst : FileHandover::Opens;
}

FileHandover Editor::OpenPath(const QString& path)
{
    const FileHandover handover = this->handover();
    // The path is opened or imported only when `taken` accepts the answer. The answer is returned
    // either way, so the caller learns why nothing happened.
    if (taken(handover))
        session_.files.openOrImport(path);
    return handover;
}

// ---- MIDI, playback, tones -----------------------------------------------------------------------

void Editor::imgPlay_MouseDown(MouseButton button, int, double, double) { session_.player.press(button); }
void Editor::imgPlay_MouseUp(MouseButton button, int, double x, double y) { session_.player.release(button, x, y); }

void Editor::mnuTone_Click(int index)
{
    // The menu's tone entries are 1 to 5; entry 0 is the beep's own handler.
    if (index >= 1)
        session_.voice.chooseTone(index);
}

// The beep is tone index 0, the first entry of `kToneCommands`.
void Editor::mnuToneBeep_Click() { session_.voice.chooseTone(0); }

// ---- Sending to the chip ---------------------------------------------------------------------------

void Editor::imgSent_MouseDown(MouseButton button, int, double, double)
{
    session_.toolbar.press({ToolImage::Sent}, button);
}

void Editor::imgSent_MouseUp(MouseButton button, int, double x, double y)
{
    // Sending runs only when the release counts, like the other toolbar commands.
    if (session_.toolbar.release({ToolImage::Sent}, button, x, y))
        session_.sender.send();
}

// Stores which source the sender listens to.
void Editor::mnuVerify_Click(const ListenSource& source) { session_.sender.setListenSource(source); }

void Editor::mnuSent_Click() { imgSent_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }

// ---- Help menu and animations ------------------------------------------------------------------------

void Editor::mnuVer_Click() { session_.help.showAbout(); }
void Editor::mnuVolCtrl_Click() { session_.help.startVolumeControl(); }
// The animation handlers forward the events; the button and the position are not used.
void Editor::imgCheese_MouseDown(MouseButton, int, double, double) { session_.animations.cheesePressed(); }
void Editor::imgCheese_MouseUp(MouseButton, int, double, double) { session_.animations.cheeseReleased(); }
void Editor::timerAnime_Timer() { session_.animations.animeTick(); }
void Editor::imgApple_Click() { session_.animations.appleClicked(); }
void Editor::imgApple_DblClick() { session_.animations.appleDoubleClicked(); }
void Editor::timerFall_Timer() { session_.animations.fallTick(); }

} // namespace tw
