#include "core/playback/player.h"

#include "core/message_catalogue.h"

namespace tw {
namespace {

const QString kStartTooltip = QStringLiteral("演奏を開始する");
const QString kStopTooltip = QStringLiteral("演奏を停止する");

//! The tempo the tempo list shows, or `fallback` when it shows none.
int shownTempo(int index, int fallback)
{
    if (index < 0 || index >= int(TempoItems.size()))
        return fallback;
    return TempoItems[std::size_t(index)].bpm;
}

} // namespace

Player::Player(Document& document, Activity& activity, ScoreView& view, ScoreEdits& edits,
               NoteOutput& voice, CommandStates& commands, Toolbar& toolbar, const Ports& ports)
    : document_(document), activity_(activity), view_(view), edits_(edits),
      commands_(commands), toolbar_(toolbar), ports_(ports), loop_(voice, ports.clock)
{
}

void Player::press(int button)
{
    toolbar_.press(ToolImage::Play, activity_.idle() ? PictureStore::Play : PictureStore::Stop, button);
}

void Player::release(int button, double x, double y)
{
    if (button == kRightButton)
        return;
    if (!toolbar_.releasedInside(ToolImage::Play, x, y)) {
        ports_.controls.showToolPicture(ToolImage::Play,
                                        activity_.idle() ? PictureStore::Play : PictureStore::Stop,
                                        Look::Normal);
        return;
    }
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
    ports_.controls.showToolPicture(ToolImage::Play, PictureStore::Stop, Look::Normal);
    ports_.controls.setPlayTooltip(kStopTooltip);
    commands_.set(after::PlayStart);
    enableEditing(0);
    {
        const Activity::Busy busy(activity_);
        if (ports_.controls.playStartOption() == 0)
            document_.CurrentRow = 1;
        view_.selectRow(document_.CurrentRow);
        document_.Tempo = shownTempo(ports_.controls.tempoIndex(), document_.Tempo);
        // The list follows the playing row.
        document_.CurrentRow = loop_.play(document_, document_.CurrentRow, [this](int row) { view_.selectRow(row); });
    }

    const bool reachedEnd = document_.CurrentRow == document_.EndRow;
    // After a stop the stopped row is selected, so it can be deleted or copied.
    commands_.set(after::PlayEnd(!reachedEnd, !document_.Saved));
    // The next play starts over after the end, and resumes at the stopped row after a stop.
    ports_.controls.setPlayStartOption(reachedEnd ? 0 : 1);
    edits_.dropUndo();
    enableEditing(1);
    ports_.controls.setPlayTooltip(kStartTooltip);
}

void Player::enableEditing(int flag)
{
    if (flag != 0 && flag != 1)
        return;
    const bool enabled = flag != 0;
    for (Menu menu : {Menu::File, Menu::Edit, Menu::ToneMenu, Menu::Help})
        ports_.controls.setMenuVisible(menu, enabled);
    ports_.controls.setTitleEnabled(enabled);
    for (int key = kFirstKey; key <= kLastKey; ++key)
        ports_.controls.setKeyEnabled(key, enabled);
    for (int index = 0; index < kLengthCount; ++index)
        ports_.controls.setLengthEnabled(index, enabled);
    for (int index = 0; index < kRestCount; ++index)
        ports_.controls.setRestEnabled(index, enabled);
}

} // namespace tw
