// Writes the crafted seeds of the fuzz corpus: `fuzz_make_seeds fuzz/corpus`. The same bytes
// every time (fixed noise seeds), so the files in the repository can be made again and
// checked. Among them are the inputs of the decoder's findings (issue 14): a long run of
// alternating bursts, float recordings at ±FLT_MAX with NaN and infinities, recordings with a
// DC offset of ten times the signal's peak, and a mildly distorted re-recording. Each recording is printed
// with what the decoder makes of it.

#include "recordings.h"

#include "codecs/files/melody_file.h"
#include "codecs/transfer/transfer_decoder.h"
#include "codecs/transfer/wave_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <vector>

namespace {

using namespace tw;
using test::SampleFormat;

QString root;

void write(const char* target, const QString& name, const QByteArray& bytes)
{
    const QString folder = root + u'/' + QLatin1StringView(target);
    QDir().mkpath(folder);
    QFile file(folder + u'/' + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
    std::printf("%-22s %-40s %7lld bytes\n", target, qPrintable(name), qlonglong(bytes.size()));
}

// ---- melody files and lines

QByteArray melodyFile(const QString& title, const QString& tempo, const std::vector<RowCode>& rows)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    (void)writeMelodyFile(buffer, title, tempo, rows);
    return buffer.data();
}

std::vector<RowCode> everyNoteAndRest()
{
    std::vector<RowCode> rows;
    for (int key = 0; key <= 35; ++key)
        for (int length = 0; length < kLengthCount; ++length)
            if (key * 10 + length != kEmptyRow)
                rows.push_back(RowCode(key * 10 + length));
    rows.push_back(kEmptyRow);
    for (int rest = 0; rest < kRestCount; ++rest)
        rows.push_back(RowCode(kRestBase + rest));
    return rows;
}

void melodySeeds()
{
    const char* t = "melody_reader";
    QFile example(QStringLiteral(TUNEWRIGHT_SOURCE_DIR "/examples/ode-to-joy.tun"));
    example.open(QIODevice::ReadOnly);
    write(t, QStringLiteral("ode-to-joy.tun"), example.readAll());
    write(t, QStringLiteral("every-row.tun"),
          melodyFile(QStringLiteral("すべての音"), QStringLiteral("150"), everyNoteAndRest()));
    write(t, QStringLiteral("501-rows.tun"),
          melodyFile(QStringLiteral("long"), QStringLiteral("60"), std::vector<RowCode>(501, 992)));
    // Every kind of line, line ends of every kind, and bytes code page 932 has no character for.
    write(t, QStringLiteral("lines.tun"),
          QByteArray("'TITLE=  \x83\x65\x83\x58\x83\x67  \r\n'Tempo= +74.5 \r\n'tempo=1e3\r\n"
                     "' a comment\r\nO4C8.\rO5F+16\r\no3c1\r\nr16\r\nR3\r\nO5B+4\r\nO3C16\r\n"
                     "O4X8\r\nO4C8\nR1\r\n\r\n\x80\xA0\xFD\r\n'title=\x81\r\n"
                     "'TITLE=ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺａｂｃｄｅｆ\r\nO4C"));
    write(t, QStringLiteral("no-line-end.tun"), QByteArray("'title=x\r\n'tempo=90\r\nO4E4\r\x81"));
    // As a text editor of Linux saves a melody: UTF-8 with a byte-order mark and LF line ends,
    // a title with a character code page 932 lacks, and an invalid line of Japanese.
    write(t, QStringLiteral("text-editor.tun"),
          QStringLiteral("\uFEFF'title=歓喜の歌 \U0001F3B5\n'tempo=120\nO4E4\n\nR8\nO4ド8\n").toUtf8());

    const char* l = "note_line";
    int i = 0;
    for (const char* line :
         {"O4C8.",  "O5F+16",    "o3c+1", "R16",  "r1",         "R3",          "O5B+4",      "O3C16",
          "O5B2.",  "O4C1.",     "O9C8",  "O4H4", "'TEMPO=120", "'tempo= -5.", "'Tempo=.5e", "'TITLE=  x  ",
          "'title", "' comment", "",      "X",    "O4C8\n",     "O4C8x"})
        write(l, QStringLiteral("line-%1").arg(++i, 2, 10, QLatin1Char('0')), QByteArray(line));
}

// ---- recordings

QByteArray transferWave(const std::vector<RowCode>& rows, int tempoItemData)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    (void)writeTransferWave(buffer, *EncodeMelody(rows), tempoItemData);
    return buffer.data();
}

