// The running editor's socket: only a path comes through it, owner-only, and a socket left
// by a crashed editor does not block the next one. The clients here are raw sockets, so
// they can say what no second start of ours would.

#include "gui/instance_channel.h"

#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace tw::gui {
namespace {

class InstanceChannelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        melody = dir.filePath(QStringLiteral("three.tun"));
        QFile file(melody);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("O4C4\r\n");
    }

    //! Sends `bytes` as a raw client and waits for the answer; 0 when the channel closed
    //! the connection without one.
    char say(const QByteArray& bytes, bool closeAfter = false)
    {
        QLocalSocket client;
        client.connectToServer(socketPath);
        EXPECT_TRUE(client.waitForConnected(1000));
        client.write(bytes);
        client.flush();
        if (closeAfter) {
            client.disconnectFromServer();
            return 0;
        }
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return client.bytesAvailable() > 0 || client.state() == QLocalSocket::UnconnectedState; }));
        char reply = 0;
        client.getChar(&reply);
        return reply;
    }

    QTemporaryDir dir;
    QString socketPath = dir.filePath(QStringLiteral("tunewright.socket"));
    QString melody;
    std::vector<std::optional<QString>> asked;
    FileHandover answer = FileHandover::Opens;
    InstanceChannel channel{socketPath, [this](const SecondStart& start) {
                                asked.push_back(start.file);
                                return answer;
                            }};
};

TEST_F(InstanceChannelTest, APathOrNothingIsAnsweredAndOnlyTheOwnerMayConnect)
{
    ASSERT_TRUE(channel.listen());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(socketPath).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 077, 0u) << "group and others may not open the socket";

    EXPECT_EQ(say(melody.toUtf8() + '\0'), 'T');
    EXPECT_EQ(say(QByteArray(1, '\0')), 'T');
    answer = FileHandover::AsksFirst;
    EXPECT_EQ(say(melody.toUtf8() + '\0'), 'Q');
    answer = FileHandover::Busy;
    EXPECT_EQ(say(melody.toUtf8() + '\0'), 'B');
    answer = FileHandover::BoxOpen;
    EXPECT_EQ(say(melody.toUtf8() + '\0'), 'M');
    EXPECT_EQ(asked, (std::vector<std::optional<QString>>{melody, std::nullopt, melody, melody, melody}));
}

// The open the answer announces runs after it and may take long (a file of megabytes, a
// question): the answer is on its way before the editor's thread turns to anything else.
TEST_F(InstanceChannelTest, TheAnswerIsOutBeforeTheWindowGoesOnToTheOpen)
{
    ASSERT_TRUE(channel.listen());
    const QByteArray message = melody.toUtf8() + '\0';
    char reply = 0;
    // A second start of its own, waiting as a second start waits, on a thread of its own.
    std::thread second([&] {
        QLocalSocket client;
        client.connectToServer(socketPath);
        if (!client.waitForConnected(10000))
            return;
        client.write(message);
        client.waitForBytesWritten(10000);
        while (!client.getChar(&reply) && client.waitForReadyRead(10000)) {}
    });
    // The channel serves the request; from then on this thread runs no event loop, as a
    // window busy opening a file runs none.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !asked.empty(); }, 10000));
    second.join();
    EXPECT_EQ(reply, 'T');
}

TEST_F(InstanceChannelTest, AnythingButOnePathOfAFileIsRefusedUnasked)
{
    ASSERT_TRUE(channel.listen());
    const QByteArray path = melody.toUtf8();
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"too long, never ended", QByteArray(kMaxChannelMessage + 1, 'a')},
        {"too long", '/' + QByteArray(kMaxChannelMessage, 'a') + '\0'},
        {"not UTF-8", path + "\xff\xfe" + '\0'},
        {"a relative path", QByteArray("three.tun") + '\0'},
        {"no path at all", QByteArray("open everything") + '\0'},
        {"a folder", dir.path().toUtf8() + '\0'},
        {"a file that is not there", path + ".gone" + '\0'},
        {"a device", QByteArray("/dev/zero") + '\0'},
        {"two messages", path + '\0' + path + '\0'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(say(c.bytes), 'R');
    }
    EXPECT_TRUE(asked.empty());
}

TEST_F(InstanceChannelTest, AConnectionClosedBeforeItsMessageEndedAsksNothingAndHarmsNoOne)
{
    ASSERT_TRUE(channel.listen());
    say(melody.toUtf8(), true);
    say(QByteArray(), true);
    // The channel has taken up the two closed connections by the time it answers the one
    // after them: only that one was asked.
    EXPECT_EQ(say(melody.toUtf8() + '\0'), 'T') << "the next second start is answered";
    EXPECT_EQ(asked, std::vector<std::optional<QString>>{melody});
}

TEST_F(InstanceChannelTest, ASocketLeftByACrashedEditorDoesNotBlockTheNext)
{
    // A socket file nobody listens at, as a crashed editor leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socketPath);
    std::copy(name.begin(), name.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(socketPath));

    ASSERT_TRUE(channel.listen());
    EXPECT_EQ(say(melody.toUtf8() + '\0'), 'T');
}

} // namespace
} // namespace tw::gui
