#pragma once
// The transfer of one send: the melody's transfer words as tone bursts in
// `temp.wav`, played through the transfer port, recorded meanwhile where the
// send listens to itself, and the recording judged against what was sent. The
// window's send command asks its questions around it; the command line's send
// runs it as it is.

#include "codecs/score/row.h"
#include "core/activity.h"
#include "core/ports.h"
#include "core/send_verdict.h"

#include <optional>
#include <span>
#include <vector>

namespace tw {

class SignalTransfer {
public:
    struct Ports {
        MessageBoxPort& messages;
        TransferPort& transfer;
        LineRecorderPort& recorder;
    };
    SignalTransfer(Activity& activity, const Ports& ports) : activity_(activity), ports_(ports) {}

    //! How far writing the transfer audio came; each refusal has been told.
    enum class Written { NoRows, InvalidData, NoTempFolder, Unwritable, Ready };

    //! The send's checks in their order (no rows, only the first 127 rows, invalid data, no
    //! temporary folder), then `temp.wav` of `rows` at the tempo of `tempoItemData`.
    Written write(std::span<const RowCode> rows, int tempoItemData);

    struct Played {
        bool sounded = false;
        //! What the send heard of itself; nothing when it did not listen, or could not.
        std::optional<SendVerdict> verdict;
    };
    //! Plays what the last write wrote, the sending window shown meanwhile and the editor busy,
    //! listening at `listen`. A signal that did not sound is told; so is a verdict where
    //! something went wrong, and always where the user chose an input to listen to.
    Played play(const ListenSource& listen);

private:
    Activity& activity_;
    Ports ports_;
    QString wavePath_;
    std::vector<RowCode> sentRows_;
    int tempoItemData_ = 0;
};

} // namespace tw
