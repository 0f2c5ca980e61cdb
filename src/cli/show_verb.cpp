/*
 * Runs the show verb. It reads the melody with readMelodyInput and refuses a file that holds
 * nothing of a melody. Otherwise it prints the title, the tempo text and each row, and then the
 * reading's messages.
 */
#include "cli/console.h"
#include "cli/melody_input.h"
#include "cli/verbs.h"
#include "codecs/score/row_text.h"
#include "core/message_catalogue.h"

#include <algorithm>

namespace tw::cli {
namespace {

// Every line refused, or left as empty rows between them: a picture, a program or a text
// that is no melody, picked by mistake.
bool isNoMelody(const OpenedMelody& melody)
{
    // The file counts as no melody only when lines were refused and it gave neither a title nor a
    // tempo. A file with no rows at all also passes all_of.
    return melody.invalidLines && !melody.title && !melody.tempo
        && std::ranges::all_of(melody.rows, [](RowCode code) { return code == kEmptyRow; });
}

} // namespace

int showMelody(const VerbArguments& args)
{
    const QString& path = args.operands[0];
    const auto melody = readMelodyInput(path);
    if (!melody) {
        printMessage(melody.error());
        return kUsageOrFileError;
    }
    if (isNoMelody(*melody)) {
        printMessage(
            QStringLiteral("cannot show %1: no line of it is a title, a tempo, a note or a rest").arg(path));
        return kCannotProcess;
    }
    printLine(QStringLiteral("title: ") + melody->title.value_or(msg::kUntitled));
    printLine(QStringLiteral("tempo: ") + text(tempoItemOf(*melody).text));
    for (std::size_t i = 0; i < melody->rows.size(); ++i)
        printLine(composeRowText(int(i) + 1, fieldsForCode(melody->rows[i])).chopped(2));
    for (const Message& message : melody->whileReading)
        printMessage(message.text);
    // The refused-lines message stands in for the opened confirmation; when there is neither,
    // nothing more is printed.
    if (const auto& closing = melody->invalidLines ? melody->invalidLines : melody->opened)
        printMessage(closing->text);
    return kSuccess;
}

} // namespace tw::cli
