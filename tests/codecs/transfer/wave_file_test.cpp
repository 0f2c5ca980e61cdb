/*
 * Tests the transfer-wave writer from both ends: the header it builds, the byte layout and size
 * fields of a written file, and the run-by-run shape of the sample stream. Melodies go through
 * EncodeMelody into a SendTable. That table and a tempo item are written into an in-memory buffer.
 * The bytes are then checked against fixed expectations or against a sample-count formula. The
 * last test swaps the buffer for a device that runs out of room, to check how write failures come
 * back.
 */
#include "codecs/transfer/wave_file.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <bit>

#include <random>
#include <string>
#include <vector>

namespace tw {
namespace {

// A failed encode is recorded as a test failure. A default SendTable is still returned, so the
// calling test keeps running instead of dereferencing an empty result.
SendTable tableOf(std::vector<RowCode> rows)
{
    const auto table = EncodeMelody(rows);
    EXPECT_TRUE(table.has_value());
    return table.value_or(SendTable{});
}

// The buffer is opened ReadWrite before writing, and the whole written file is returned as bytes,
// header included.
QByteArray waveOf(const SendTable& table, int tempoItemData)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    EXPECT_TRUE(writeTransferWave(buffer, table, tempoItemData).has_value());
    return buffer.data();
}

// The offset is in bytes. The tests read offset 4 (the RIFF size) and offset 40 (the data size).
quint32 le32At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

TEST(MakeWaveHeader, FieldsFromRateChannelsAndBits)
{
    // Byte rate and block size are derived from the other fields: 44100 × 2 channels × 2 bytes =
    // 176400 bytes per second, and 2 × 2 = 4 bytes per block. For 8-bit mono both collapse to the
    // rate and 1.
    EXPECT_EQ(MakeWaveHeader(24000, 1, 8), (WaveHeader{0, 1, 1, 24000, 24000, 1, 8, 0}));
    EXPECT_EQ(MakeWaveHeader(44100, 2, 16), (WaveHeader{0, 1, 2, 44100, 176400, 4, 16, 0}));
}

TEST(WaveHeaderBytes, TheTransferHeaderAsWritten)
{
    const QByteArray expected = QByteArray::fromHex("52494646"
                                                    "00000000"
                                                    "57415645" // RIFF, size 0, WAVE
                                                    "666d7420"
                                                    "10000000"
                                                    "0100"
                                                    "0100" // "fmt ", 16, PCM, mono
                                                    "c05d0000"
                                                    "c05d0000"
                                                    "0100"
                                                    "0800" // 24000, 24000 bytes/s, block 1, 8 bits
                                                    "64617461"
                                                    "00000000"); // data, size 0
    // Both sides are compared as hex text, so a mismatch prints readable bytes.
    EXPECT_EQ(waveHeaderBytes(MakeWaveHeader(24000, 1, 8)).toHex(), expected.toHex());
}

struct SizeCase {
    std::vector<RowCode> rows;
    int tempoItemData;
    quint32 samples;
};

// Lets gtest print a failing case as its row count and tempo item rather than a raw byte dump.
void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.rows.size() << " rows, tempo item " << c.tempoItemData;
}

class WaveSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(WaveSizeTest, BothSizeFieldsAndTheFileLength)
{
    const auto& [rows, tempo, samples] = GetParam();
    const QByteArray file = waveOf(tableOf(rows), tempo);
    // The file is a 44-byte header plus one byte per sample. The RIFF size is the file length
    // minus 8, which is samples + 36.
    EXPECT_EQ(file.size(), qsizetype(44 + samples));
    EXPECT_EQ(le32At(file, 4), samples + 36);
    EXPECT_EQ(le32At(file, 40), samples);
}

// The expected counts follow the formula in SampleCountFormulaHoldsForEveryMessage. The two cases
// with no rows give 3524 = 3608 − 84, so tempo item 101's word costs 84 samples and rows that are
// all empty add no frame.
INSTANTIATE_TEST_SUITE_P(Messages, WaveSizeTest,
                         testing::Values(SizeCase{{53}, 101, 4085},   // 4129 bytes, 4121 at offset 4
                                         SizeCase{{}, 101, 3524},     // no row frame
                                         SizeCase{{0, 0}, 101, 3524}, // only empty rows
                                         SizeCase{{297}, 111, 3608 - 96 + 597 - 48},
                                         SizeCase{{991, 0, 120}, 11, 3608 - 84 + 597 - 48 + 597 - 36}));

