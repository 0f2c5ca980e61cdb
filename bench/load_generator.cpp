#include "load_generator.h"

#include <QThread>

namespace tw::bench {

LoadGenerator::LoadGenerator()
{
    // A bound of its own, should the benchmark end without stopping it.
    process_.start(QStringLiteral("stress-ng"),
                   {QStringLiteral("--cpu"), QString::number(QThread::idealThreadCount()),
                    QStringLiteral("--timeout"), QStringLiteral("300s"), QStringLiteral("--quiet")});
    if (!process_.waitForStarted())
        whyNot_ = QStringLiteral("stress-ng cannot be started (%1)").arg(process_.errorString());
}

LoadGenerator::~LoadGenerator()
{
    if (!running())
        return;
    // stress-ng ends its workers with itself.
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished();
    }
}

} // namespace tw::bench
