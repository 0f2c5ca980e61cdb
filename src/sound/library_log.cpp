/*
 * Switches every tunewright.sound logging category on or off with a single Qt filter rule.
 */
#include "sound/library_log.h"

#include <QLoggingCategory>

namespace tw::librarylog {

void show(bool shown)
{
    QLoggingCategory::setFilterRules(shown ? QStringLiteral("tunewright.sound.*=true")
                                           : QStringLiteral("tunewright.sound.*=false"));
}

} // namespace tw::librarylog
