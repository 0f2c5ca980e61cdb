#pragma once
// The MIDI output on Linux: an embedded General MIDI synthesizer (FluidSynth)
// playing through the sound server.
//
// Every message is stamped with the monotonic clock when it is sent and
// played by the synthesizer's schedule at that time plus one constant delay,
// so the rhythm that reaches the ear is the rhythm of the messages, not that of
// the audio periods (notes sent straight to the synthesizer would land on
// period boundaries, up to a period late).
//
// Two streams play side by side, each a synthesizer of its own: the keys' holds
// little sound ahead of the ear, so a key pressed by hand sounds at once; the
// melody's holds a great deal, so that a melody, whose messages come at times
// known ahead, rides out a machine too busy to wake the audio thread in time.
// The stream a note-on goes to is the melody's while a melody plays.
//
// The output can be opened anew while it is in use, from another thread, when
// its sound server went away and another took its place: the new synthesizer
// takes over at once, with the programs the old one had been given.

#include "core/ports.h"

#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace tw {

class FluidSynthMidiOut final : public MidiOutPort {
public:
    struct Options {
        QStringList soundfonts;
        //! FluidSynth audio drivers tried in order.
        QStringList drivers{QStringLiteral("pulseaudio"), QStringLiteral("alsa")};
        //! How long starting and stopping the audio driver may wait for the sound server.
        std::chrono::milliseconds serverLimit{2000};
    };
    static Options defaultOptions();

    FluidSynthMidiOut();
    explicit FluidSynthMidiOut(Options options);
    ~FluidSynthMidiOut() override;

    //! Loads the soundfont and starts the audio driver; fails when either fails or
    //! the sound server does not answer within `serverLimit` (`lastError` tells more).
    std::expected<void, OutputFailure> open() override;
    void shortMessage(std::uint32_t message) override;
    void close() override;
    void setMelodyPlaying(bool playing) override;

    //! Starts a new synthesizer and audio driver and puts them in the place of the
    //! running ones, if any; from any thread. Only between an open, failed or not, and
    //! a close: a closed output stays closed.
    std::expected<void, OutputFailure> reopen();
    //! Whether the keys' audio driver rendered sound within the last `within`: a sound server
    //! that stopped or went away stops taking it. False while closed.
    bool renders(std::chrono::milliseconds within) const;

    //! Why the last open failed; empty after a successful one.
    const QString& lastError() const { return lastError_; }
    //! The soundfont in use; empty while closed.
    QString soundfont() const;
    //! How often the sound server seemed to run dry for either stream since the output
    //! opened: each time, the sound after it is heard later by as long as it went without.
    int dropouts() const;
    //! Whether both audio threads run at a real-time priority. FluidSynth asks for one as
    //! each thread starts: of the system where the user may have it, else of the desktop's
    //! RealtimeKit over D-Bus, which grants it to sound programs of the session's user.
    bool realtime() const;
    //! How long the last open took to load the soundfonts, those of both streams.
    std::chrono::microseconds soundfontLoadTime() const { return soundfontLoadTime_; }

    //! A running synthesizer and its audio driver.
    struct Live;
    enum Stream : std::size_t { Keys, Melody, StreamCount };
    using Streams = std::array<std::unique_ptr<Live>, StreamCount>;

private:
    struct Started;
    Started start();
    //! Ends synthesizers no longer in use, waiting for their sound server no longer than the bound.
    void retire(Streams streams) const;

    Options options_;
    //! Guards what follows: messages come from the user's thread, a reopen from another.
    mutable std::mutex mutex_;
    Streams streams_;            //!< both running, or neither
    bool wanted_ = false;        //!< opened and not closed since
    bool melodyPlaying_ = false; //!< note-ons go to the melody's stream
    //! The latest program change of each channel, for a synthesizer that takes over.
    std::array<std::optional<std::uint32_t>, 16> programs_{};
    QString lastError_;
    std::chrono::microseconds soundfontLoadTime_{0};
};

} // namespace tw
