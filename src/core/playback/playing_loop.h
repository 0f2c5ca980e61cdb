#pragma once
// The rows of a melody played one after another: each row's note sounds for the
// row's length at the melody's tempo, a rest is a wait of its length, and a stop
// asked for while a row sounds takes effect when that row has ended. The clock's
// waits run the event loop, where a click on stop or Ctrl+C comes in.

#include "core/playback/chip_voice.h"
#include "core/ports.h"
#include "core/score/document.h"

#include <functional>
#include <optional>

namespace tw {

class PlayingLoop {
public:
    PlayingLoop(ChipVoice& voice, ClockPort& clock) : voice_(voice), clock_(clock) {}

    //! Told of each row as it comes up, before it sounds; empty rows too, which pass at once.
    using RowObserver = std::function<void(int row)>;

    //! Plays the rows of `melody` from `firstRow` to its end line at `melody.Tempo`.
    //! Returns the row during which a stop was asked for, or the end line after the last row.
    int play(const Document& melody, int firstRow, const RowObserver& onRow);

    //! A stop was asked for and the row playing has not ended yet.
    bool stopRequested() const { return stopRequest_; }
    //! Stops after the row that sounds now.
    void requestStop() { stopRequest_ = true; }

private:
    //! The rows of `play`, with the output told that a melody plays.
    int playRows(const Document& melody, int firstRow, const RowObserver& onRow);
    //! Sounds one note or rest row and waits its length.
    void playRow(RowCode code, int tempo);

    //! How late a row may begin after the moment the row before could end, and still count
    //! from that moment: more than a wait takes to wake up on a busy machine, less than a
    //! sixteenth at the fastest tempo.
    static constexpr ClockPort::Time kWakeUpSlack = std::chrono::milliseconds(20);

    ChipVoice& voice_;
    ClockPort& clock_;
    bool stopRequest_ = false;
    //! When the next row begins: the first moment the row before could end.
    std::optional<ClockPort::Time> rowStart_;
};

} // namespace tw
