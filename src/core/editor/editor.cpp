#include "core/editor/editor.h"

namespace tw {

Editor::Editor(const Ports& ports, EditorState& state)
    : ports_(ports),
      document_(state.document),
      activity_(state.activity),
      voice_(ports.midi, ports.menus),
      commands_({ports.toolbar, ports.menus, ports.documentControls}, [this] { return voice_.MidiReady(); }),
      toolbar_(ports.toolbar),
      view_(document_, ports.list),
      entry_(state.entry, document_, activity_, view_, commands_, {ports.list, ports.entryButtons, ports.messages}),
      edits_(document_, view_, entry_, commands_, {ports.list, ports.documentControls, ports.messages}),
      files_(document_, view_, entry_, edits_, commands_,
             {ports.list, ports.documentControls, ports.messages, ports.dialogs, ports.choices}),
      player_(document_, activity_, view_, edits_, voice_, commands_, toolbar_,
              {ports.toolbar, ports.menus, ports.entryButtons, ports.documentControls, ports.messages, ports.clock}),
      sender_(document_, activity_, view_, entry_, {ports.window, ports.messages, ports.transfer, ports.recorder, ports.route}),
      lifecycle_(document_, activity_, entry_, edits_, voice_, {ports.documentControls, ports.window, ports.messages}),
      help_(ports.help, ports.messages),
      animations_(ports.animation)
{
}

// ---- Start-up, reset, New, closing ----------------------------------------------------------

void Editor::Form_Load() { lifecycle_.load(); }
Closing Editor::Form_Unload() { return lifecycle_.unload(); }
void Editor::ResetDocument() { edits_.resetDocument(); }
void Editor::mnuNew_Click() { lifecycle_.newDocument(); }

void Editor::imgNew_MouseDown(MouseButton button, int, double, double)
{
    toolbar_.press({ToolImage::New}, button);
}

void Editor::imgNew_MouseUp(MouseButton button, int, double x, double y)
{
    if (toolbar_.release({ToolImage::New}, button, x, y))
        mnuNew_Click();
}

void Editor::imgEnd_MouseDown(MouseButton button, int, double, double)
{
    toolbar_.press({ToolImage::End}, button);
}

void Editor::imgEnd_MouseUp(MouseButton button, int, double x, double y)
{
    // A refusal simply leaves the application running.
    if (toolbar_.release({ToolImage::End}, button, x, y))
        Form_Unload();
}

void Editor::mnuEnd_Click() { imgEnd_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }

// ---- Command availability --------------------------------------------------------------------

void Editor::SetCommandStates(Setting insert, Setting del, Setting copy, Setting paste, Setting play,
                              Setting tempo, Setting send, Setting open, Setting save, Setting exit,
                              Setting newDoc, Setting undo)
{
    commands_.set({insert, del, copy, paste, play, tempo, send, open, save, exit, newDoc, undo});
}

void Editor::SetCommandStates(const CommandSettings& settings) { commands_.set(settings); }

// ---- Score list ----------------------------------------------------------------------------------

int Editor::PutRowText(int row, const QString& mark, const QString& pitch, const QString& length)
{
    return view_.putRowText(row, {mark, pitch, length});
}

void Editor::SelectRow(int row) { view_.selectRow(row); }
void Editor::RebuildScoreList() { view_.rebuild(); }
SelectedRange Editor::GetSelectedRange() const { return view_.selectedRange(); }
void Editor::ClearKeySelection() { entry_.clearKeySelection(); }
void Editor::ClearLengthSelection() { entry_.clearLengthSelection(); }

// ---- Note entry ----------------------------------------------------------------------------------

void Editor::imgKey_MouseDown(int index, MouseButton button)
{
    if (!entry_.answers(button))
        return;
    // The key sounds while the button is held, whatever its release then does.
    const int before = entry_.pressKey(index);
    voice_.noteOff(before);
    voice_.noteOn(index);
}

void Editor::imgKey_MouseUp(int index, MouseButton button)
{
    if (!entry_.answers(button))
        return;
    voice_.noteOff(index);
    entry_.releaseKey(index);
}

void Editor::imgLen_MouseDown(int index, MouseButton button)
{
    if (entry_.answers(button))
        entry_.pressLength(index);
}

void Editor::imgLen_MouseUp(int index, MouseButton button)
{
    if (entry_.answers(button))
        entry_.releaseLength(index);
}

void Editor::imgRest_MouseDown(int index, MouseButton button)
{
    if (entry_.answers(button))
        entry_.pressRest(index);
}

void Editor::imgRest_MouseUp(int index, MouseButton button)
{
    if (entry_.answers(button))
        entry_.releaseRest(index);
}

void Editor::lstScore_MouseUp(MouseButton button)
{
    if (entry_.answers(button))
        entry_.listClicked();
}

// ---- Title, tempo and start option -----------------------------------------------------------------

void Editor::txtTitle_Change(const QString& text) { edits_.titleChanged(text); }
void Editor::cmbTempo_Click(int index) { edits_.tempoChosen(index); }
// Where to start playing is no edit of the melody: Saved and the commands stay.
void Editor::optPlayStart_Click(PlayStart start) { document_.PlayFrom = start; }

// ---- Insert, delete, copy, paste, undo -------------------------------------------------------------

void Editor::imgInsert_MouseDown(MouseButton button, int, double, double)
{
    toolbar_.press({ToolImage::Insert}, button);
}

void Editor::imgInsert_MouseUp(MouseButton button, int, double x, double y)
{
    if (toolbar_.release({ToolImage::Insert}, button, x, y))
        edits_.insertRow();
}

void Editor::imgDel_MouseDown(MouseButton button, int, double, double)
{
    toolbar_.press({ToolImage::Del}, button);
}

void Editor::imgDel_MouseUp(MouseButton button, int, double x, double y)
{
    if (toolbar_.release({ToolImage::Del}, button, x, y))
        edits_.deleteRows();
}

void Editor::imgCopy_MouseDown(MouseButton button, int, double, double)
{
    toolbar_.press({ToolImage::Copy}, button);
}

void Editor::imgCopy_MouseUp(MouseButton button, int, double x, double y)
{
    if (toolbar_.release({ToolImage::Copy}, button, x, y))
        edits_.copyRows();
}

void Editor::imgPaste_MouseDown(MouseButton button, int, double, double)
{
    toolbar_.press({ToolImage::Paste}, button);
}

void Editor::imgPaste_MouseUp(MouseButton button, int, double x, double y)
{
    if (toolbar_.release({ToolImage::Paste}, button, x, y))
        edits_.pasteRows();
}

void Editor::mnuInsert_Click() { imgInsert_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }
void Editor::mnuDel_Click() { imgDel_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }
void Editor::mnuCopy_Click() { imgCopy_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }
void Editor::mnuPaste_Click() { imgPaste_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }

void Editor::TakeUndoSnapshot(int row) { edits_.takeUndoSnapshot(row); }

void Editor::imgUndo_MouseDown(MouseButton button, int, double, double)
{
    toolbar_.press({ToolImage::Undo}, button);
}

void Editor::imgUndo_MouseUp(MouseButton button, int, double x, double y)
{
    if (toolbar_.release({ToolImage::Undo}, button, x, y))
        edits_.undo();
}

void Editor::mnuUndo_Click() { imgUndo_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }

// ---- Open and save ---------------------------------------------------------------------------------

void Editor::imgOpen_MouseDown(MouseButton button, int, double, double)
{
    toolbar_.press({ToolImage::Open}, button);
}

void Editor::imgOpen_MouseUp(MouseButton button, int, double x, double y)
{
    if (toolbar_.release({ToolImage::Open}, button, x, y))
        files_.open();
}

void Editor::mnuOpen_Click() { imgOpen_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }

void Editor::imgSave_MouseDown(MouseButton button, int, double, double)
{
    toolbar_.press({ToolImage::Save}, button);
}

void Editor::imgSave_MouseUp(MouseButton button, int, double x, double y)
{
    if (toolbar_.release({ToolImage::Save}, button, x, y))
        files_.save();
}

void Editor::mnuSave_Click() { imgSave_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }
void Editor::mnuImport_Click() { files_.importMelody(); }
void Editor::mnuExportMidi_Click() { files_.exportMidi(voice_.program()); }

FileHandover Editor::OpenPath(const QString& path)
{
    if (!activity_.idle())
        return FileHandover::Busy;
    files_.openOrImport(path);
    return FileHandover::Taken;
}

// ---- MIDI, playback, tones -----------------------------------------------------------------------

void Editor::NoteOn(int key) { voice_.noteOn(key); }
void Editor::NoteOff(int key) { voice_.noteOff(key); }
void Editor::SendProgramChange(int program) { voice_.sendProgramChange(program); }
void Editor::imgPlay_MouseDown(MouseButton button, int, double, double) { player_.press(button); }
void Editor::imgPlay_MouseUp(MouseButton button, int, double x, double y) { player_.release(button, x, y); }
void Editor::EnableEditing(int flag) { player_.enableEditing(flag); }

void Editor::mnuTone_Click(int index)
{
    // The menu's tone entries are 1 to 5; entry 0 is the beep's own handler.
    if (index >= 1)
        voice_.chooseTone(index);
}

void Editor::mnuToneBeep_Click() { voice_.chooseTone(0); }

// ---- Sending to the chip ---------------------------------------------------------------------------

void Editor::imgSent_MouseDown(MouseButton button, int, double, double)
{
    toolbar_.press({ToolImage::Sent}, button);
}

void Editor::imgSent_MouseUp(MouseButton button, int, double x, double y)
{
    if (toolbar_.release({ToolImage::Sent}, button, x, y))
        sender_.send();
}

void Editor::mnuVerify_Click(const ListenSource& source) { sender_.setListenSource(source); }

void Editor::mnuSent_Click() { imgSent_MouseUp(MouseButton::Left, 0, 1.0, 1.0); }

// ---- Help menu and animations ------------------------------------------------------------------------

void Editor::mnuVer_Click() { help_.showAbout(); }
void Editor::mnuVolCtrl_Click() { help_.startVolumeControl(); }
void Editor::imgCheese_MouseDown(MouseButton, int, double, double) { animations_.cheesePressed(); }
void Editor::imgCheese_MouseUp(MouseButton, int, double, double) { animations_.cheeseReleased(); }
void Editor::timerAnime_Timer() { animations_.animeTick(); }
void Editor::imgApple_Click() { animations_.appleClicked(); }
void Editor::imgApple_DblClick() { animations_.appleDoubleClicked(); }
void Editor::timerFall_Timer() { animations_.fallTick(); }

} // namespace tw