Recording transferRecording(const std::vector<RowCode>& rows, int tempoItemData)
{
    return test::recordingOf(transferWave(rows, tempoItemData));
}

// The decoder's verdict, for the list this program prints.
void writeRecording(const QString& name, const QByteArray& file)
{
    write("wave_decoder", name, file);
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    const auto recording = readWaveFile(buffer);
    if (!recording) {
        std::printf("    refused by the reader: %s\n", qPrintable(recording.error()));
        return;
    }
    const auto decoded = decodeTransfer(*recording);
    if (decoded)
        std::printf("    decoded: %zu rows, tempo %s\n", decoded->rows.size(),
                    qPrintable(tempoTextOf(decoded->tempoItemData)));
    else
        std::printf("    not decoded: %s\n", qPrintable(decoded.error().reason));
}

// The transfer signal played and recorded again (as in the decoder tests' table).
Recording rerecorded(const Recording& clean, double rate, double gain, double offset, double speed,
                     double noise)
{
    Recording recording = test::resampled(clean, rate, speed);
    for (float& x : recording.samples)
        x = float(x * gain + offset);
    return test::withNoiseAt(std::move(recording), noise * gain);
}

// One full-scale burst, then a run of 2 kHz cycles whose level alternates a little, so that
// every louder cycle once made a span measured over the whole run (finding 1: time and
// memory grew with the square of the run).
Recording alternatingRun(std::size_t length)
{
    constexpr int kPeriod = 12;
    Recording recording{24000, {}};
    auto& s = recording.samples;
    const auto cycles = [&s](int count, auto amplitude) {
        for (int k = 0; k < count * kPeriod; ++k)
            s.push_back(float(amplitude(k / (kPeriod / 2)) * std::sin(2 * std::numbers::pi * k / kPeriod)));
    };
    s.resize(1200);
    cycles(5, [](int) { return 1.0; });
    s.resize(s.size() + 25);
    cycles(int((length / 2 - s.size()) / kPeriod), [](int half) { return half / 2 % 2 == 0 ? 0.36 : 0.26; });
    s.resize(length);
    return recording;
}

std::vector<RowCode> everyCodeMelody()
{
    std::vector<RowCode> rows;
    for (int key = kFirstKey; key <= kLastKey; ++key)
        rows.push_back(RowCode(key * 10 + key % kLengthCount));
    rows.push_back(kEmptyRow);
    for (int rest = 0; rest < kRestCount; ++rest)
        rows.push_back(RowCode(kRestBase + rest));
    return rows;
}

QByteArray withExtensibleFormat(const QByteArray& pcm16)
{
    // The 16-byte format chunk grown to the 40 bytes of WAVE_FORMAT_EXTENSIBLE.
    QByteArray file = pcm16;
    QByteArray format = file.mid(20, 16);
    qToLittleEndian<quint16>(0xFFFE, format.data());
    format += QByteArray::fromHex("1600"
                                  "1000"
                                  "04000000"
                                  "0100000000001000800000aa00389b71");
    file.replace(12, 24, QByteArray("fmt ") + QByteArray::fromHex("28000000") + format);
    qToLittleEndian<quint32>(quint32(file.size() - 8), file.data() + 4);
    return file;
}

QByteArray withChunkBeforeData(const QByteArray& file)
{
    // An odd-sized LIST chunk, padded to an even size, between the format and the data.
    QByteArray withList = file;
    withList.insert(36, QByteArray("LIST") + QByteArray::fromHex("05000000") + QByteArray("INFOx\0", 6));
    qToLittleEndian<quint32>(quint32(withList.size() - 8), withList.data() + 4);
    return withList;
}

