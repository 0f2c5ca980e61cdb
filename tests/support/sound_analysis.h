#pragma once
// What the sound tests measure in a recording or a rendering: where notes start
// and end, and at what pitch they sound.

#include <cstdint>
#include <span>
#include <vector>

namespace tw::test {

inline constexpr int kSoundRate = 48000;

//! The three short messages, as the editor computes them, on channel 1.
constexpr std::uint32_t noteOnMessage(int note) { return std::uint32_t(note) * 256 + 0x90 + 127 * 65536; }
constexpr std::uint32_t noteOffMessage(int note) { return std::uint32_t(note) * 256 + 0x80; }
constexpr std::uint32_t programMessage(int program) { return std::uint32_t(program) * 256 + 0xC0; }

//! Equal temperament with A above middle C, note 69, at 440 Hz.
double midiNoteHz(int note);

struct FoundNote {
    double startMs = 0; //!< the first sample above the threshold
    double endMs = 0;   //!< just after the last sample above it
};

//! Stretches of sound rising above `threshold`, apart from each other by at
//! least `minGapMs` of samples below it (shorter dips, such as the zero
//! crossings of a tone, belong to the note).
std::vector<FoundNote> findNotes(std::span<const float> sound, float threshold, double minGapMs = 20);

//! The fundamental of a steady tone (YIN difference function), no lower than `lowestHz`; 0
//! when none is clear. `sound` holds two periods of `lowestHz` at least.
double fundamentalHz(std::span<const float> sound, double lowestHz = 50);

//! How often the sound ran dry between the first and the last audible sound of a recording:
//! runs of exact zeros longer than a millisecond, with which a sound server fills the moments
//! a stream has nothing for it. A note's release, until it fades below hearing, is never
//! exactly zero that long.
int dropoutsIn(std::span<const float> sound);

//! A stretch of sound that holds one note.
struct PitchRun {
    int note = 0;  //!< the MIDI note nearest its pitch
    double hz = 0; //!< the median of its frames' pitches
};

//! The stretches of `sound` that hold one note, no lower than `lowestHz`, for at least
//! `minMs`, in order. Each short frame is put to the MIDI note nearest its pitch, and
//! neighbouring frames at one note make a run. Frames that are quiet (below a thousandth of
//! the loudest frame's power), have no clear pitch (between notes, a breathy moment) or hold a
//! dropout are passed over without ending a run, and a note that glides in, or the mix where
//! one note gives way to the next, makes runs too short to count. So notes are told apart by
//! their pitch alone, wherever they sound, however far the release of one reaches into the
//! next, and through the gaps of a recording made while the player could not keep up; a note
//! repeated after a silence counts once.
std::vector<PitchRun> findPitchRuns(std::span<const float> sound, double lowestHz, double minMs = 50);

//! The samples from `fromMs` on, `lengthMs` long, cut to what `sound` holds.
std::span<const float> excerpt(std::span<const float> sound, double fromMs, double lengthMs);

float peakOf(std::span<const float> sound);
//! The root mean square of `sound`, full scale at 1; 0 when it is empty.
double rmsOf(std::span<const float> sound);

//! How loud `sound` is around each of its samples, in dB: the mean square over
//! a few milliseconds centred on it.
std::vector<double> loudnessDb(std::span<const float> sound);

//! By how many milliseconds `loudness` must be moved, within `searchMs` of
//! `guessMs`, to lie best over `reference`'s curve from `fromMs` to `toMs`.
//! Where a note starts and ends is the moment its loudness rises and falls: a
//! release fades slowly, so the moment a level threshold is crossed moves by
//! milliseconds when two soundings differ by a fraction of a decibel, while the
//! shape of the whole curve places it within a fraction of a millisecond.
double matchedShiftMs(std::span<const double> loudness, std::span<const double> reference, double fromMs,
                      double toMs, double guessMs, double searchMs = 8);

} // namespace tw::test
