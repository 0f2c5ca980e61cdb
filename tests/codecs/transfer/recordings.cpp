/*
 * Builds test recordings. waveFileOf writes a Recording as WAV bytes in a chosen sample format,
 * and recordingOf reads such bytes back through readWaveFile. The other helpers take a Recording
 * by value and return it changed, so they chain into one distortion.
 */
#include "recordings.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tw::test {
namespace {

template <typename T> void append(QByteArray& bytes, T value)
{
    char raw[sizeof value];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof raw);
}

void appendSample(QByteArray& bytes, float x, SampleFormat format)
{
    if (format.floating) {
        append(bytes, x);
        return;
    }
    // full is 2^(bits-1), 32768 for 16 bits. Clamping to [-full, full - 1] maps +1.0 to 32767
    // instead of overflowing the sample type, and larger values clip there.
    const double full = std::ldexp(1.0, format.bits - 1);
    const auto value = qint64(std::clamp(std::round(double(x) * full), -full, full - 1));
    switch (format.bits) {
    case 8:
        // 8-bit WAV samples are unsigned, centred on 128.
        bytes.append(char(quint8(value + 128)));
        break;
    case 16:
        append(bytes, qint16(value));
        break;
    case 24:
        // Three little-endian bytes: the shifts keep the sign bits of a negative value, and each
        // mask takes one byte.
        bytes.append(char(value & 0xFF)).append(char(value >> 8 & 0xFF)).append(char(value >> 16 & 0xFF));
        break;
    default:
        append(bytes, qint32(value));
    }
}

} // namespace

QByteArray waveFileOf(const Recording& recording, SampleFormat format)
{
    QByteArray data;
    // Every channel gets the same sample, interleaved frame by frame.
    for (const float x : recording.samples)
        for (int channel = 0; channel < format.channels; ++channel)
            appendSample(data, x, format);

    // Bytes per frame: 2 channels of 32 bits give 8.
    const int blockSize = format.channels * format.bits / 8;
    QByteArray file("RIFF");
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of fmt chunk and 8 of data
    // header, 36 in all, plus the samples.
    append(file, quint32(36 + data.size()));
    file.append("WAVEfmt ");
    append(file, quint32(16));
    // Format tag 3 is IEEE float and 1 is integer PCM.
    append(file, quint16(format.floating ? 3 : 1));
    append(file, quint16(format.channels));
    append(file, quint32(recording.sampleRate));
    append(file, quint32(recording.sampleRate * blockSize));
    append(file, quint16(blockSize));
    append(file, quint16(format.bits));
    file.append("data");
    append(file, quint32(data.size()));
    return file + data;
}

// A read failure becomes a non-fatal test failure carrying the reader's message. The empty
// Recording returned lets the test go on.
Recording recordingOf(const QByteArray& waveFile)
{
    QBuffer buffer;
    buffer.setData(waveFile);
    buffer.open(QIODevice::ReadOnly);
    auto recording = readWaveFile(buffer);
    EXPECT_TRUE(recording.has_value()) << (recording ? "" : recording.error().toStdString());
    return recording.value_or(Recording{});
}

Recording resampled(const Recording& recording, double rate, double speed)
{
    // A windowed sinc below the lower of the two Nyquist frequencies.
    constexpr int kTaps = 24;
    // A speed above 1 reads the input faster: 24000 to 48000 at 1.03 gives a step of 0.515.
    const double step = recording.sampleRate * speed / rate; // input samples per output sample
    // The cutoff is a share of the input's Nyquist frequency, lowered to the output's when the
    // step exceeds 1, with a 5 % margin.
    const double cutoff = std::min(1.0, 1.0 / step) * 0.95;
    const auto& in = recording.samples;
    Recording out{rate, {}};
    const auto count = qsizetype(double(in.size()) / step);
    out.samples.reserve(std::size_t(count));
    for (qsizetype m = 0; m < count; ++m) {
        const double position = double(m) * step;
        const auto centre = qsizetype(std::floor(position));
        // The taps reach kTaps zero crossings of the sinc on each side, and the Hann window falls
        // to zero at that distance.
        const double reach = kTaps / cutoff;
        double sum = 0;
        for (auto k = centre - qsizetype(reach); k <= centre + qsizetype(reach); ++k) {
            if (k < 0 || k >= qsizetype(in.size()))
                continue;
            const double t = position - double(k);
            const double x = std::numbers::pi * cutoff * t;
            const double sinc = x == 0 ? 1.0 : std::sin(x) / x;
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / reach);
            // Scaling by cutoff keeps a constant signal at unit gain when the passband is
            // narrowed.
            sum += in[std::size_t(k)] * cutoff * sinc * window;
        }
        out.samples.push_back(float(sum));
    }
    return out;
}

Recording withGain(Recording recording, double decibels)
{
    // Decibels become an amplitude factor: -20 dB gives 0.1.
    const auto factor = float(std::pow(10.0, decibels / 20));
    for (float& x : recording.samples)
        x *= factor;
    return recording;
}

Recording withOffset(Recording recording, double offset)
{
    for (float& x : recording.samples)
        x += float(offset);
    return recording;
}

Recording withNoise(Recording recording, double decibels)
{
    // Only samples above 0.01 count toward the RMS, so the silence around the bursts does not
    // lower the level. With none, the divisor of 1 gives a level of 0 and so no noise.
    double sum = 0;
    qsizetype loud = 0;
    for (const float x : recording.samples)
        if (std::abs(x) > 0.01f) {
            sum += double(x) * x;
            ++loud;
        }
    const double level = std::sqrt(sum / double(std::max<qsizetype>(loud, 1)));
    return withNoiseAt(std::move(recording), level * std::pow(10.0, -decibels / 20));
}

Recording withNoiseAt(Recording recording, double level)
{
    // A fixed seed makes the noise the same on each run.
    std::mt19937 generator(20240611);
    std::normal_distribution<double> noise(0.0, level);
    for (float& x : recording.samples)
        x += float(noise(generator));
    return recording;
}

Recording padded(Recording recording, double before, double after)
{
    auto& s = recording.samples;
    s.insert(s.begin(), std::size_t(before * recording.sampleRate), 0.0f);
    s.insert(s.end(), std::size_t(after * recording.sampleRate), 0.0f);
    return recording;
}

Recording fadedIn(Recording recording, double seconds)
{
    const auto length = std::min(qsizetype(seconds * recording.sampleRate),
                                 qsizetype(recording.samples.size()));
    // A linear ramp from 0 over the first length samples, clamped to the recording's size.
    for (qsizetype i = 0; i < length; ++i)
        recording.samples[std::size_t(i)] *= float(double(i) / double(length));
    return recording;
}

Recording without(Recording recording, qsizetype first, qsizetype count)
{
    auto& s = recording.samples;
    // first and first + count must lie within the samples.
    s.erase(s.begin() + first, s.begin() + first + count);
    return recording;
}

Recording truncated(Recording recording, qsizetype count)
{
    // A count above the size pads with zeros.
    recording.samples.resize(std::size_t(count));
    return recording;
}

} // namespace tw::test
