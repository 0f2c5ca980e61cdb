// The verdict on a send from what its recording holds: the transfer signal as
// written, then silenced, weakened, driven past full scale, cut short, held up
// by the sound server, or carrying other rows or another tempo.

#include "core/transfer/send_judge.h"

#include "codecs/transfer/transfer_code.h"
#include "codecs/transfer/wave_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace tw::test {
namespace {

constexpr int kTempo120 = 101;
constexpr int kTempo180 = 111;

// Ten rows with an empty row 3, so frames and score rows part after it.
const std::vector<RowCode> kSent{53, 297, kEmptyRow, 120, 991, 994, 185, 223, 76, 140};

//! The transfer signal of `rows` as the monitor of an output records it.
Recording signalOf(const std::vector<RowCode>& rows, int tempoItemData = kTempo120)
{
    const QByteArray bytes = transferSamples(*EncodeMelody(rows), tempoItemData);
    Recording recording{double(kTransferRate), {}};
    for (const char byte : bytes)
        recording.samples.push_back((float(quint8(byte)) - 128) / 128);
    return recording;
}

LineRecording scaled(Recording recording, float gain)
{
    for (float& s : recording.samples)
        s = std::clamp(s * gain, -1.0f, 1.0f);
    return {std::move(recording), {}};
}

LineRecording cut(Recording recording, double share)
{
    recording.samples.resize(std::size_t(double(recording.samples.size()) * share));
    return {std::move(recording), {}};
}

//! The sound server held the recording up for `ms` at `share` of the way through.
LineRecording stalled(Recording recording, double share, int ms)
{
    const double at = double(recording.samples.size()) * share;
    return {std::move(recording), {{at, std::chrono::milliseconds(ms)}}};
}

//! The signal with each sample changed by `change` and nothing clipped, as a broken recorder
//! or source might hand it over.
LineRecording changed(Recording recording, const std::function<float(float)>& change)
{
    std::ranges::transform(recording.samples, recording.samples.begin(), change);
    return {std::move(recording), {}};
}

//! Full scale, or beyond it, with the sample's sign; silence stays silent.
std::function<float(float)> atScale(float scale)
{
    return [scale](float s) { return s > 0 ? scale : s < 0 ? -scale : 0.0f; };
}

std::vector<RowCode> withRow(std::vector<RowCode> rows, int scoreRow, RowCode code)
{
    rows[std::size_t(scoreRow - 1)] = code;
    return rows;
}

struct Case {
    const char* name;
    std::function<LineRecording()> heard;
    SendOutcome outcome;
    int row = 0; //!< for BrokeOff and RowsDiffer; 0 where the case checks it another way
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"AsSent", [] { return scaled(signalOf(kSent), 1); }, SendOutcome::AllArrived},
    {"LoudButWhole", [] { return scaled(signalOf(kSent), 4); }, SendOutcome::AllArrived},
    {"Silence", [] { return scaled(signalOf(kSent), 0); }, SendOutcome::NothingHeard},
    // The decoder still reads it, the chip would not.
    {"TenPercentVolume", [] { return scaled(signalOf(kSent), 0.001f * 30); }, SendOutcome::TooQuiet},
    {"CutShort", [] { return cut(signalOf(kSent), 0.5); }, SendOutcome::BrokeOff},
    {"CutShortAndDrivenPastFullScale", [] { return cut(scaled(signalOf(kSent), 8).recording, 0.5); },
     SendOutcome::Clipped},
    {"StalledHalfway", [] { return stalled(signalOf(kSent), 0.5, 300); }, SendOutcome::BrokeOff},
    {"StalledBrieflyHalfway", [] { return stalled(signalOf(kSent), 0.5, 200); }, SendOutcome::AllArrived},
    {"StalledInTheSilenceAfter", [] { return stalled(signalOf(kSent), 0.99, 300); }, SendOutcome::AllArrived},
    {"AnotherRowFour", [] { return scaled(signalOf(withRow(kSent, 4, 121)), 1); }, SendOutcome::RowsDiffer,
     4},
    {"AnotherLastRow", [] { return scaled(signalOf(withRow(kSent, 10, 992)), 1); }, SendOutcome::RowsDiffer,
     10},
    {"OneRowMore", [] { return scaled(signalOf(withRow(kSent, 3, 53)), 1); }, SendOutcome::RowsDiffer, 4},
    {"AnotherTempo", [] { return scaled(signalOf(kSent, kTempo180), 1); }, SendOutcome::TempoDiffers},
    // Numbers no sound chain delivers tell neither a level nor rows; loud ones still do.
    {"TwiceFullScaleUnclipped", [] { return changed(signalOf(kSent), [](float s) { return 2 * s; }); },
     SendOutcome::AllArrived},
    {"OneSampleNotANumber",
     [] {
         LineRecording heard = scaled(signalOf(kSent), 1);
         heard.recording.samples[heard.recording.samples.size() / 2] =
             std::numeric_limits<float>::quiet_NaN();
         return heard;
     },
     SendOutcome::Unusable},
    {"Infinite", [] { return changed(signalOf(kSent), atScale(std::numeric_limits<float>::infinity())); },
     SendOutcome::Unusable},
    {"LargestFloats", [] { return changed(signalOf(kSent), atScale(std::numeric_limits<float>::max())); },
     SendOutcome::Unusable},
    {"JustPastThePlausible", [] { return changed(signalOf(kSent), atScale(kMostPlausibleSample * 1.01f)); },
     SendOutcome::Unusable},
};

