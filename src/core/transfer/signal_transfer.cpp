#include "core/transfer/signal_transfer.h"

#include "codecs/transfer/transfer_code.h"
#include "core/message_catalogue.h"
#include "core/transfer/send_judge.h"
#include "core/transfer/temp_wave_file.h"

#include <algorithm>

namespace tw {

SignalTransfer::Written SignalTransfer::write(std::span<const RowCode> rows, int tempoItemData)
{
    if (rows.empty()) {
        ports_.messages.tell(msg::kNoData, MessageIcon::Critical);
        return Written::NoRows;
    }
    if (exceedsSendLimit(qsizetype(rows.size())))
        ports_.messages.tell(msg::kSendRowLimit);

    const auto encoded = EncodeMelody(rows);
    if (!encoded) {
        ports_.messages.tell(msg::kInvalidData);
        return Written::InvalidData;
    }

    const QString folder = CutAtNul(ports_.transfer.tempFolder().value_or(QString()));
    if (folder.isEmpty()) {
        ports_.messages.tell(msg::kNoTempFolder);
        return Written::NoTempFolder;
    }
    wavePath_ = folder + kTempWaveName;

    // A file that cannot be written is told as a failed save is, and nothing is
    // sent: playing a missing or broken file would look like a transfer to the user.
    const auto written = writeTempWave(wavePath_, *encoded, tempoItemData);
    if (!written) {
        ports_.messages.show(msg::writeFailure(written.error()));
        return Written::Unwritable;
    }
    sentRows_.assign(rows.begin(),
                     rows.begin() + std::ptrdiff_t(std::min(rows.size(), std::size_t(kMaxSendRows))));
    tempoItemData_ = tempoItemData;
    return Written::Ready;
}

SignalTransfer::Played SignalTransfer::play(const ListenSource& listen)
{
    bool sounded = false;
    std::optional<ServerFault> fault;
    std::optional<LineRecording> heard;
    {
        const Activity::Busy busy(activity_);
        // The recording starts before the first sample and ends after the last one was
        // heard, so the sending window stays up while the send listens to itself. A
        // source that cannot be recorded leaves the send as it is without one.
        sounded = ports_.transfer.showSendingWindowWhile([this, &listen, &heard, &fault] {
            bool listening = false;
            if (listen.kind != ListenSource::Kind::Off) {
                const auto started = ports_.recorder.start(listen);
                listening = started.has_value();
                // A server that kept the recorder waiting in vain would keep the player
                // waiting as long again: the send ends here, told as the player tells it.
                if (!started && started.error() == ServerFault::NotAnswering) {
                    fault = ServerFault::NotAnswering;
                    return false;
                }
            }
            const auto played = ports_.transfer.playWave(wavePath_);
            if (!played)
                fault = played.error();
            if (listening)
                heard = ports_.recorder.stop();
            return played.has_value();
        });
    }
    // A transfer that did not sound must not pass for one that did; where the sound server
    // was at fault, it is told in the start-up's words.
    if (!sounded) {
        ports_.messages.show(msg::signalNotPlayed(fault));
        return {};
    }
    if (!heard)
        return {true, std::nullopt};
    const SendVerdict verdict = judgeSend(sentRows_, tempoItemData_, *heard,
                                          listen.kind == ListenSource::Kind::Input ? HeardAt::Input
                                                                                   : HeardAt::OutputMonitor);
    // The output's own monitor speaks only when something went wrong: a good send
    // ends as it always did. An input the user chose to listen to always answers.
    if (verdict.outcome != SendOutcome::AllArrived || listen.kind == ListenSource::Kind::Input)
        ports_.messages.show(msg::sendVerdict(verdict));
    return {true, verdict};
}

} // namespace tw
