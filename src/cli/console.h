#pragma once
// What every verb of the command-line companion shares: its exit statuses, its
// two output streams, and opening and writing files with errors that name the
// path and the reason.
//
// Everything a verb prints goes through printLine or printMessage, which write
// every control character as an escape: a file's title, an invalid line or a
// path can hold ESC, BEL or NUL, and on a terminal those would move the cursor,
// clear the screen or retitle the window.

#include "codecs/files/read_failure.h"
#include "codecs/files/save_file.h"
#include "core/terminal_text.h"

#include <QFile>
#include <QString>
#include <expected>
#include <memory>

namespace tw::cli {

enum ExitStatus : int {
    kSuccess = 0,
    kCannotProcess = 1, //!< the melody or the recording cannot be processed
    kUsageOrFileError = 2,
    kNoSoundOutput = 3, //!< the sound server or the synthesizer cannot be reached
    kNotArrived = 4,    //!< a send that listened to itself did not hear every row and the tempo
    kWarned = 5,        //!< a send --strict ended at a warning about its output, before it played
    kInterrupted = 130, //!< ended by Ctrl+C, as a shell reports a process SIGINT ended
};

//! One line of UTF-8 on standard output, ended by LF; a line break inside it is escaped.
void printLine(const QString& line);

//! A message on standard error, ended by LF. Its line breaks, as the window's messages have
//! them, stay; any other control character is escaped.
void printMessage(const QString& message);

//! What is wrong with the arguments in one line, and where the help is, on standard error;
//! returns kUsageOrFileError. With a verb, the line names it and the help is the verb's.
int usageError(const QString& problem, const QString& verb = {});

//! Why a melody file could not be read, in the companion's own words.
QString readReason(const ReadFailure& failure);

//! The file at `path`, open for reading; an error says which path and why not.
std::expected<std::unique_ptr<QFile>, QString> openInput(const QString& path);

//! Writes the file at `path` with `write`. The content goes to a temporary file
//! beside it, which takes the place of the file the path leads to only when all of it is
//! written, so a failure leaves no partial file behind. A character device or a named pipe
//! at the path is written into as it is; a block device or a socket is refused.
std::expected<void, QString> writeOutput(const QString& path, const DeviceWriter& write);

//! Writes with `write` on standard output, for a verb's output named "-".
std::expected<void, QString> writeStandardOutput(const DeviceWriter& write);

} // namespace tw::cli
