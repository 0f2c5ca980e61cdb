#include "cli/console.h"
#include "cli/import_report.h"
#include "cli/verbs.h"
#include "codecs/files/melody_file.h"
#include "codecs/files/title.h"
#include "core/score/document.h"
#include "core/message_catalogue.h"
#include "import/melody_import.h"

#include <QCommandLineParser>

namespace tw::cli {
namespace {

//! The line or tune asked for, or what is wrong with the options.
std::expected<ImportChoice, QString> importChoice(const QCommandLineParser& options)
{
    ImportChoice choice;
    if (options.isSet(QStringLiteral("track"))) {
        bool isNumber = false;
        const int number = options.value(QStringLiteral("track")).toInt(&isNumber);
        if (!isNumber || number < 1)
            return std::unexpected(QStringLiteral("--track takes a track number from 1"));
        choice.track = number;
    }
    if (options.isSet(QStringLiteral("tune")))
        choice.tune = options.value(QStringLiteral("tune"));
    if (options.isSet(QStringLiteral("part"))) {
        bool isNumber = false;
        const int number = options.value(QStringLiteral("part")).toInt(&isNumber);
        if (!isNumber || number < 1)
            return std::unexpected(QStringLiteral("--part takes a part number from 1"));
        choice.part = number;
    }
    if (options.isSet(QStringLiteral("voice")))
        choice.voice = options.value(QStringLiteral("voice"));
    return choice;
}

} // namespace

int importFile(const VerbArguments& args)
{
    const QString& in = args.operands[0];
    const QString& out = args.operands[1];
    const auto choice = importChoice(args.options);
    if (!choice)
        return usageError(choice.error(), QStringLiteral("import"));
    // "-" is standard output: what the import tells goes to standard error, so only the
    // melody file comes out there.
    const bool toStandardOutput = out == QStringLiteral("-");
    if (!toStandardOutput && !out.endsWith(QStringLiteral(".tun"), Qt::CaseInsensitive)) {
        printMessage(
            QStringLiteral("%1: the output must end in .tun (a melody file) or be - (standard output)")
                .arg(out));
        return kUsageOrFileError;
    }
    const auto file = openInput(in);
    if (!file) {
        printMessage(file.error());
        return kUsageOrFileError;
    }
    // One byte past the limit tells a file that is too large from one that just fits.
    const QByteArray bytes = (*file)->read(kMaxImportBytes + 1);
    const auto source = readImportSource(bytes, claimedFormat(in, bytes));
    std::expected<ImportedMelody, ImportFailure> melody = std::unexpected(ImportFailure{});
    if (source)
        melody = importMelody(*source, *choice);
    else
        melody = std::unexpected(source.error());
    if (!melody) {
        // One pass over the text: a file's name or a tune's may hold a "%1" of its own.
        printMessage(QStringLiteral("cannot import %1: %2").arg(in, melody.error().detail));
        return kCannotProcess;
    }
    const QString title = melody->title.isEmpty() ? msg::kUntitled : cutTitleToLimit(melody->title);
    for (const QString& line : importReportLines(*melody, title))
        printMessage(line);
    // The rows stop where the editor's score does, with the open command's message.
    if (melody->fitted.report.rowsCut)
        printMessage(msg::kReadRowLimit);
    const QString tempoText = text(tempoItemAt(tempoIndexOf(melody->fitted.tempo)).text);
    const DeviceWriter writeMelody = [&](QIODevice& device) {
        return writeMelodyFile(device, title, tempoText, melody->fitted.rows);
    };
    const auto written = toStandardOutput ? writeStandardOutput(writeMelody) : writeOutput(out, writeMelody);
    if (!written) {
        printMessage(written.error());
        return kUsageOrFileError;
    }
    return kSuccess;
}

} // namespace tw::cli
