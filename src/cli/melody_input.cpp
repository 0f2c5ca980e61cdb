#include "cli/melody_input.h"

#include "cli/console.h"

namespace tw::cli {

std::expected<OpenedMelody, QString> readMelodyInput(const QString& path)
{
    const auto file = openInput(path);
    if (!file)
        return std::unexpected(file.error());
    auto melody = readOpenedMelody(**file);
    if (!melody)
        return std::unexpected(QStringLiteral("cannot read %1: %2").arg(path, melody.error()));
    return melody;
}

const TempoItem& tempoItemOf(const OpenedMelody& melody)
{
    const int index = melody.tempo ? tempoIndexOf(*melody.tempo) : -1;
    return TempoItems[std::size_t(index >= 0 ? index : kDefaultTempoIndex)];
}

} // namespace tw::cli