void recordingSeeds()
{
    const Recording clean = transferRecording({53, 124, 992}, 101);
    writeRecording(QStringLiteral("transfer-24000-u8.wav"), transferWave({53, 124, 992}, 101));
    writeRecording(QStringLiteral("no-rows-24000-u8.wav"), transferWave({}, 11));

    const Recording at8000 = test::resampled(transferRecording({53}, 110), 8000);
    writeRecording(QStringLiteral("8000-s16.wav"), test::waveFileOf(at8000, {16, false, 1}));
    writeRecording(QStringLiteral("8000-s24.wav"), test::waveFileOf(at8000, {24, false, 1}));
    writeRecording(QStringLiteral("8000-s32.wav"), test::waveFileOf(at8000, {32, false, 1}));
    writeRecording(QStringLiteral("8000-float-stereo.wav"), test::waveFileOf(at8000, {32, true, 2}));
    writeRecording(QStringLiteral("8000-u8-stereo.wav"), test::waveFileOf(at8000, {8, false, 2}));
    writeRecording(QStringLiteral("8000-s16-extensible.wav"),
                   withExtensibleFormat(test::waveFileOf(at8000, {16, false, 1})));
    writeRecording(QStringLiteral("8000-s16-list-chunk.wav"),
                   withChunkBeforeData(test::waveFileOf(at8000, {16, false, 1})));
    // A recorder stopped abruptly: the data chunk is shorter than its size says.
    writeRecording(QStringLiteral("8000-s16-cut-short.wav"),
                   test::waveFileOf(at8000, {16, false, 1}).chopped(400));

    // Finding 1: the long run of alternating bursts, 8 bit to keep the file small.
    writeRecording(QStringLiteral("long-burst-run-24000-u8.wav"),
                   test::waveFileOf(alternatingRun(40'000), {8, false, 1}));

    // Finding 2: float samples at the largest float of their sign, NaN and infinities, mono
    // (the envelope) and stereo (the mix of the channels). Before the reader clipped them, the
    // mono one with its longer lead-in made the burst finder convert NaN to an integer.
    Recording extreme = at8000;
    for (float& x : extreme.samples)
        x = x > 0.2f ? FLT_MAX : x < -0.2f ? -FLT_MAX : 0.0f;
    writeRecording(QStringLiteral("flt-max-8000-float-stereo.wav"), test::waveFileOf(extreme, {32, true, 2}));
    extreme.samples[100] = std::numeric_limits<float>::quiet_NaN();
    extreme.samples[200] = std::numeric_limits<float>::infinity();
    extreme.samples[300] = -std::numeric_limits<float>::infinity();
    extreme.samples.insert(extreme.samples.begin(), 600, 0.0f);
    writeRecording(QStringLiteral("flt-max-8000-float.wav"), test::waveFileOf(extreme, {32, true, 1}));
    Recording odd{8000, {}};
    for (int i = 0; i < 400; ++i)
        odd.samples.push_back(i % 4 == 0 ? FLT_MAX : i % 4 == 2 ? -FLT_MAX : 0.0f);
    for (const float x : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), FLT_MIN, -FLT_TRUE_MIN, -FLT_MAX})
        odd.samples.insert(odd.samples.begin() + 50, 20, x);
    writeRecording(QStringLiteral("flt-max-nan-inf-8000-float-stereo.wav"),
                   test::waveFileOf(odd, {32, true, 2}));

    // Finding 4: a DC offset of ten times the signal's peak, up and down.
    writeRecording(QStringLiteral("dc-offset-10x-up-24000-u8.wav"),
                   test::waveFileOf(rerecorded(clean, 24000, 0.08, 0.8, 1, 0), {8, false, 1}));
    writeRecording(QStringLiteral("dc-offset-10x-down-8000-s16.wav"),
                   test::waveFileOf(rerecorded(at8000, 8000, 0.05, -0.5, 1, 0.01), {16, false, 1}));

    // Finding 3's chain: re-recorded at 8000 with a gain of 0.97, an offset of -0.027, 1.2 %
    // fast and noise at 0.7 % of the gain, which gave "row frame 4 has 9 bits instead of 8" on
    // the recording of the finding. These tools' resampling and noise do not make that
    // recording again (the decoder before the fix decodes theirs), so this is a seed of mild
    // distortion, the first nine row frames of it; the decoder tests' table has the chain.
    const Recording distorted = rerecorded(transferRecording(everyCodeMelody(), 110), 8000, 0.97, -0.027,
                                           1.012, 0.007);
    writeRecording(QStringLiteral("mild-distortion-8000-s16.wav"),
                   test::waveFileOf(test::truncated(distorted, 2100), {16, false, 1}));

    writeRecording(QStringLiteral("silence-8000-u8.wav"),
                   test::waveFileOf(Recording{8000, std::vector<float>(200)}, {8, false, 1}));
    writeRecording(QStringLiteral("header-only.wav"), test::waveFileOf(Recording{8000, {}}, {16, false, 1}));
}

// ---- sends: the first byte picks the tempo, each further one a row (see the target)

void sendSeeds()
{
    const char* t = "transfer_round_trip";
    for (int tempo = 0; tempo < 5; ++tempo)
        write(t, QStringLiteral("tempo-%1").arg(tempo),
              QByteArray(1, char(tempo)) + QByteArray::fromHex("1d7cc8cc"));
    QByteArray every(1, 2);
    for (int byte = 0; byte < 205; ++byte)
        every.append(char(byte));
    write(t, QStringLiteral("every-row"), every);
    write(t, QStringLiteral("empty-rows"), QByteArray::fromHex("01d2001dd2d2e6"));
    write(t, QStringLiteral("unsendable"), QByteArray::fromHex("031d1eff1f"));
    write(t, QStringLiteral("127-rows-and-more"), QByteArray(1, 4) + QByteArray(130, char(0x1d)));
}

} // namespace

