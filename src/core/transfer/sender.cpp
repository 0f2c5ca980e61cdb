#include "core/transfer/sender.h"

#include "codecs/transfer/transfer_code.h"
#include "core/message_catalogue.h"
#include "core/route_warning.h"
#include "core/transfer/send_judge.h"
#include "core/transfer/temp_wave_file.h"

#include <algorithm>

namespace tw {

Sender::Sender(const Document& document, Activity& activity, ScoreView& view, NoteEntry& entry,
               const Ports& ports)
    : document_(document), activity_(activity), view_(view), entry_(entry), ports_(ports)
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

    if (document_.EndRow == 1) {
        ports_.messages.tell(msg::kNoData, MessageIcon::Critical);
        return;
    }
    if (exceedsSendLimit(document_.EndRow - 1))
        ports_.messages.tell(msg::kSendRowLimit);

    const auto encoded = EncodeMelody(document_.rowCodes());
    if (!encoded) {
        ports_.messages.tell(msg::kInvalidData);
        return closingSteps();
    }

    const QString folder = CutAtNul(ports_.transfer.tempFolder().value_or(QString()));
    if (folder.isEmpty()) {
        ports_.messages.tell(msg::kNoTempFolder);
        return;
    }
    wavePath_ = folder + kTempWaveName;

    // A file that cannot be written is told as a failed save is, and nothing is
    // sent: playing a missing or broken file would look like a transfer to the user.
    const auto written = writeTempWave(wavePath_, *encoded, document_.tempo().itemData);
    if (!written) {
        ports_.messages.show(msg::writeFailure(written.error()));
        return;
    }

    verdict_.reset();
    // Before the confirmation, a word where the output is plainly wrong; nothing where
    // it is right or the server cannot be asked.
    if (const auto route = ports_.route.defaultOutput()) {
        const auto problems = routeProblems(*route);
        if (!problems.empty() && ports_.messages.show(msg::routeWarning(*route, problems)) == MessageAnswer::Cancel)
            return closingSteps();
    }
    if (ports_.messages.ask(msg::kSendConfirm) == MessageAnswer::Ok) {
        bool played = false;
        std::optional<LineRecording> heard;
        {
            const Activity::Busy busy(activity_);
            // The recording starts before the first sample and ends after the last one was
            // heard, so the sending window stays up while the send listens to itself. A
            // source that cannot be recorded leaves the send as it is without one.
            played = ports_.transfer.showSendingWindowWhile([this, &heard] {
                const bool listening = listen_.kind != ListenSource::Kind::Off && ports_.recorder.start(listen_);
                const bool sounded = ports_.transfer.playWave(wavePath_);
                if (listening)
                    heard = ports_.recorder.stop();
                return sounded;
            });
        }
        // A transfer that did not sound must not pass for one that did.
        if (!played) {
            ports_.messages.tell(msg::kSoundDevice, MessageIcon::Error);
        } else if (heard) {
            const std::vector<RowCode> rows = document_.rowCodes();
            const std::span<const RowCode> sent(rows.data(), std::min(rows.size(), std::size_t(kMaxSendRows)));
            verdict_ = judgeSend(sent, document_.tempo().itemData, *heard,
                                 listen_.kind == ListenSource::Kind::Input ? HeardAt::Input : HeardAt::OutputMonitor);
            // The output's own monitor speaks only when something went wrong: a good send
            // ends as it always did. An input the user chose to listen to always answers.
            if (verdict_->outcome != SendOutcome::AllArrived || listen_.kind == ListenSource::Kind::Input)
                ports_.messages.show(msg::sendVerdict(*verdict_));
        }
    }
    closingSteps();
}

} // namespace tw
