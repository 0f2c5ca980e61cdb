#include "cli/console.h"

#include "codecs/files/melody_file.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace tw::cli {
namespace {

void writeUtf8(std::FILE* stream, QString text)
{
    const QByteArray bytes = text.append(u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

// In English whatever the locale, as every line of the companion's own is.
QString systemReason(int err)
{
    const char* description = strerrordesc_np(err);
    return description ? QString::fromUtf8(description) : QStringLiteral("error %1").arg(err);
}

QString cannot(const QString& what, const QString& path, const QString& reason)
{
    return QStringLiteral("cannot %1 %2: %3").arg(what, path, reason);
}

// The cause of a failed write, from the kind the writer reports.
QString writeReason(const WriteError& error)
{
    switch (error.kind) {
    case WriteErrorKind::DiskFull:
        return systemReason(ENOSPC);
    case WriteErrorKind::PermissionDenied:
        return QStringLiteral("the medium is write-protected or the file is in use");
    case WriteErrorKind::PathAccess:
        return systemReason(EACCES);
    case WriteErrorKind::NotAFile:
        return QStringLiteral("it is not a regular file");
    case WriteErrorKind::Other:
        break;
    }
    return systemReason(error.code);
}

// What a path that is no regular file is, for a refusal to write it.
QString kindOfNode(mode_t mode)
{
    if (S_ISBLK(mode))
        return QStringLiteral("it is a block device (a disk), which a file written onto it would destroy");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket, which cannot be written as a file");
    return QStringLiteral("it is not a regular file");
}

// Writes into what is already open at the path: a character device or a pipe takes the bytes
// as they come, and has no old content to keep whole.
std::expected<void, QString> writeStream(const QString& path, const DeviceWriter& write)
{
    QFile stream(path);
    errno = 0;
    if (!stream.open(QIODevice::WriteOnly))
        return std::unexpected(cannot(QStringLiteral("write"), path, systemReason(errno != 0 ? errno : EIO)));
    if (const auto written = write(stream); !written)
        return std::unexpected(cannot(QStringLiteral("write"), path, writeReason(written.error())));
    return {};
}

} // namespace

void printLine(const QString& line) { writeUtf8(stdout, terminalSafe(line)); }

void printMessage(const QString& message) { writeUtf8(stderr, terminalLines(message)); }

int usageError(const QString& problem, const QString& verb)
{
    if (verb.isEmpty()) {
        printMessage(QStringLiteral("tunewright-cli: ") + problem);
        printMessage(QStringLiteral("Try 'tunewright-cli --help' for more information."));
    } else {
        printMessage(QStringLiteral("tunewright-cli: %1: %2").arg(verb, problem));
        printMessage(QStringLiteral("Try 'tunewright-cli %1 --help' for more information.").arg(verb));
    }
    return kUsageOrFileError;
}

QString readReason(const ReadFailure& failure)
{
    switch (failure.kind) {
    case ReadFailure::Kind::Folder:
        return QStringLiteral("it is a folder");
    case ReadFailure::Kind::NotAFile:
        return QStringLiteral("it is not a regular file");
    case ReadFailure::Kind::TooLarge:
        return QStringLiteral("it holds more than %1 MiB, far more than a melody of 500 rows takes")
            .arg(kMaxMelodyFileBytes / (1024 * 1024));
    case ReadFailure::Kind::System:
        break;
    }
    return systemReason(failure.err);
}

std::expected<std::unique_ptr<QFile>, QString> openInput(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return std::unexpected(cannot(QStringLiteral("read"), path, QStringLiteral("it is a folder")));
    auto file = std::make_unique<QFile>(path);
    errno = 0;
    if (!file->open(QIODevice::ReadOnly))
        return std::unexpected(
            cannot(QStringLiteral("read"), path, errno != 0 ? systemReason(errno) : file->errorString()));
    return file;
}

std::expected<void, QString> writeOutput(const QString& path, const DeviceWriter& write)
{
    if (QFileInfo(path).isDir())
        return std::unexpected(cannot(QStringLiteral("write"), path, QStringLiteral("it is a folder")));
    // A regular file is replaced whole, through its links; anything else at the path stays
    // what it is. A character device (/dev/null, a terminal) and a named pipe are written into
    // as a shell's redirection writes them; a disk or a socket is refused.
    struct stat node {};
    if (::stat(QFile::encodeName(path).constData(), &node) == 0 && !S_ISREG(node.st_mode)) {
        if (S_ISCHR(node.st_mode) || S_ISFIFO(node.st_mode))
            return writeStream(path, write);
        return std::unexpected(cannot(QStringLiteral("write"), path, kindOfNode(node.st_mode)));
    }
    const auto saved = saveFile(path, write);
    if (!saved) {
        // A failed open or commit is told by the system's own words; a failed write by its kind.
        const WriteError& error = saved.error();
        return std::unexpected(cannot(QStringLiteral("write"), path,
                                      error.step == WriteStep::Write || error.kind == WriteErrorKind::NotAFile
                                          ? writeReason(error)
                                          : systemReason(error.systemError)));
    }
    return {};
}

std::expected<void, QString> writeStandardOutput(const DeviceWriter& write)
{
    // What the verb printed itself goes first.
    std::fflush(stdout);
    QFile out;
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return std::unexpected(
            cannot(QStringLiteral("write"), QStringLiteral("standard output"), out.errorString()));
    if (const auto written = write(out); !written)
        return std::unexpected(
            cannot(QStringLiteral("write"), QStringLiteral("standard output"), writeReason(written.error())));
    return {};
}

} // namespace tw::cli
