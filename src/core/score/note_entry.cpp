#include "core/score/note_entry.h"

#include "core/message_catalogue.h"

namespace tw {

NoteEntry::NoteEntry(EntryState& state, Document& document, const Activity& activity, ScoreView& view,
                     KeySound& voice, CommandStates& commands, const Ports& ports)
    : document_(document),
      activity_(activity),
      view_(view),
      voice_(voice),
      commands_(commands),
      ports_(ports),
      state_(state)
{
}

// ---- Keys, lengths, rests ----------------------------------------------------------------

void NoteEntry::pressKey(int key)
{
    if (!activity_.idle())
        return;
    for (int other = kFirstKey; other <= kLastKey; ++other)
        ports_.entryButtons.showKeyPicture(other, false);
    ports_.entryButtons.showKeyPicture(key, true);
    voice_.noteOff(state_.CurKey);
    voice_.noteOn(key);
}

void NoteEntry::releaseKey(int key)
{
    if (!activity_.idle())
        return;
    voice_.noteOff(key);
    enterNoteHalf(NoteHalf::Key, key);
}

void NoteEntry::pressLength(int index)
{
    if (!activity_.idle())
        return;
    for (int length = 0; length < kLengthCount; ++length)
        ports_.entryButtons.showLengthPicture(length, false);
    ports_.entryButtons.showLengthPicture(index, true);
}

void NoteEntry::releaseLength(int index)
{
    if (activity_.idle())
        enterNoteHalf(NoteHalf::Length, index);
}

void NoteEntry::pressRest(int index)
{
    if (activity_.idle())
        ports_.entryButtons.showRestPicture(index, true);
}

void NoteEntry::releaseRest(int index)
{
    if (!activity_.idle())
        return;
    ports_.entryButtons.showRestPicture(index, false);
    // Unlike a key or a length, a refused rest keeps the key and length chosen.
    if (refusedBeyondLastRow())
        return;
    // A rest replaces whatever the row held, a pending key or length included.
    writeAndMoveOn(Row::rest(index), after::RestAppended, after::RestOnRow);
    document_.Saved = false;
}

// ---- Entry steps shared by keys and lengths -----------------------------------------------

void NoteEntry::enterNoteHalf(NoteHalf half, int index)
{
    if (refusedBeyondLastRow()) {
        clearKeySelection();
        clearLengthSelection();
        return;
    }
    const bool key = half == NoteHalf::Key;
    (key ? state_.CurKey : state_.CurLength) = index;
    document_.Saved = false;
    // With the other half chosen before, the note is complete.
    if (state_.CurKey != kNoKey && state_.CurLength != kNoLength) {
        writeAndMoveOn(Row::note(state_.CurKey, state_.CurLength), after::NoteAppended, after::NoteOnRow);
        return;
    }
    // Alone, the half makes the row wait for the other one, or replaces that half of a note.
    // An empty row, a rest or a row waiting already waits for the other half now.
    const int row = document_.CurrentRow;
    const Row& current = document_.ScoreData[std::size_t(row)];
    if (current.isNote())
        changeNote(row, key ? index : current.key(), key ? current.length() : index);
    else
        makePending(row, key ? pendingWithKey(index) : pendingWithLength(index));
}

bool NoteEntry::refusedBeyondLastRow()
{
    if (document_.CurrentRow <= kMaxRows)
        return false;
    ports_.messages.tell(msg::kEntryRowLimit, MessageIcon::Error);
    return true;
}

void NoteEntry::makePending(int row, const Row& pending)
{
    // The chosen key or length stays drawn pressed until the row is complete.
    document_.ScoreData[std::size_t(row)] = pending;
    view_.showRow(row);
    view_.selectLine(row);
    commands_.set(after::RowPending);
    state_.EntryOpen = true;
}

void NoteEntry::changeNote(int row, int key, int length)
{
    // CurrentRow stays on the note, so the next key or length tries again on it.
    const Row note = Row::note(key, length);
    document_.ScoreData[std::size_t(row)] = note;
    view_.showRow(row);
    view_.selectLine(row);
    commands_.set(after::NoteOnRow);
    state_.EntryOpen = false;
    clearKeySelection();
    clearLengthSelection();
}

void NoteEntry::writeAndMoveOn(const Row& written, const CommandSettings& appended,
                               const CommandSettings& onRow)
{
    const int row = document_.CurrentRow;
    document_.ScoreData[std::size_t(row)] = written;
    document_.CurrentRow = row + 1;
    // Written on the end line, the row gets a new end line after it.
    const bool appending = document_.CurrentRow > document_.EndRow;
    if (appending)
        document_.EndRow = document_.CurrentRow;
    view_.showRow(row);
    commands_.set(appending ? appended : onRow);
    // The next row is selected, also when that is the end line.
    view_.selectLine(document_.CurrentRow);
    // The entry is over: no key or length stays chosen.
    clearKeySelection();
    clearLengthSelection();
}

void NoteEntry::clearKeySelection()
{
    for (int key = kFirstKey; key <= kLastKey; ++key)
        ports_.entryButtons.showKeyPicture(key, false);
    state_.CurKey = kNoKey;
    state_.EntryOpen = false;
}

void NoteEntry::clearLengthSelection()
{
    for (int index = 0; index < kLengthCount; ++index)
        ports_.entryButtons.showLengthPicture(index, false);
    state_.CurLength = kNoLength;
    state_.EntryOpen = false;
}

// ---- List clicks ----------------------------------------------------------------------------

void NoteEntry::listClicked()
{
    if (!activity_.idle())
        return;
    const int caret = view_.caretRow();
    if (state_.EntryOpen && caret != document_.CurrentRow) {
        returnToPendingRow();
        return;
    }
    const int rowBefore = document_.CurrentRow;
    if (caret >= document_.EndRow) {
        view_.selectLine(document_.EndRow);
        document_.CurrentRow = document_.EndRow;
        commands_.set(after::ClickOnEndLine);
    } else {
        document_.CurrentRow = caret;
        commands_.set(after::ClickOnRow);
    }
    const SelectedRange range = view_.selectedRange();
    if (range.first == range.last)
        commands_.set(state_.EntryOpen ? after::OneRowPending : after::OneRow);
    else
        commands_.set(after::SeveralRows);
    // A control-click can leave nothing selected; there is no row 0 to enter into.
    document_.CurrentRow = range.first > 0 ? range.first : rowBefore;
}

void NoteEntry::returnToPendingRow()
{
    view_.selectCurrentRow();
    ports_.messages.tell(state_.CurKey == kNoKey ? msg::kNoPitch : msg::kNoLength);
}

} // namespace tw
