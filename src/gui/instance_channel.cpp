#include "gui/instance_channel.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QTimer>

#include <memory>

namespace tw::gui {

namespace {

constexpr char kMessageEnd = '\0';
//! The running editor answers at once, even while it plays or sends; a second start that
//! hears nothing in this time is talking to an editor that hangs.
constexpr int kAnswerWaitMs = 5000;
//! A client that has not said its message by then never will.
constexpr int kClientLimitMs = 2000;

SecondStartReply replyTo(FileHandover handover)
{
    switch (handover) {
    case FileHandover::Opens:
        return SecondStartReply::Opens;
    case FileHandover::AsksFirst:
        return SecondStartReply::AsksFirst;
    case FileHandover::Busy:
        return SecondStartReply::Busy;
    case FileHandover::BoxOpen:
        return SecondStartReply::BoxOpen;
    }
    return SecondStartReply::Refused;
}

} // namespace

std::optional<SecondStart> secondStartOf(const QByteArray& message)
{
    if (message.size() > kMaxChannelMessage)
        return std::nullopt;
    if (message.isEmpty())
        return SecondStart{};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString path = utf8(message);
    if (utf8.hasError() || !QDir::isAbsolutePath(path) || !QFileInfo(path).isFile())
        return std::nullopt;
    return SecondStart{path};
}

InstanceChannel::InstanceChannel(const QString& socketPath, Answer answer)
    : socketPath_(socketPath),
      answer_(std::move(answer))
{
    // Another user of the machine must not make the editor open files.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = server_.nextPendingConnection())
            serve(client);
    });
}

bool InstanceChannel::listen()
{
    QLocalServer::removeServer(socketPath_);
    return server_.listen(socketPath_);
}

void InstanceChannel::serve(QLocalSocket* client)
{
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    QTimer::singleShot(kClientLimitMs, client, [client] { client->abort(); });
    // One byte more than a message may hold is enough to know it is too long.
    client->setReadBufferSize(kMaxChannelMessage + 1);
    auto received = std::make_shared<QByteArray>();
    connect(client, &QLocalSocket::readyRead, client, [this, client, received] {
        QByteArray& message = *received;
        message += client->read(kMaxChannelMessage + 1 - message.size());
        const qsizetype end = message.indexOf(kMessageEnd);
        if (end < 0 && message.size() <= kMaxChannelMessage)
            return;
        // One message, and nothing after it.
        const std::optional<SecondStart> request = end >= 0 && end == message.size() - 1
                && client->bytesAvailable() == 0
            ? secondStartOf(message.first(end))
            : std::nullopt;
        disconnect(client, &QLocalSocket::readyRead, client, nullptr);
        const SecondStartReply reply = request ? replyTo(answer_(*request)) : SecondStartReply::Refused;
        client->putChar(char(reply));
        // Out before anything else runs: the open the answer announces may take its time, and
        // the second start is not to wait for it.
        client->flush();
        client->disconnectFromServer();
    });
}

std::optional<SecondStartReply> handToRunningEditor(const QString& socketPath,
                                                    const std::optional<QString>& file)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kAnswerWaitMs))
        return std::nullopt;
    socket.write((file ? file->toUtf8() : QByteArray()) + kMessageEnd);
    char reply = 0;
    while (!socket.getChar(&reply))
        if (!socket.waitForReadyRead(kAnswerWaitMs))
            return std::nullopt;
    switch (SecondStartReply(reply)) {
    case SecondStartReply::Opens:
    case SecondStartReply::AsksFirst:
    case SecondStartReply::Busy:
    case SecondStartReply::BoxOpen:
    case SecondStartReply::Refused:
        return SecondStartReply(reply);
    }
    return std::nullopt;
}

} // namespace tw::gui
