#include "core/transfer/send_judge.h"

#include "codecs/transfer/burst_finder.h"
#include "codecs/transfer/symbols.h"
#include "codecs/transfer/transfer_code.h"
#include "codecs/transfer/transfer_decoder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {
namespace {

// The 8-bit signal reaches -1 on its low side; a share of samples at both rails
// this large means the sound was driven past full scale on the way.
constexpr float kRail = 0.998f;
constexpr double kClippedShare = 0.005;

// Every sample a number that a sound chain can deliver: NaN fails the comparison too.
bool holdsSound(const std::vector<float>& samples)
{
    return std::ranges::all_of(samples, [](float s) { return std::abs(s) <= kMostPlausibleSample; });
}

double peakDbfs(const std::vector<float>& samples)
{
    float peak = 0;
    for (const float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak > 0 ? 20 * std::log10(double(peak)) : -std::numeric_limits<double>::infinity();
}

bool clipped(const std::vector<float>& samples)
{
    if (samples.empty())
        return false;
    std::size_t high = 0, low = 0;
    for (const float s : samples) {
        high += s >= kRail;
        low += s <= -kRail;
    }
    const auto least = std::size_t(kClippedShare * double(samples.size()));
    return high > least && low > least;
}

//! The score rows that became row frames, in order (empty rows send none).
struct SentFrames {
    std::vector<RowWord> words;
    std::vector<int> scoreRows;
};

SentFrames framesOf(std::span<const RowCode> rows)
{
    SentFrames sent;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == kEmptyRow)
            continue;
        sent.words.push_back(rowWord(rows[i]).value_or(0));
        sent.scoreRows.push_back(int(i) + 1);
    }
    return sent;
}

//! How many of the frames heard match those sent, from the first on.
int framesAsSent(const SentFrames& sent, const std::vector<RowCode>& heard)
{
    std::size_t n = 0;
    while (n < heard.size() && n < sent.words.size() && rowWord(heard[n]) == sent.words[n])
        ++n;
    return int(n);
}

//! The frame (0 the first) playing at `sample` of the recording: the row markers
//! after the preamble that began before it, less one.
int frameAt(const BurstTrain& train, double sample)
{
    int syncs = 0, markers = 0;
    for (const Burst& burst : train.bursts) {
        if (burst.start > sample)
            break;
        if (burst.cycles == cyclesOf(Symbol::Sync))
            ++syncs;
        else if (syncs >= kPreambleSyncs && burst.cycles == cyclesOf(Symbol::RowMarker))
            ++markers;
    }
    return std::max(markers - 1, 0);
}

//! The first stall of the server while the message sounded, as the frame it hit.
std::optional<int> stalledFrame(const BurstTrain& train, const std::vector<ServerStall>& stalls)
{
    if (train.bursts.empty())
        return std::nullopt;
    for (const ServerStall& stall : stalls)
        if (stall.length >= kStallLimit && stall.atSample > train.bursts.front().start
            && stall.atSample < train.bursts.back().end)
            return frameAt(train, stall.atSample);
    return std::nullopt;
}

} // namespace

SendVerdict judgeSend(std::span<const RowCode> sentRows, int tempoItemData, const LineRecording& heard,
                      HeardAt at)
{
    const Recording& recording = heard.recording;
    const SentFrames sent = framesOf(sentRows);
    const int frames = int(sent.words.size());
    // Past the last sent row: the end frame and the tempo.
    const auto rowOfFrame = [&](int frame) {
        return frame < frames ? sent.scoreRows[std::size_t(frame)]
                              : (sent.scoreRows.empty() ? 0 : sent.scoreRows.back()) + 1;
    };

    SendVerdict verdict;
    verdict.figures.rowsSent = frames;
    // A broken recorder or source: its numbers would make a level of hundreds of decibels, or
    // none, and a verdict of them would blame the output.
    if (!holdsSound(recording.samples)) {
        verdict.outcome = SendOutcome::Unusable;
        return verdict;
    }
    verdict.figures.peakDbfs = peakDbfs(recording.samples);

    BurstTrain train = findBursts(recording);
    if (train.carrierPeriod > 0)
        verdict.figures.carrierErrorPercent = (recording.sampleRate / train.carrierPeriod / kCarrierHz - 1)
            * 100;
    const std::optional<int> stall = at == HeardAt::OutputMonitor ? stalledFrame(train, heard.stalls)
                                                                  : std::nullopt;
    const auto decoded = decodeTransfer(std::move(train), recording.sampleRate);

    const std::vector<RowCode>& rowsHeard = decoded ? decoded->rows : decoded.error().rowsRead;
    const int asSent = framesAsSent(sent, rowsHeard);
    verdict.figures.rowsHeard = asSent;
    const auto say = [&](SendOutcome outcome, int frame = 0) {
        verdict.outcome = outcome;
        if (outcome == SendOutcome::BrokeOff || outcome == SendOutcome::RowsDiffer) {
            verdict.row = rowOfFrame(frame);
            verdict.afterRows = outcome == SendOutcome::BrokeOff && frame >= frames;
        }
        return verdict;
    };

    if (!decoded && decoded.error().problem == DecodeProblem::NoPreamble) {
        if (verdict.figures.peakDbfs < kHeardPeakDbfs)
            return say(SendOutcome::NothingHeard);
        return say(clipped(recording.samples) ? SendOutcome::Clipped : SendOutcome::RowsDiffer, 0);
    }
    if (verdict.figures.peakDbfs < kQuietPeakDbfs)
        return say(SendOutcome::TooQuiet);
    // A wrong row heard before the stall is the first thing that went wrong.
    if (const int stallFrame = stall.value_or(std::numeric_limits<int>::max()); stallFrame <= asSent) {
        verdict.figures.rowsHeard = stallFrame;
        return say(SendOutcome::BrokeOff, stallFrame);
    }
    if (decoded) {
        if (asSent < frames || int(decoded->rows.size()) != frames)
            return say(SendOutcome::RowsDiffer, asSent);
        if (decoded->tempoItemData != tempoItemData)
            return say(SendOutcome::TempoDiffers);
        return say(SendOutcome::AllArrived);
    }
    if (asSent < int(rowsHeard.size()))
        return say(SendOutcome::RowsDiffer, asSent);
    if (clipped(recording.samples))
        return say(SendOutcome::Clipped);
    return say(SendOutcome::BrokeOff, asSent);
}

} // namespace tw
