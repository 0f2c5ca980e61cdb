/*
 * Reads a recording of the transfer signal from a WAVE file and decodes it. It then prints the
 * tempo, followed by one note-text line for each decoded row, and stops at the first stage that
 * fails.
 */
#include "cli/console.h"
#include "cli/verbs.h"
#include "codecs/files/note_text.h"
#include "codecs/transfer/transfer_decoder.h"

namespace tw::cli {

int decodeRecording(const VerbArguments& args)
{
    const QString& path = args.operands[0];
    const auto file = openInput(path);
    if (!file) {
        printMessage(file.error());
        return kUsageOrFileError;
    }
    const auto recording = readWaveFile(**file);
    if (!recording) {
        printMessage(QStringLiteral("cannot read %1: %2").arg(path, recording.error()));
        return kUsageOrFileError;
    }
    const auto decoded = decodeTransfer(*recording);
    if (!decoded) {
        // A file that reads but does not decode gets the cannot-process status rather than the
        // usage-or-file status, so scripts can tell a bad recording from an unreadable file.
        printMessage(QStringLiteral("cannot decode %1: %2").arg(path, decoded.error().reason));
        return kCannotProcess;
    }
    printLine(QStringLiteral("tempo: ") + tempoTextOf(decoded->tempoItemData));
    for (const RowCode code : decoded->rows)
        printLine(CodeToMml(code));
    return kSuccess;
}

} // namespace tw::cli
