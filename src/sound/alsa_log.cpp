/*
 * Sends the ALSA library's error messages to the Qt log category lcAlsa instead of standard error.
 * route installs receive as ALSA's error handler through call_once, so repeated or concurrent
 * calls install it only once per process.
 */
#include "sound/alsa_log.h"

#include <alsa/asoundlib.h>

#include <QLoggingCategory>
#include <cstdarg>
#include <cstdio>
#include <mutex>

Q_LOGGING_CATEGORY(lcAlsa, "tunewright.sound.alsa", QtWarningMsg)

namespace tw::alsalog {
namespace {

// ALSA's handler takes a printf format; called on whichever thread opens a device.
void receive(const char* file, int line, const char* function, int err, const char* format, ...)
{
    // This is checked before formatting, so while the category keeps its default warning level,
    // each message costs no work.
    if (!lcAlsa().isInfoEnabled())
        return;
    // vsnprintf cuts a longer message to 511 bytes and its terminator.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // A nonzero err appends ALSA's text for that code after ": ".
    qCInfo(lcAlsa).noquote() << QStringLiteral("%1:%2:(%3) %4%5")
                                    .arg(QString::fromLocal8Bit(file))
                                    .arg(line)
                                    .arg(QString::fromLocal8Bit(function), QString::fromLocal8Bit(text),
                                         err ? QStringLiteral(": ")
                                                 + QString::fromLocal8Bit(snd_strerror(err))
                                             : QString());
}

} // namespace

void route()
{
    static std::once_flag routed;
    std::call_once(routed, [] { snd_lib_error_set_handler(receive); });
}

} // namespace tw::alsalog
