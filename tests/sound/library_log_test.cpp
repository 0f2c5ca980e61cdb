// The sound libraries' own lines (FluidSynth's, the ALSA library's, JACK's, RtMidi's) never
// reach standard error by themselves: they go to the Qt log, which shows them only when the
// user asks for them.

#include "sound/fluidsynth_midi_out.h"
#include "sound/library_log.h"
#include "sound/rtmidi_input.h"
#include "support/frozen_server.h"
#include "support/printers.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace tw {
namespace {

//! While alive, what the process writes to standard error goes to a file instead.
class CaughtStandardError {
public:
    explicit CaughtStandardError(const QString& path) : path_(path)
    {
        std::fflush(stderr);
        std::cerr.flush();
        saved_ = ::dup(STDERR_FILENO);
        std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
        ::dup2(::fileno(file), STDERR_FILENO);
        std::fclose(file);
    }
    ~CaughtStandardError() { restore(); }
    CaughtStandardError(const CaughtStandardError&) = delete;
    CaughtStandardError& operator=(const CaughtStandardError&) = delete;

    //! Everything written meanwhile; standard error is its own again.
    QByteArray text()
    {
        restore();
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        std::cerr.flush();
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

    QString path_;
    int saved_ = -1;
};

QStringList logged;

void keep(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    logged << QString::fromLatin1(context.category) + QStringLiteral(": ") + message;
}

//! The lines of the sound libraries that the log let through.
QStringList libraryLines()
{
    return logged.filter(QRegularExpression(QStringLiteral("^tunewright\\.sound\\.")));
}

//! What the editor's start does with the libraries: the synthesizer on the sound server and
//! the MIDI input's look at the ALSA sequencer and the JACK server.
void startTheLibraries()
{
    FluidSynthMidiOut output;
    (void)output.open();
    RtMidiInput input;
    (void)input.inputs();
}

TEST(LibraryLog, TheLibrariesSpeakOnlyThroughTheLogAndOnlyWhenAsked)
{
    QTemporaryDir dir;
    // No sound server: FluidSynth says why in its log, and tries ALSA, which says more.
    test::ScopedPulseServer server("unix:" + QFile::encodeName(dir.filePath(QStringLiteral("none.sock"))));
    const QtMessageHandler previous = qInstallMessageHandler(keep);

    librarylog::show(true);
    CaughtStandardError shown(dir.filePath(QStringLiteral("shown.txt")));
    startTheLibraries();
    EXPECT_EQ(QString::fromUtf8(shown.text()), QString());
    const QStringList asked = libraryLines();
    EXPECT_FALSE(asked.filter(QStringLiteral("tunewright.sound.fluidsynth: ")).isEmpty())
        << asked.join(u'\n').toStdString();
    // Without a sequencer, RtMidi and the ALSA library say so as the MIDI input starts.
    if (!QFile::exists(QStringLiteral("/dev/snd/seq"))) {
        EXPECT_FALSE(asked.filter(QStringLiteral("tunewright.sound.rtmidi: ")).isEmpty())
            << asked.join(u'\n').toStdString();
    }

    logged.clear();
    librarylog::show(false);
    CaughtStandardError quiet(dir.filePath(QStringLiteral("quiet.txt")));
    startTheLibraries();
    EXPECT_EQ(QString::fromUtf8(quiet.text()), QString());
    EXPECT_EQ(libraryLines(), QStringList());

    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
}

} // namespace
} // namespace tw
