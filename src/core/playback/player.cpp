#include "core/playback/player.h"

#include "codecs/score/row_timing.h"
#include "core/message_catalogue.h"

namespace tw {
namespace {


} // namespace

Player::Player(Document& document, Activity& activity, ScoreView& view, ScoreEdits& edits,
               NoteOutput& voice, CommandStates& commands, Toolbar& toolbar, const Ports& ports)
    : document_(document), activity_(activity), view_(view), edits_(edits), voice_(voice),
      commands_(commands), toolbar_(toolbar), ports_(ports)
{
}

void Player::press(MouseButton button)
{
    toolbar_.press(ToolImage::Play, activity_.idle() ? PictureStore::Play : PictureStore::Stop, button);
}

void Player::release(MouseButton button, double x, double y)
{
    if (button == MouseButton::Right)
        return;
    if (!toolbar_.releasedInside(ToolImage::Play, x, y)) {
        ports_.toolbar.showToolPicture(ToolImage::Play,
                                        activity_.idle() ? PictureStore::Play : PictureStore::Stop,
                                        Look::Normal);
        return;
    }
    // Nested in the running playback: the loop stops after the row that sounds now.
    if (!activity_.idle()) {
        stopRequest_ = true;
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
    ports_.toolbar.showToolPicture(ToolImage::Play, PictureStore::Stop, Look::Normal);
    ports_.toolbar.showPlayFace(PlayFace::Stop);
    commands_.set(after::PlayStart);
    enableEditing(0);
    {
        const Activity::Busy busy(activity_);
        if (document_.PlayFrom == PlayStart::FromTop)
            document_.CurrentRow = 1;
        view_.selectRow(document_.CurrentRow);
        document_.CurrentRow = playRows(document_.CurrentRow);
    }

    const bool reachedEnd = document_.CurrentRow == document_.EndRow;
    // After a stop the stopped row is selected, so it can be deleted or copied.
    commands_.set(after::PlayEnd(!reachedEnd, !document_.Saved));
    // The next play starts over after the end, and resumes at the stopped row after a stop.
    document_.PlayFrom = reachedEnd ? PlayStart::FromTop : PlayStart::FromRow;
    ports_.documentControls.setPlayStart(document_.PlayFrom);
    edits_.dropUndo();
    enableEditing(1);
    ports_.toolbar.showPlayFace(PlayFace::Play);
}

int Player::playRows(int firstRow)
{
    for (int row = firstRow; row < document_.EndRow; ++row) {
        const Row& current = document_.ScoreData[std::size_t(row)];
        view_.selectRow(row);
        // An empty row passes at once; the list still shows it on the way.
        if (current.isEmpty())
            continue;
        // A pending row sounds nothing and takes no time, but a stop is honoured there.
        if (!current.isPending())
            playRow(current.code);
        if (stopRequest_) {
            stopRequest_ = false;
            return row;
        }
    }
    return document_.EndRow;
}

void Player::playRow(RowCode code)
{
    // The row ends at the first poll at which more than its length has passed;
    // between polls the event loop runs (a click on stop comes in there) and
    // sleeps until the first moment that can end the row.
    ClockPort& clock = ports_.clock;
    const std::int64_t start = clock.nowMs();
    const int key = keyOf(code);
    if (key != kNoKey)
        voice_.noteOn(key);
    const std::int64_t end = start + std::int64_t(sixteenthsOf(code)) * sixteenthMs(document_.tempo().bpm);
    while (!(end < clock.nowMs()))
        clock.processEventsUntil(end + 1);
    voice_.noteOff(key);
}

void Player::enableEditing(int flag)
{
    if (flag != 0 && flag != 1)
        return;
    const bool enabled = flag != 0;
    for (Menu menu : {Menu::File, Menu::Edit, Menu::ToneMenu, Menu::Help})
        ports_.menus.setMenuVisible(menu, enabled);
    ports_.documentControls.setTitleEnabled(enabled);
    for (int key = kFirstKey; key <= kLastKey; ++key)
        ports_.entryButtons.setKeyEnabled(key, enabled);
    for (int index = 0; index < kLengthCount; ++index)
        ports_.entryButtons.setLengthEnabled(index, enabled);
    for (int index = 0; index < kRestCount; ++index)
        ports_.entryButtons.setRestEnabled(index, enabled);
}

} // namespace tw