// The sample stream as a list of runs: "b<cycles>" for a burst of whole base
// cycles, "s<count>" for silence.
std::vector<std::string> runsOf(const QByteArray& samples)
{
    // One base cycle is these 12 bytes. A burst is counted only in whole cycles.
    const QByteArray cycle = QByteArray::fromHex("c0ffffffffc0400000000040");
    std::vector<std::string> runs;
    qsizetype i = 0;
    while (i < samples.size()) {
        qsizetype j = i;
        // Byte value 128 is the only value read as silence.
        if (samples[i] == char(128)) {
            while (j < samples.size() && samples[j] == char(128))
                ++j;
            runs.push_back(QStringLiteral("s%1").arg(j - i).toStdString());
        } else {
            int cycles = 0;
            while (samples.mid(j, 12) == cycle) {
                j += 12;
                ++cycles;
            }
            if (cycles == 0)
                return {"a sample outside any base cycle at " + std::to_string(i)};
            runs.push_back(QStringLiteral("b%1").arg(cycles).toStdString());
        }
        i = j;
    }
    return runs;
}

TEST(TransferSamples, EverySymbolAndSilenceInOrder)
{
    // Row 53 is 00010 101, rest 994 is 00001 000; tempo 60 sends 11111 011.
    const std::vector<std::string> expected{
        "s1200", "b5", "s25", "b5", "s25", "b5", "s25", "b3", "s25", "b2", "s25", "b2", "s25", "b2", "s25",
        "b1", "s25", "b2", "s25", "b1", "s25", "b2", "s25", "b1", "s169", // 25 + row
                                                                          // pause 144
        "b3", "s25", "b2", "s25", "b2", "s25", "b2", "s25", "b2", "s25", "b1", "s25", "b2", "s25", "b2",
        "s25", "b2", "s169", "b3", "s25", "b1", "s25", "b1", "s25", "b1", "s25", "b1", "s25", "b1", "s25",
        "b1", "s25", "b1", "s193", // 25 + end pause 168
        "b4", "s25", "b1", "s25", "b1", "s25", "b1", "s25", "b1", "s25", "b1", "s25", "b2", "s25", "b1",
        "s25", "b1", "s1225"}; // 25 + lead-out 1200
    // Tempo item 11 is the tempo 60 in the comment above the expected runs.
    const QByteArray samples = transferSamples(tableOf({53, 994}), 11);
    EXPECT_EQ(runsOf(samples), expected);
    // Each set bit removes 12 samples. The tempo word has 7 ones (84), row 53 has 3 (36) and rest
    // 994 has 1 (12).
    EXPECT_EQ(samples.size(), 3608 - 84 + (597 - 36) + (597 - 12));
}

TEST(TransferSamples, LeadInThenTheFirstSyncMarker)
{
    const QByteArray file = waveOf(tableOf({53}), 101);
    EXPECT_EQ(file.mid(44, 1200), QByteArray(1200, char(128)));
    // Offset 1244 is the 44-byte header plus the 1200 silent lead-in samples. 192 is 0xc0, the
    // first byte of the base cycle.
    EXPECT_EQ(quint8(file[1244]), 192);
}

int ones(unsigned code) { return std::popcount(code); }

TEST(TransferSamples, SampleCountFormulaHoldsForEveryMessage)
{
    // A fixed seed makes every run build the same rows.
    std::mt19937 generator(7);
    std::uniform_int_distribution<int> key(kFirstKey, kLastKey);
    std::uniform_int_distribution<int> length(0, 7);
    std::uniform_int_distribution<int> rest(0, 4);
    // Row counts run from none up to 127.
    for (const int rowCount : {0, 1, 2, 17, 126, 127}) {
        std::vector<RowCode> rows;
        for (int r = 0; r < rowCount; ++r)
            rows.push_back(
                RowCode(r % 3 == 2 ? kRestBase + rest(generator) : key(generator) * 10 + length(generator)));
        const SendTable table = tableOf(rows);
        for (const TempoItem& tempo : TempoItems) {
            // The expected size is 3608 for the tempo frame plus 597 per sent row, less 12 samples
            // for each one bit in the tempo word and in each row's bits.
            qsizetype n = 3608 - 12 * ones(tempoFrameWord(tempo.itemData));
            for (int r = 0; r < table.SendRowCount; ++r)
                n += 597 - 12 * ones(table.SendBits[std::size_t(r)]);
            EXPECT_EQ(transferSamples(table, tempo.itemData).size(), n)
                << rowCount << " rows, tempo item " << tempo.itemData;
        }
    }
}

// A device that takes `room` bytes and fails every write after that.
class FullDevice : public QIODevice {
public:
    explicit FullDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        // A write that would overflow is refused whole; no partial count is ever returned.
        if (written_ + size > room_)
            return -1;
        written_ += size;
        return size;
    }

private:
    qint64 room_;
    qint64 written_ = 0;
};

TEST(WriteTransferWave, AFailingWriteIsReported)
{
    // Every room is smaller than the 4129-byte file for row 53 at tempo item 101, so some write
    // has to fail in each case.
    for (const qint64 room : {0, 44, 1000}) {
        FullDevice device(room);
        const auto written = writeTransferWave(device, tableOf({53}), 101);
        ASSERT_FALSE(written.has_value()) << room;
        EXPECT_EQ(written.error().kind, WriteErrorKind::Other);
        EXPECT_EQ(written.error().code, EIO);
    }
}

} // namespace
} // namespace tw
