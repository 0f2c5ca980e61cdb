/*
 * Encodes 127 rows as a transfer wave file and plays it three times into PulseAudio while the
 * monitor is recorded and stress-ng keeps every core busy. Each recording is then judged against
 * the rows. The report gives the number of whole sends, the worst wall time from the end of
 * playback to the verdict, and the worst processor time spent judging. The recorder must be
 * started before playback and stopped after it. Any setup failure prints a note and returns before
 * any targets are printed.
 */
#include "send_check_bench.h"

#include "codecs/transfer/transfer_code.h"
#include "codecs/transfer/wave_file.h"
#include "core/transfer/send_judge.h"
#include "load_generator.h"
#include "report.h"
#include "sound/pulse_line_recorder.h"
#include "sound/pulse_wave_player.h"

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <ctime>

namespace tw::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTempo120 = 101;

//! 127 rows across the keyboard, every length and rest.
std::vector<RowCode> rows127()
{
    std::vector<RowCode> rows;
    // Every ninth row (i % 9 == 8) is a rest. The others step seven keys each time, modulo 25: i =
    // 4 gives kFirstKey + 3 with length index 4 % kLengthCount.
    for (int i = 0; i < kMaxSendRows; ++i)
        rows.push_back(i % 9 == 8 ? restCode(i % kRestCount)
                                  : noteCode(kFirstKey + i * 7 % 25, i % kLengthCount));
    return rows;
}

// Counts only this thread's processor time, so the stress-ng workers and other threads do not
// inflate the judging figure.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double msSince(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

} // namespace

void benchSendCheck()
{
    printHeading(
        "Send check: 127 rows into a private PulseAudio null sink, its monitor recorded, cores busy");
    QTemporaryDir dir;
    const std::vector<RowCode> rows = rows127();
    const QString wave = dir.filePath(QStringLiteral("temp.wav"));
    QFile file(wave);
    if (!file.open(QIODevice::WriteOnly) || !writeTransferWave(file, *EncodeMelody(rows), kTempo120)) {
        printNote("skipped: the transfer audio could not be written");
        return;
    }
    file.close();

    constexpr int kSends = 3;
    int whole = 0;
    double worstLatencyMs = 0, worstJudgeMs = 0;
    for (int send = 0; send < kSends; ++send) {
        PulseLineRecorder recorder;
        PulseWavePlayer player;
        std::optional<LineRecording> heard;
        Clock::time_point drained;
        {
            // A fresh load runs for each send and is destroyed at the block's end, so judging runs
            // without it.
            const LoadGenerator busy;
            if (!busy.running()) {
                printNote("skipped: " + busy.whyNot().toStdString());
                return;
            }
            if (!recorder.start({})) {
                printNote("skipped: the output's monitor cannot be recorded");
                return;
            }
            const auto played = player.play(wave, {});
            // Taken as soon as play returns; the latency below counts from here, through stopping
            // the recorder and the load, up to the verdict.
            drained = Clock::now();
            if (!played) {
                printNote("skipped: the transfer audio did not play: " + played.error().reason.toStdString());
                return;
            }
            heard = recorder.stop();
        }
        if (!heard) {
            printNote("skipped: the recording broke off");
            return;
        }
        const double cpuBefore = threadCpuMs();
        const SendVerdict verdict = judgeSend(rows, kTempo120, *heard);
        worstJudgeMs = std::max(worstJudgeMs, threadCpuMs() - cpuBefore);
        worstLatencyMs = std::max(worstLatencyMs, msSince(drained));
        // The comparison converts to 0 or 1, so whole counts the sends in which every row arrived.
        whole += verdict.outcome == SendOutcome::AllArrived;
    }
    printTarget(format("whole sends, every core busy (of %d)", kSends), format("%d", whole),
                format("%d", kSends), whole == kSends);
    printTarget("verdict after the signal ended, worst", format("%.0f ms", worstLatencyMs), "<= 1000 ms",
                worstLatencyMs <= 1000);
    printFigure("decode and compare, processor time", format("%.1f ms", worstJudgeMs));
}

} // namespace tw::bench
