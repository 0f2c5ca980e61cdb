#include "core/playback/playing_loop.h"

#include "codecs/score/row_timing.h"

namespace tw {

int PlayingLoop::play(const Document& melody, int firstRow, const RowObserver& onRow)
{
    voice_.setMelodyPlaying(true);
    const int ended = playRows(melody, firstRow, onRow);
    voice_.setMelodyPlaying(false);
    return ended;
}

int PlayingLoop::playRows(const Document& melody, int firstRow, const RowObserver& onRow)
{
    rowStart_.reset();
    for (int row = firstRow; row < melody.EndRow; ++row) {
        const Row& current = melody.ScoreData[std::size_t(row)];
        onRow(row);
        // An empty row passes at once; the observer still sees it on the way.
        if (current.isEmpty())
            continue;
        // A pending row sounds nothing and takes no time, but a stop is honoured there.
        if (!current.isPending())
            playRow(current.code, melody.Tempo);
        if (stopRequest_) {
            stopRequest_ = false;
            return row;
        }
    }
    return melody.EndRow;
}

void PlayingLoop::playRow(RowCode code, int tempo)
{
    // The row ends at the first poll at which more than its length has passed;
    // between polls the event loop runs (a click on stop comes in there) and
    // sleeps until the first moment that can end the row, a tick of the clock
    // after its length. It began at that moment of the row before: the time the
    // wait took to wake up, however busy the machine, is not added to every row
    // after it. A row that begins later than a moment lost to waking up (the
    // window held by something else) begins when it does, so nothing is rushed.
    const ClockPort::Time now = clock_.now();
    const ClockPort::Time start = rowStart_ && now - *rowStart_ < kWakeUpSlack ? *rowStart_ : now;
    const int key = keyOf(code);
    if (key != kNoKey)
        voice_.noteOn(key);
    const ClockPort::Time end = start + std::chrono::milliseconds(sixteenthsOf(code) * sixteenthMs(tempo));
    const ClockPort::Time over = end + ClockPort::Time(1);
    while (!(end < clock_.now()))
        clock_.processEventsUntil(over);
    rowStart_ = over;
    voice_.noteOff(key);
}

} // namespace tw
