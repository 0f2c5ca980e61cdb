/*
 * Tests that a SingleInstance lock file in a fresh temporary folder refuses a second acquire while
 * the first holder lives, frees the lock once the holder is destroyed, and accepts a lock left by
 * a process that has ended.
 */
#include "gui/single_instance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace tw::gui {
namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir, so the temporary folder exists when the path is built.
    QString path = dir.filePath(QStringLiteral("tunewright.lock"));
};

TEST_F(SingleInstanceTest, ASecondInstanceIsRefusedUntilTheFirstEnds)
{
    auto first = std::make_unique<SingleInstance>(path);
    ASSERT_TRUE(first->acquire());
    EXPECT_FALSE(SingleInstance(path).acquire());
    first.reset();
    EXPECT_TRUE(SingleInstance(path).acquire());
}

TEST_F(SingleInstanceTest, ALockLeftByACrashedInstanceDoesNotBlock)
{
    // A process that has ended owns the lock, as after a crash.
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId(); // known only while it runs
    ASSERT_TRUE(ended.waitForFinished());
    QFile lock(path);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // The lock names the ended process, the program and this machine, one per line, as a live
    // holder's would.
    lock.write(QByteArray::number(pid) + "\ntunewright\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    EXPECT_TRUE(SingleInstance(path).acquire());
}

} // namespace
} // namespace tw::gui
