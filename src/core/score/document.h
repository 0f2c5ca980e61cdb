#pragma once
// The melody being edited, as every command sees it: the rows, where the end
// line and the current row are, the title, the file it belongs to, the tempo,
// where playing starts, and whether it has changed since it was last opened or
// saved. The window's controls show these values; the user's changes to them
// are written here at once, so no command reads a control back.

#include "codecs/score/row.h"
#include "codecs/score/tables.h"
#include "core/message_catalogue.h"
#include "core/play_start.h"

#include <QString>
#include <array>
#include <span>
#include <vector>

namespace tw {

//! The tempo list's item at `index`. An index outside the list, which the list itself never
//! gives, stands for the default tempo, as before any choice.
inline const TempoItem& tempoItemAt(int index)
{
    const bool listed = index >= 0 && index < int(TempoItems.size());
    return TempoItems[std::size_t(listed ? index : kDefaultTempoIndex)];
}

struct Document {
    //! Entries 1 to EndRow - 1 are the rows; entry EndRow is the blank end line,
    //! which may hold a row waiting for its key or length. Entry 0 is no row.
    std::array<Row, kScoreSize> ScoreData{};
    int CurrentRow = 1;
    int EndRow = 1;
    QString Title = msg::kUntitled;
    //! The file the melody was opened from or saved to; empty while it belongs to none.
    QString FilePath;
    //! The item of the tempo list chosen: the tempo the melody is saved and sent with.
    int TempoIndex = kDefaultTempoIndex;
    //! Beats per minute of the playback: taken from the chosen tempo each time playing starts.
    int Tempo = 120;
    PlayStart PlayFrom = PlayStart::FromTop;
    bool Saved = true;

    const TempoItem& chosenTempo() const { return tempoItemAt(TempoIndex); }

    //! The codes of rows 1 to EndRow - 1: what files and transfers are made of.
    std::vector<RowCode> rowCodes() const
    {
        return codesOf(std::span(ScoreData).subspan(1, std::size_t(EndRow - 1)));
    }
};

} // namespace tw
