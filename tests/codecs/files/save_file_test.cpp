/*
 * Checks saveFile, which runs a DeviceWriter callback on a device and puts the result at a path,
 * replacing an old file only on success. Each test works in a fresh temporary folder. entries()
 * lists everything in that folder, hidden names included, so a leftover temporary file shows up as
 * an extra entry. Failures are compared as WriteError values in which kind, code, system error and
 * step all count.
 */
#include "codecs/files/save_file.h"

#include "support/fail_device.h"
#include "support/special_files.h"
#include "write_error_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tw {
namespace {

// Builds a writer that puts the given bytes on the device and turns a short write into the error
// writeErrorFromErrno gives for EIO; the lambda holds its own copy of the bytes.
DeviceWriter writing(QByteArray bytes)
{
    return [bytes](QIODevice& device) -> std::expected<void, WriteError> {
        if (device.write(bytes) != bytes.size())
            return std::unexpected(writeErrorFromErrno(EIO));
        return {};
    };
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as "(missing)", so a vanished file fails the comparison
    // visibly instead of reading as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

class SaveFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder_.filePath(name); }
    QStringList entries() const
    {
        return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Removed, with everything in it, when the fixture ends.
    QTemporaryDir folder_;
};

TEST_F(SaveFile, CreatesAndReplacesTheFile)
{
    ASSERT_TRUE(saveFile(path("a.tun"), writing("first")));
    // Saving twice must leave one file with the second content and no extra entry.
    ASSERT_TRUE(saveFile(path("a.tun"), writing("second")));
    EXPECT_EQ(contentOf(path("a.tun")), "second");
    EXPECT_EQ(entries(), QStringList{"a.tun"});
}

TEST_F(SaveFile, LeavesTheOldFileWhenTheWriterFails)
{
    ASSERT_TRUE(saveFile(path("a.tun"), writing("old content")));
    const WriteError full{WriteErrorKind::DiskFull, 61};
    // The writer puts part of the data on the device before failing; the error must come back
    // unchanged and the old file must stay whole.
    const auto result = saveFile(path("a.tun"), [&](QIODevice& device) -> std::expected<void, WriteError> {
        device.write("half");
        return std::unexpected(full);
    });
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), full);
    EXPECT_EQ(contentOf(path("a.tun")), "old content");
    EXPECT_EQ(entries(), QStringList{"a.tun"});
}

TEST_F(SaveFile, ReportsAPathThatCannotBeAFileAsAPathError)
{
    ASSERT_TRUE(saveFile(path("plain"), writing("x")));
    // A missing folder, a regular file used as a folder and the folder itself all fail at the open
    // step as PathAccess with code 75, and none of them leaves a file behind.
    for (const QString& target : {path("missing/a.tun"), path("plain/a.tun"), folder_.path()}) {
        const auto result = saveFile(target, writing("x"));
        ASSERT_FALSE(result.has_value()) << target.toStdString();
        EXPECT_EQ(result.error().kind, WriteErrorKind::PathAccess) << target.toStdString();
        EXPECT_EQ(result.error().code, 75) << target.toStdString();
        EXPECT_EQ(result.error().step, WriteStep::Open) << target.toStdString();
    }
    EXPECT_EQ(entries(), QStringList{"plain"});
}

// A rename puts the new file where the old one was: right for a regular file, wrong for a
// device, a pipe or a socket, which would be gone for a file (even in /dev, for root). Links
// are followed to what they lead to.
TEST_F(SaveFile, NeverReplacesWhatIsNoRegularFile)
{
    ASSERT_TRUE(test::makePipe(path("pipe.tun")));
    ASSERT_TRUE(test::makeSocketFile(path("socket.tun")));
    ASSERT_TRUE(QFile::link(path("pipe.tun"), path("link-to-pipe.tun")));
    // Making a device node needs privileges the test may lack, so the null device joins the
    // targets only when it was made.
    const bool device = test::makeDeviceNode(path("null.tun"), test::DeviceNode::Null);

    QStringList targets{"pipe.tun", "socket.tun", "link-to-pipe.tun"};
    if (device)
        targets << "null.tun";
    const QStringList before = entries();
    for (const QString& name : targets) {
        SCOPED_TRACE(name.toStdString());
        // Records the node's kind first, so the test can check that the failed save left the pipe,
        // socket, link or device as it was.
        const mode_t kind = test::nodeKind(path(name));
        const auto result = saveFile(path(name), writing("x"));
        ASSERT_FALSE(result.has_value());
        // Refused at the open step with code 75 and no system error.
        EXPECT_EQ(result.error(), (WriteError{WriteErrorKind::NotAFile, 75, 0, WriteStep::Open}));
        EXPECT_EQ(test::nodeKind(path(name)), kind);
    }
    EXPECT_EQ(entries(), before) << "no temporary file is left";

    // A link to a regular file is followed, as editors follow it: the file gets the content,
    // and the link stays a link.
    QDir(folder_.path()).mkdir(QStringLiteral("real"));
    ASSERT_TRUE(saveFile(path("real/a.tun"), writing("old")));
    ASSERT_TRUE(QFile::link(path("real/a.tun"), path("link.tun")));
    ASSERT_TRUE(saveFile(path("link.tun"), writing("new")));
    // The saved path stays a symbolic link, and the real folder holds no file but a.tun, so
    // nothing else is left there.
    EXPECT_EQ(test::nodeKind(path("link.tun")), mode_t(S_IFLNK));
    EXPECT_EQ(contentOf(path("real/a.tun")), "new");
    EXPECT_EQ(QDir(path("real")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.tun"});
}

} // namespace
} // namespace tw