class SendJudge : public ::testing::TestWithParam<Case> {};

TEST_P(SendJudge, TellsWhatTheRecordingHolds)
{
    const SendVerdict verdict = judgeSend(kSent, kTempo120, GetParam().heard());
    EXPECT_EQ(verdict.outcome, GetParam().outcome);
    EXPECT_EQ(verdict.figures.rowsSent, 9);
    if (GetParam().row) {
        EXPECT_EQ(verdict.row, GetParam().row);
    }
    if (verdict.outcome == SendOutcome::AllArrived) {
        EXPECT_EQ(verdict.figures.rowsHeard, 9);
    }
    // Broken off: at the first row not heard whole, by its number in the list.
    if (verdict.outcome == SendOutcome::BrokeOff) {
        const int heard = verdict.figures.rowsHeard;
        ASSERT_GT(heard, 0);
        ASSERT_LT(heard, 9);
        EXPECT_EQ(verdict.row, heard + (heard >= 2 ? 2 : 1));
        EXPECT_FALSE(verdict.afterRows);
    }
}

INSTANTIATE_TEST_SUITE_P(, SendJudge, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SendJudgeFigures, GiveThePeakAndTheCarrierError)
{
    const SendVerdict full = judgeSend(kSent, kTempo120, scaled(signalOf(kSent), 1));
    EXPECT_NEAR(full.figures.peakDbfs, 0.0, 0.1);
    ASSERT_TRUE(full.figures.carrierErrorPercent.has_value());
    EXPECT_NEAR(*full.figures.carrierErrorPercent, 0.0, 0.5);

    const SendVerdict quiet = judgeSend(kSent, kTempo120, scaled(signalOf(kSent), 0.03f));
    EXPECT_NEAR(quiet.figures.peakDbfs, -30.5, 0.5);

    const SendVerdict silent = judgeSend(kSent, kTempo120, scaled(signalOf(kSent), 0));
    EXPECT_FALSE(silent.figures.carrierErrorPercent.has_value());
    EXPECT_EQ(silent.figures.rowsHeard, 0);
}

TEST(SendJudgeFigures, AnInputsBurstsOfDeliveryAreNoStall)
{
    const SendVerdict verdict = judgeSend(kSent, kTempo120, stalled(signalOf(kSent), 0.5, 500),
                                          HeardAt::Input);
    EXPECT_EQ(verdict.outcome, SendOutcome::AllArrived);
}

TEST(SendJudgeFigures, ABreakInTheTempoIsAfterTheRows)
{
    const SendVerdict verdict = judgeSend(kSent, kTempo120, cut(signalOf(kSent), 0.83));
    EXPECT_EQ(verdict.outcome, SendOutcome::BrokeOff);
    EXPECT_EQ(verdict.figures.rowsHeard, 9);
    EXPECT_TRUE(verdict.afterRows);
}

} // namespace
} // namespace tw::test
