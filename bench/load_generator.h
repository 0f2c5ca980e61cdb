#pragma once
// Both cores busy, as a build on the user's machine keeps them: stress-ng started by the
// benchmark and stopped by it, by the process it started, never by name.

#include <QProcess>
#include <QString>

namespace tw::bench {

class LoadGenerator {
public:
    //! Starts one busy worker for each core; `whyNot` tells why there is none when it cannot.
    LoadGenerator();
    ~LoadGenerator();
    LoadGenerator(const LoadGenerator&) = delete;
    LoadGenerator& operator=(const LoadGenerator&) = delete;

    bool running() const { return process_.state() == QProcess::Running; }
    const QString& whyNot() const { return whyNot_; }

private:
    QProcess process_;
    QString whyNot_;
};

} // namespace tw::bench
