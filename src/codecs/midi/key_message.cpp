#include "codecs/midi/key_message.h"

#include "codecs/score/tables.h"

namespace tw {

namespace {

constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kNoteOn = 0x90;
constexpr int kFirstKeyNote = 60;

constexpr bool isData(std::uint8_t byte) { return byte < 0x80; }

} // namespace

KeyMessage decodeKeyMessage(std::span<const std::uint8_t> bytes)
{
    using enum KeyMessage::Kind;
    // A note message is exactly three bytes; anything longer is no note, whatever its status
    // claims, and running status never reaches here (the input hands whole messages).
    if (bytes.size() != 3 || !isData(bytes[1]) || !isData(bytes[2]))
        return {};
    const std::uint8_t status = bytes[0] & 0xF0;
    if (status != kNoteOn && status != kNoteOff)
        return {};
    const int note = bytes[1];
    const int key = note - kFirstKeyNote;
    const bool onKeyboard = key >= kFirstKey && key <= kLastKey;
    const bool press = status == kNoteOn && bytes[2] > 0;
    if (!onKeyboard)
        return press ? KeyMessage{OutOfRange, note} : KeyMessage{};
    return {press ? Press : Release, key};
}

} // namespace tw
