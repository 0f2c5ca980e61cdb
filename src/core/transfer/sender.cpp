#include "core/transfer/sender.h"

#include "core/message_catalogue.h"

namespace tw {

Sender::Sender(const Document& document, Activity& activity, ScoreView& view, NoteEntry& entry,
               const Ports& ports)
    : document_(document),
      view_(view),
      entry_(entry),
      ports_(ports),
      transfer_(activity, {ports.messages, ports.transfer, ports.recorder})
{
}

void Sender::send()
{
    // Whatever the send came to, the list gets its row back and a half-made choice
    // of key or length is dropped.
    const auto closingSteps = [this] {
        ports_.window.repaint();
        view_.selectCurrentRow();
        entry_.clearKeySelection();
        entry_.clearLengthSelection();
    };

    switch (transfer_.write(document_.rowCodes(), document_.chosenTempo().itemData)) {
    case SignalTransfer::Written::NoRows:
    case SignalTransfer::Written::NoTempFolder:
    case SignalTransfer::Written::Unwritable:
        return;
    case SignalTransfer::Written::InvalidData:
        return closingSteps();
    case SignalTransfer::Written::Ready:
        break;
    }

    verdict_.reset();
    // Before the confirmation, a word where the output is plainly wrong or the server could
    // not be asked about it; nothing where it is right or the server has no output to tell of.
    if (const auto concern = msg::routeConcern(ports_.route.defaultOutput());
        concern && ports_.messages.show(msg::sendAnyway(*concern)) == MessageAnswer::Cancel)
        return closingSteps();
    if (ports_.messages.ask(msg::kSendConfirm) == MessageAnswer::Ok)
        verdict_ = transfer_.play(listen_).verdict;
    closingSteps();
}

} // namespace tw
