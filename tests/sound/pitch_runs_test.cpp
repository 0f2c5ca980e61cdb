// How the real-sound tests tell the start-up tone's keys apart in a recording: by their
// pitch, through releases that run into the next key and through the gaps a sound server
// leaves where the stream ran dry. The scale is rendered offline with the tone itself, then
// cut as a busy machine cuts it.

#include "offline_render.h"
#include "support/case_name.h"
#include "support/sound_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace tw::test {
namespace {

constexpr int kBeep = 67;
constexpr int kLowest = 65;
constexpr int kHighest = 89;

struct Cut {
    const char* name;
    double noteMs;  //!< how long each key is held
    double stepMs;  //!< from one key to the next
    double gapMs;   //!< exact zeros in place of the sound...
    double everyMs; //!< ...this often (no gaps when 0)
    int silentNote; //!< a key left out of the scale (none when 0)
    bool dropouts;  //!< whether dropoutsIn finds gaps
};

constexpr Cut kCuts[] = {
    {"EachReleaseRunsIntoTheNextKey", 150, 200, 0, 0, 0, false},
    {"OneKeyFollowsTheNextWithoutAPause", 200, 200, 0, 0, 0, false},
    {"AKeyIsLeftOut", 150, 200, 0, 0, 77, false},
    {"TheServerRanDryFor5MsEvery20Ms", 150, 350, 5, 20, 0, true},
    {"TheServerRanDryFor120MsEverySecond", 150, 350, 120, 1000, 0, true},
};

void PrintTo(const Cut& cut, std::ostream* out) { *out << cut.name; }

class PitchRuns : public testing::TestWithParam<Cut> {};

TEST_P(PitchRuns, TellTheKeysApartByTheirPitch)
{
    const Cut& cut = GetParam();
    std::vector<TimedMessage> messages{{programMessage(kBeep), 0}};
    std::vector<int> played;
    double at = 100;
    for (int note = kLowest; note <= kHighest; ++note, at += cut.stepMs) {
        if (note == cut.silentNote)
            continue;
        messages.push_back({noteOnMessage(note), at});
        messages.push_back({noteOffMessage(note), at + cut.noteMs});
        played.push_back(note);
    }
    std::vector<float> sound = renderOffline(messages, at + 500);
    if (cut.everyMs > 0) {
        for (double gap = 150; gap < at; gap += cut.everyMs) {
            const auto from = sound.begin() + std::ptrdiff_t(gap * kSoundRate / 1000);
            std::fill(from, from + std::ptrdiff_t(cut.gapMs * kSoundRate / 1000), 0.0f);
        }
    }

    std::vector<int> heard;
    for (const PitchRun& run : findPitchRuns(sound, midiNoteHz(kLowest - 3)))
        heard.push_back(run.note);
    EXPECT_EQ(heard, played);
    EXPECT_EQ(dropoutsIn(sound) > 0, cut.dropouts);
}

INSTANTIATE_TEST_SUITE_P(Cuts, PitchRuns, testing::ValuesIn(kCuts), caseName);

} // namespace
} // namespace tw::test
