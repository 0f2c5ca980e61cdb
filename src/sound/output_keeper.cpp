#include "sound/output_keeper.h"

#include "sound/pulse_connection.h"

#include <utility>

namespace tw {

OutputKeeper::~OutputKeeper()
{
    if (reopening_.valid())
        reopening_.wait();
}

OutputKeeper::Change OutputKeeper::check()
{
    if (reopening_.valid() && reopening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        replaced_ = reopening_.get() || replaced_;
    if (output_.renders(kQuiet)) {
        if (!std::exchange(lost_, false))
            return Change::None;
        // A stopped server that resumes plays the old synthesizer on, with the messages
        // sent while it stood: they would sound now, late by as long as it stood, and hold
        // back all that follows. A new one starts clean, with the programs of the old.
        if (!replaced_ && !reopening_.valid())
            reopen(false);
        return Change::Back;
    }
    Change change = Change::None;
    if (!std::exchange(lost_, true)) {
        replaced_ = false;
        change = Change::Lost;
    }
    // A server that went away leaves the output silent for good, and so does one that was
    // not there when the output opened: a new synthesizer is opened once one answers.
    const auto now = Clock::now();
    if (!reopening_.valid() && now - lastTry_ >= kRetry) {
        lastTry_ = now;
        reopen(true);
    }
    return change;
}

void OutputKeeper::reopen(bool ask)
{
    // Asked first, briefly: an open against a server that does not answer would wait the
    // output's whole bound.
    reopening_ = std::async(std::launch::async, [this, ask] {
        return (!ask || PulseConnection::open(kAsk).has_value()) && output_.reopen().has_value();
    });
}

} // namespace tw
