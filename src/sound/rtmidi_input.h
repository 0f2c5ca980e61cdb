#pragma once
// The MIDI input on Linux, through RtMidi: the inputs of every MIDI system
// RtMidi was built with and that runs now (ALSA's sequencer, a JACK server),
// and a virtual input named "Tunewright" on each for other programs to play in.
//
// RtMidi hands each message over on a thread of its own. It is decoded there,
// queued in a bounded queue and taken on the user-interface thread, where the
// listener gets it, so every handler runs where the window's do. While an
// input is open it is looked for again twice a second: one that has gone
// (unplugged, its program ended) is closed and the listener told.

#include "core/midi_input.h"
#include "sound/key_message_queue.h"

#include <QObject>
#include <QTimer>
#include <map>
#include <memory>

namespace tw {

class RtMidiInput final : public MidiInPort {
public:
    //! The name of our client, and of the virtual input other programs see.
    static inline const QString kClientName = QStringLiteral("Tunewright");

    RtMidiInput();
    ~RtMidiInput() override;

    std::vector<MidiInput> inputs() override;
    std::expected<void, QString> open(const MidiInput& input) override;
    void close() override;
    void setListener(MidiInListener* listener) override { listener_ = listener; }

    //! One RtMidi input with the errors it reported.
    struct Handle;

private:
    //! The input of each MIDI system that lists its ports, made once the system answers.
    Handle* lister(const QString& api);
    void received(const KeyMessage& message);
    void drain();
    void watch();

    MidiInListener* listener_ = nullptr;
    KeyMessageQueue queue_;
    //! Queued calls to the user-interface thread go to this object, so none runs after we end.
    QObject context_;
    QTimer watch_;
    std::map<QString, std::unique_ptr<Handle>> listers_;
    std::optional<MidiInput> open_;
    //! Last, so its thread has stopped before the queue and the context go.
    std::unique_ptr<Handle> input_;
};

} // namespace tw

namespace tw {

//! Whether a port of this MIDI system is a device's rather than a program's, by its name:
//! ALSA numbers the clients of sound cards from 16 to 127 ("nanoKEY2:nanoKEY2 MIDI 1 24:0";
//! its own Midi Through is 14, programs start at 128), JACK calls the devices' ports
//! "system:midi_capture_1" and so on.
bool isDeviceInput(const QString& api, const QString& name);

} // namespace tw
