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

    //! Starts a new synthesizer and audio driver and puts them in the place of the
    //! running ones, if any; from any thread. Only between an open, failed or not, and
    //! a close: a closed output stays closed.
    std::expected<void, OutputFailure> reopen();
    //! Whether the audio driver rendered sound within the last `within`: a sound server
    //! that stopped or went away stops taking it. False while closed.
    bool renders(std::chrono::milliseconds within) const;

    //! Why the last open failed; empty after a successful one.
    const QString& lastError() const { return lastError_; }
    //! The soundfont in use; empty while closed.
    QString soundfont() const;
    //! How often the sound server seemed to run dry since the output opened:
    //! each time, the sound after it is heard later by as long as it went without.
    int dropouts() const;
    //! Whether the audio thread runs at a real-time priority. FluidSynth asks for one as the
    //! thread starts: of the system where the user may have it, else of the desktop's
    //! RealtimeKit over D-Bus, which grants it to sound programs of the session's user.
    bool realtime() const;
    //! How long the last open took to load the soundfont.
    std::chrono::microseconds soundfontLoadTime() const { return soundfontLoadTime_; }

    //! The running synthesizer and its audio driver.
    struct Live;

private:
    struct Started;
    Started start();
    //! Ends a synthesizer that is no longer in use, waiting for its sound server no longer than the bound.
    void retire(std::unique_ptr<Live> live) const;

    Options options_;
    //! Guards what follows: messages come from the user's thread, a reopen from another.
    mutable std::mutex mutex_;
    std::unique_ptr<Live> live_;
    bool wanted_ = false; //!< opened and not closed since
    //! The latest program change of each channel, for a synthesizer that takes over.
    std::array<std::optional<std::uint32_t>, 16> programs_{};
    QString lastError_;
    std::chrono::microseconds soundfontLoadTime_{0};
};

} // namespace tw
