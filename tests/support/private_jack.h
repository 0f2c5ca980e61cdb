#pragma once
// A private JACK server with the dummy driver, for tests that play a MIDI
// keyboard into the editor. Each one has a name of its own, so parallel test
// runs never meet; while it lives, JACK_DEFAULT_SERVER points this process and
// the programs it starts at it, and the previous value comes back with its end.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <optional>

namespace tw::test {

class PrivateJackServer {
public:
    PrivateJackServer();
    ~PrivateJackServer();
    PrivateJackServer(const PrivateJackServer&) = delete;
    PrivateJackServer& operator=(const PrivateJackServer&) = delete;

    //! Empty when the server runs; otherwise why it could not start.
    const QString& whyNotRunning() const { return whyNot_; }
    const QString& name() const { return name_; }

private:
    QString name_;
    QProcess jackd_;
    QString whyNot_;
    std::optional<QByteArray> previousServer_;
};

} // namespace tw::test

//! Skips the test where no JACK server can start, and fails it under CI, where one must.
#define TW_REQUIRE_JACK(server)                                                                              \
    do {                                                                                                     \
        if (!(server).whyNotRunning().isEmpty()) {                                                           \
            if (qEnvironmentVariableIsSet("CI"))                                                             \
                FAIL() << "no private JACK server: " << (server).whyNotRunning().toStdString();              \
            GTEST_SKIP() << "no private JACK server: " << (server).whyNotRunning().toStdString();            \
        }                                                                                                    \
    } while (false)
