#pragma once
// The running editor's door for a second start: a local socket beside the single-instance
// lock, in the user's runtime folder and open to the user alone. A second start sends one
// message, the absolute path of its file in UTF-8 (nothing for a start without a file)
// ended by a NUL, and gets one byte back at once: what the window does with the file.

#include "core/files/file_commands.h"

#include <QByteArray>
#include <QLocalServer>
#include <QString>
#include <functional>
#include <optional>

namespace tw::gui {

//! The running editor's answer to a second start.
enum class SecondStartReply : char {
    Opens = 'T',     //!< the file opens (or, without one, the window came to the front)
    AsksFirst = 'Q', //!< the file opens after the question about unsaved rows
    Busy = 'B',      //!< refused while the window plays or sends
    BoxOpen = 'M',   //!< refused while a box of the window waits for an answer
    Refused = 'R',   //!< no request: no path of a regular file
};

//! A path is no longer than the system lets a path be.
inline constexpr qsizetype kMaxChannelMessage = 4096;

//! What a second start asks: the file it was started with, or none.
struct SecondStart {
    std::optional<QString> file;
};

//! The request a message makes, or nothing when it is no request: longer than a path can
//! be, not UTF-8, or naming anything but an absolute path of a regular file.
std::optional<SecondStart> secondStartOf(const QByteArray& message);

class InstanceChannel final : public QObject {
    Q_OBJECT
public:
    //! Answers a second start; what the window does with the file runs after the answer.
    using Answer = std::function<FileHandover(const SecondStart&)>;

    InstanceChannel(const QString& socketPath, Answer answer);

    //! Opens the door. Only the holder of the lock calls it, so a socket found at the path
    //! is one a crashed instance left behind, and goes.
    bool listen();

private:
    void serve(QLocalSocket* client);

    QString socketPath_;
    Answer answer_;
    QLocalServer server_;
};

//! A second start's side: sends the file (or none) to the running editor and waits for its
//! answer; nothing when no editor answers in time.
std::optional<SecondStartReply> handToRunningEditor(const QString& socketPath,
                                                    const std::optional<QString>& file);

} // namespace tw::gui
