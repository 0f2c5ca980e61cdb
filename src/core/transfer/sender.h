#pragma once
// Sending the melody to the chip: its transfer words as tone bursts in
// `temp.wav`, played through the sound output while the sending window shows.

#include "core/activity.h"
#include "core/ports.h"
#include "core/score/document.h"
#include "core/score/note_entry.h"
#include "core/score/score_view.h"
#include "core/send_verdict.h"
#include "core/transfer/signal_transfer.h"

#include <optional>

namespace tw {

class Sender {
public:
    struct Ports {
        WindowPort& window;
        MessageBoxPort& messages;
        TransferPort& transfer;
        LineRecorderPort& recorder;
        RouteCheckPort& route;
    };
    Sender(const Document& document, Activity& activity, ScoreView& view, NoteEntry& entry,
           const Ports& ports);

    //! The send command, from the refusal of a score without rows on.
    void send();

    //! Where the next sends listen to themselves; the output's monitor until chosen.
    const ListenSource& listenSource() const { return listen_; }
    void setListenSource(const ListenSource& source) { listen_ = source; }
    //! What the last send heard of itself; nothing when it did not listen, or could not.
    const std::optional<SendVerdict>& lastVerdict() const { return verdict_; }

private:
    const Document& document_;
    ScoreView& view_;
    NoteEntry& entry_;
    Ports ports_;
    SignalTransfer transfer_;
    ListenSource listen_;
    std::optional<SendVerdict> verdict_;
};

} // namespace tw
