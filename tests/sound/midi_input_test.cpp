// The MIDI input's parts that need no MIDI system: which ports are devices, and the
// bounded handover between RtMidi's thread and the user-interface thread.

#include "sound/key_message_queue.h"
#include "sound/rtmidi_input.h"

#include <gtest/gtest.h>

#include <thread>

namespace tw {
namespace {

TEST(DeviceInputs, AreTheSoundCardsOfAlsaAndTheSystemPortsOfJack)
{
    struct Case {
        const char* api;
        const char* name;
        bool device;
    };
    const Case cases[]{
        {"ALSA", "nanoKEY2:nanoKEY2 MIDI 1 24:0", true},
        {"ALSA", "USB Keystation 49:USB Keystation 49 MIDI 1 16:0", true},
        {"ALSA", "Virtual Raw MIDI 1-0:VirMIDI 1-0 127:0", true},
        {"ALSA", "Midi Through:Midi Through Port-0 14:0", false},
        {"ALSA", "VMPK Output:out 128:0", false},
        {"ALSA", "nanoKEY2", false},
        {"JACK", "system:midi_capture_1", true},
        {"JACK", "a2j:nanoKEY2 [24] (capture): nanoKEY2 MIDI 1", false},
        {"JACK", "vmpk:midi_out", false},
        {"CoreMIDI", "system:midi_capture_1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isDeviceInput(QLatin1String(c.api), QLatin1String(c.name)), c.device)
            << c.api << " " << c.name;
}

KeyMessage press(int key) { return {KeyMessage::Kind::Press, key}; }

TEST(KeyMessageQueue, WakesTheTakerOnceAndHandsOverInOrder)
{
    KeyMessageQueue queue;
    EXPECT_TRUE(queue.push(press(5)));
    EXPECT_FALSE(queue.push(press(6))); // already due to be taken
    EXPECT_EQ(queue.pop(), press(5));
    EXPECT_EQ(queue.pop(), press(6));
    EXPECT_EQ(queue.pop(), std::nullopt);
    EXPECT_TRUE(queue.push(press(7))); // taken to the end: the next one wakes again
    EXPECT_FALSE(queue.takeLost());
}

TEST(KeyMessageQueue, AFloodFromAnotherThreadKeepsToItsSizeAndTellsOfTheLoss)
{
    KeyMessageQueue queue;
    std::thread flood([&] {
        for (int i = 0; i < 100000; ++i)
            queue.push(press(5 + i % 25));
    });
    flood.join();
    std::size_t taken = 0;
    while (queue.pop())
        ++taken;
    EXPECT_EQ(taken, KeyMessageQueue::kCapacity);
    EXPECT_TRUE(queue.takeLost());
    EXPECT_FALSE(queue.takeLost());
}

} // namespace
} // namespace tw
