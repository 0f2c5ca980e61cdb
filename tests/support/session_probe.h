#pragma once
// The session's procedures and state by the names the handlers' steps have, for tests that
// check them one by one. The window reaches none of this except through its handlers.

#include "core/editor/session.h"

namespace tw::test {

class SessionProbe {
public:
    explicit SessionProbe(Session& session) : s_(session) {}

    // ---- State, to read ----
    int CurKey() const { return s_.entryState.CurKey; }
    int CurLength() const { return s_.entryState.CurLength; }
    bool EntryOpen() const { return s_.entryState.EntryOpen; }
    const std::vector<Row>& CopyBuffer() const { return s_.edits.copyBuffer(); }
    const std::optional<UndoSnapshot>& UndoData() const { return s_.edits.undoData(); }
    bool MidiReady() const { return s_.voice.MidiReady(); }
    std::uint32_t NoteOnBase() const { return s_.voice.NoteOnBase(); }
    const std::array<int, 8>& ToneTable() const { return s_.voice.ToneTable(); }
    bool StopRequest() const { return s_.player.StopRequest(); }
    const QString& WavePath() const { return s_.sender.WavePath(); }
    //! What the last send heard of itself.
    const std::optional<SendVerdict>& LastSendVerdict() const { return s_.sender.lastVerdict(); }
    int AnimeTag() const { return s_.animations.AnimeTag(); }

    // ---- Procedures ----
    void ResetDocument() { s_.edits.resetDocument(); }
    void SetCommandStates(Setting insert, Setting del, Setting copy, Setting paste, Setting play,
                          Setting tempo, Setting send, Setting open, Setting save, Setting exit,
                          Setting newDoc, Setting undo)
    {
        s_.commands.set({insert, del, copy, paste, play, tempo, send, open, save, exit, newDoc, undo});
    }
    void SetCommandStates(const CommandSettings& settings) { s_.commands.set(settings); }
    SelectedRange GetSelectedRange() const { return s_.view.selectedRange(); }
    void ClearKeySelection() { s_.entry.clearKeySelection(); }
    void ClearLengthSelection() { s_.entry.clearLengthSelection(); }
    void NoteOn(int key) { s_.voice.noteOn(key); }
    void NoteOff(int key) { s_.voice.noteOff(key); }
    void SendProgramChange(int program) { s_.voice.sendProgramChange(program); }
    void EnableEditing(int flag) { s_.player.enableEditing(flag); }

private:
    Session& s_;
};

} // namespace tw::test
