/*
 * Runs the csvmidi and midicsv converters as child processes, writing the input to their standard
 * input and returning what they print, so tests can turn CSV records into MIDI bytes and MIDI
 * bytes back into CSV.
 */
#include "csvmidi.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace tw::test {
namespace {

QByteArray run(const QString& program, const QByteArray& input)
{
    QProcess process;
    // The two "-" arguments name standard input and output. Closing the write channel ends the
    // input. A timeout or a nonzero exit only records a test failure, and the output read so far
    // is still returned.
    process.start(program, {QStringLiteral("-"), QStringLiteral("-")});
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000))
        << program.toStdString() << " (tools/install-deps installs it)";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

} // namespace

QByteArray csvMidi(const QString& header, const QString& records)
{
    const QString csv = QStringLiteral("0, 0, Header, %1\n").arg(header) + records.trimmed()
        + QStringLiteral("\n0, 0, End_of_file\n");
    return run(QStringLiteral("csvmidi"), csv.toUtf8());
}

QString midiCsv(const QByteArray& file) { return QString::fromUtf8(run(QStringLiteral("midicsv"), file)); }

} // namespace tw::test
