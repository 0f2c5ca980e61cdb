#include "cli/console.h"
#include "cli/melody_input.h"
#include "cli/verbs.h"
#include "codecs/score/row_text.h"
#include "core/message_catalogue.h"

namespace tw::cli {

int showMelody(const VerbArguments& args)
{
    const auto melody = readMelodyInput(args.operands[0]);
    if (!melody) {
        printMessage(melody.error());
        return kUsageOrFileError;
    }
    printLine(QStringLiteral("title: ") + melody->title.value_or(msg::kUntitled));
    printLine(QStringLiteral("tempo: ") + text(tempoItemOf(*melody).text));
    for (std::size_t i = 0; i < melody->rows.size(); ++i)
        printLine(composeRowText(int(i) + 1, fieldsForCode(melody->rows[i])).chopped(2));
    for (const Message& message : melody->whileReading)
        printMessage(message.text);
    if (const auto& closing = melody->invalidLines ? melody->invalidLines : melody->opened)
        printMessage(closing->text);
    return kSuccess;
}

} // namespace tw::cli