// ---- files to import

QByteArray bigEndian(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char(value >> (8 * i)));
    return out;
}

// A format 0 file of one track holding these events and its end.
QByteArray midiFile(const QByteArray& events)
{
    const QByteArray track = events + QByteArray("\x00\xFF\x2F\x00", 4);
    return QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14) + "MTrk" + bigEndian(quint32(track.size()), 4)
        + track;
}

// A meta or system-exclusive event of `length` bytes, its length in MIDI's variable-length form.
QByteArray longEvent(const QByteArray& status, qsizetype length, char fill)
{
    QByteArray size(1, char(length & 0x7F));
    for (qsizetype rest = length >> 7; rest > 0; rest >>= 7)
        size.prepend(char(0x80 | (rest & 0x7F)));
    return QByteArray(1, '\0') + status + size + QByteArray(length, fill);
}

// The shapes of the hostile files that made the import slow or wrong, each large enough for
// the old cost to show and small enough for the repository: one huge text or system-exclusive event, which
// portSMF read in a time growing with its square; a ringtone of a quarter of a million notes, every one of
// which was read and placed; and a tune whose name held a placeholder of the failure's sentence.
void importSeeds()
{
    const char* t = "melody_import";
    const QByteArray note("\x00\x90\x3C\x64\x60\x80\x3C\x00", 8);
    write(t, QStringLiteral("text-event-of-512-kib.mid"),
          midiFile(longEvent("\xFF\x01", 1 << 19, 'a') + note));
    write(t, QStringLiteral("sysex-of-512-kib-without-notes.mid"),
          midiFile(longEvent("\xF0", 1 << 19, '\x7F')));
    write(t, QStringLiteral("ringtone-of-262144-notes.txt"),
          "Many:d=16,o=5,b=120:" + QByteArray("c,").repeated(1 << 18).chopped(1));
    write(t, QStringLiteral("placeholder-in-a-name.txt"), "a%1b:d=4,o=5,b=100:c,8x\n%2%1:d=%1:c\n");
}

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds CORPUS_FOLDER\n");
        return 2;
    }
    root = QString::fromLocal8Bit(argv[1]);
    melodySeeds();
    recordingSeeds();
    sendSeeds();
    importSeeds();
    return 0;
}
