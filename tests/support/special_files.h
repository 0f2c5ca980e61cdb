#pragma once
// What a path can lead to besides a file or a folder, made in a test's own temporary folder:
// a named pipe, a socket, and device nodes with the numbers of the kernel's null and full
// devices, so no test touches /dev. Only the superuser may make a device node, and a folder on
// a file system mounted nodev makes one that cannot be opened; a test without a usable node
// skips what needs it.

#include <QFile>
#include <QString>

#include <algorithm>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace tw::test {

enum class DeviceNode {
    Null, //!< takes every byte
    Full, //!< refuses every byte: no space left on the device
};

//! Makes the node at `path`; false where it cannot be made and opened for writing.
inline bool makeDeviceNode(const QString& path, DeviceNode node)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, node == DeviceNode::Null ? 3 : 7)) != 0)
        return false;
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        ::unlink(name.constData());
        return false;
    }
    ::close(fd);
    return true;
}

//! Makes a named pipe at `path`.
inline bool makePipe(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

//! Leaves a socket file at `path`, as a server that ended without removing it does.
inline bool makeSocketFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = fd >= 0
        && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

//! What kind of thing is at `path`, its links not followed: S_IFREG, S_IFCHR, S_IFIFO, ...
inline mode_t nodeKind(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

} // namespace tw::test
