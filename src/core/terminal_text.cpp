/*
 * Escapes control characters so text prints inertly on a terminal. terminalLines keeps only the
 * line feeds: it splits on them, escapes each line with terminalSafe, and joins them again.
 */
#include "core/terminal_text.h"

#include <QStringList>

namespace tw {
namespace {

bool isControl(char16_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f); }

} // namespace

QString terminalSafe(QStringView text)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        // For example, ESC becomes "\x1b", always two lowercase hex digits.
        if (isControl(c.unicode()))
            safe += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            safe += c;
    }
    return safe;
}

QString terminalLines(const QString& message)
{
    QStringList lines = message.split(u'\n');
    for (QString& line : lines)
        line = terminalSafe(line);
    return lines.join(u'\n');
}

} // namespace tw
