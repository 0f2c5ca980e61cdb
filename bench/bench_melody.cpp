/*
 * Builds the benchmark melody as row codes, turns those rows into nominal lengths or into lengths
 * measured from stamped messages, and hands the melody to a main window through a temporary file.
 * The usual order is benchMelody, loadMelody, then play, after which measuredRowMs reads the
 * stamps the window's output collected. measuredRowMs walks the rows and the stamps together: each
 * note row takes its note-on and note-off, and a rest takes none.
 */
#include "bench_melody.h"

#include "codecs/files/melody_file.h"
#include "core/editor/session.h"
#include "gui/main_window.h"
#include "statistics.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace tw::bench {
namespace {

constexpr int kRows = 64;
constexpr int kEighthRest = 1;
//! A tune over the whole keyboard, low F to high F.
constexpr int kKeys[] = {12, 16, 19, 24, 21, 17, 14, 9, 5, 7, 11, 14, 19, 23, 26, 29, 28, 24, 20, 15};

} // namespace

std::vector<RowCode> benchMelody()
{
    std::vector<RowCode> rows;
    int note = 0;
    // The index test makes every third row a rest except the final one: with 64 rows, index 62 is
    // a rest and index 63 is a note.
    while (int(rows.size()) < kRows) {
        // Two notes, then a rest; the last row is a note.
        if (rows.size() % 3 == 2 && int(rows.size()) < kRows - 1) {
            rows.push_back(RowCode(kRestBase + kEighthRest));
            continue;
        }
        // The note counter advances only on note rows, so rests skip no key. The first note gives
        // key 12 and length 0, code 120; the second gives 16 and 1, code 161.
        const int key = kKeys[std::size_t(note) % std::size(kKeys)];
        const int length = note % 4; // sixteenth, eighth, dotted eighth, quarter
        rows.push_back(RowCode(key * 10 + length));
        ++note;
    }
    return rows;
}

std::vector<double> nominalRowMs(const std::vector<RowCode>& rows)
{
    std::vector<double> lengths;
    for (RowCode code : rows) {
        lengths.push_back(sixteenthsOf(code) * kSixteenthMs);
    }
    return lengths;
}

std::optional<std::vector<double>> measuredRowMs(const std::vector<RowCode>& rows,
                                                 const std::vector<Stamp>& stamps)
{
    std::vector<double> lengths;
    std::size_t next = 0;
    std::optional<SteadyClock::time_point> previousEnd;
    for (RowCode code : rows) {
        // A note row runs from its note-on to its note-off; a rest from the
        // note-off before it to the note-on after it.
        const bool rest = isRestCode(code);
        // A note needs two stamps left; a rest needs the next note-on and an earlier end, so a
        // leading rest fails.
        if (next + (rest ? 0 : 1) >= stamps.size() || (rest && !previousEnd))
            return std::nullopt;
        const SteadyClock::time_point start = rest ? *previousEnd : stamps[next].at;
        // A rest ends at the following note-on without consuming it; that stamp then starts the
        // next note row.
        const SteadyClock::time_point end = rest ? stamps[next].at : stamps[next + 1].at;
        if (!rest)
            next += 2;
        lengths.push_back(inMs(end - start));
        previousEnd = end;
    }
    // Leftover stamps mean an extra message, which also makes the rows unmeasurable.
    if (next != stamps.size())
        return std::nullopt;
    return lengths;
}

void loadMelody(gui::MainWindow& window, const std::vector<RowCode>& rows)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.tun"));
    const QString tempo = text(TempoItems[kBenchTempoIndex].text);
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly)
        && writeMelodyFile(file, QStringLiteral("bench"), tempo, rows).has_value();
    file.close();
    const Document& document = window.session().document;
    // The opened document must hold exactly these rows, counted from 1 with EndRow one past the
    // last.
    if (!written || !taken(window.session().openPath(path)) || document.EndRow != int(rows.size()) + 1) {
        std::fprintf(stderr, "the bench melody could not be opened from %s\n", qPrintable(path));
        std::exit(EXIT_FAILURE);
    }
}

void play(gui::MainWindow& window) { window.session().run(Command::Play); }

void idle(int ms)
{
    QEventLoop loop;
    // Events keep being processed until the timer quits the loop.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace tw::bench
