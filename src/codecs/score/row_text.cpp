/*
 * Builds a score list row's text: a note code splits into octave mark, pitch name and length name,
 * a rest code into blanks and a rest name, and the row number is zero-padded before the fields are
 * joined.
 */
#include "codecs/score/row_text.h"

namespace tw {

RowFields fieldsForCode(RowCode code)
{
    if (code == kEmptyRow)
        return {};
    if (!isRestCode(code)) {
        // Key 17 takes octave mark 1, the blank middle mark, and pitch name 5.
        const int key = keyOf(code);
        return {lookup(OctaveMarks, key / 12), lookup(PitchNames, key % 12),
                lookup(NoteLengthNames, lengthOf(code))};
    }
    return {QStringLiteral("   "), QString(), lookup(RestNames, lengthOf(code))};
}

QString rowNumberText(int row) { return QStringLiteral("%1").arg(row, 3, 10, QLatin1Char('0')); }

QString rowLine(const QString& number, const RowFields& fields)
{
    const QString pitch = fields.pitch.isEmpty() ? QStringLiteral("        ") : fields.pitch;
    return u' ' + number + QStringLiteral("  ") + fields.mark + u' ' + pitch + u' ' + fields.length;
}

QString composeRowText(int row, const RowFields& fields)
{
    return rowLine(rowNumberText(row), fields) + QStringLiteral("\r\n");
}

} // namespace tw
