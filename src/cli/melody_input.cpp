/*
 * Opens a melody file for the command-line verbs. readMelodyInput folds each failure into one text
 * that names the path. openAsEditor instead tells failures and the reading's notes through a
 * MessageBoxPort, and returns nothing when the open failed. tempoItemOf maps the melody's optional
 * tempo onto the tempo list.
 */
#include "cli/melody_input.h"

#include "cli/console.h"
#include "core/message_catalogue.h"

namespace tw::cli {

std::expected<OpenedMelody, QString> readMelodyInput(const QString& path)
{
    const auto file = openInput(path);
    if (!file)
        return std::unexpected(file.error());
    auto melody = readOpenedMelody(**file);
    if (!melody)
        return std::unexpected(QStringLiteral("cannot read %1: %2").arg(path, readReason(melody.error())));
    return *std::move(melody);
}

std::optional<OpenedMelody> openAsEditor(const QString& path, MessageBoxPort& messages)
{
    auto melody = openMelodyFile(path);
    if (!melody) {
        messages.show(openFailureMessage(path, melody.error()));
        return std::nullopt;
    }
    // The title box's own note comes as the title is set, before what reading met.
    if (melody->titleNeedsReplacing)
        messages.tell(msg::kTitleCharacters);
    // Next come the notes met while reading, in their order, and the invalid-lines message comes
    // last.
    for (const Message& message : melody->whileReading)
        messages.show(message);
    if (const auto& invalidLines = melody->invalidLines)
        messages.show(*invalidLines);
    return *std::move(melody);
}

const TempoItem& tempoItemOf(const OpenedMelody& melody)
{
    return tempoItemAt(melody.tempo ? tempoIndexOf(*melody.tempo) : kDefaultTempoIndex);
}

} // namespace tw::cli
