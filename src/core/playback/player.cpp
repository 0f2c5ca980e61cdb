#include "core/playback/player.h"

#include "core/message_catalogue.h"

namespace tw {

Player::Player(Document& document, Activity& activity, ScoreView& view, ScoreEdits& edits, NoteOutput& voice,
               CommandStates& commands, const Ports& ports)
    : document_(document),
      activity_(activity),
      view_(view),
      edits_(edits),
      commands_(commands),
      ports_(ports),
      loop_(voice, ports.clock)
{
}

void Player::toggle()
{
    // Nested in the running playback: the loop stops after the row that sounds now.
    if (!activity_.idle()) {
        loop_.requestStop();
        return;
    }
    if (document_.EndRow == 1) {
        ports_.messages.tell(msg::kNoData, MessageIcon::Critical);
        return;
    }
    play();
}

void Player::play()
{
    commands_.setPlayFace(PlayFace::Stop);
    commands_.set(after::PlayStart);
    enableEditing(0);
    {
        const Activity::Busy busy(activity_);
        if (document_.PlayFrom == PlayStart::FromTop)
            document_.CurrentRow = 1;
        view_.selectRow(document_.CurrentRow);
        document_.Tempo = document_.chosenTempo().bpm;
        // The list follows the playing row.
        document_.CurrentRow = loop_.play(document_, document_.CurrentRow,
                                          [this](int row) { view_.selectRow(row); });
    }

    const bool reachedEnd = document_.CurrentRow == document_.EndRow;
    // After a stop the stopped row is selected, so it can be deleted or copied.
    commands_.set(after::PlayEnd(!reachedEnd, !document_.Saved));
    // The next play starts over after the end, and resumes at the stopped row after a stop.
    document_.PlayFrom = reachedEnd ? PlayStart::FromTop : PlayStart::FromRow;
    ports_.documentControls.setPlayStart(document_.PlayFrom);
    edits_.dropUndo();
    enableEditing(1);
    commands_.setPlayFace(PlayFace::Play);
}

void Player::enableEditing(int flag)
{
    if (flag != 0 && flag != 1)
        return;
    const bool enabled = flag != 0;
    commands_.setMenusShown(enabled);
    ports_.documentControls.setTitleEnabled(enabled);
    for (int key = kFirstKey; key <= kLastKey; ++key)
        ports_.entryButtons.setKeyEnabled(key, enabled);
    for (int index = 0; index < kLengthCount; ++index)
        ports_.entryButtons.setLengthEnabled(index, enabled);
    for (int index = 0; index < kRestCount; ++index)
        ports_.entryButtons.setRestEnabled(index, enabled);
}

} // namespace tw
