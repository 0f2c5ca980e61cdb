#pragma once
// The editor's commands by id: what the menus, the toolbar and the keys of the window run,
// and what a program driving a session asks for with Session::run.

#include <array>
#include <cstddef>

namespace tw {

enum class Command {
    New,
    Open,
    Save,
    Exit,
    Send,
    Import,
    ExportMidi,
    ExportMusicXml,
    Print,
    ExportPdf,
    Copy,
    Paste,
    Insert,
    Delete,
    Undo,
    Play,
    ToneBeep,
    Tone1,
    Tone2,
    Tone3,
    Tone4,
    Tone5,
    VolumeControl,
    About,
};
inline constexpr std::size_t kCommandCount = std::size_t(Command::About) + 1;

//! The tone commands, the beep first: a command's place is its tone's index in the tone table.
inline constexpr std::array<Command, 6> kToneCommands{Command::ToneBeep, Command::Tone1, Command::Tone2,
                                                      Command::Tone3,    Command::Tone4, Command::Tone5};

//! What the play command does now: play, or stop the melody that plays.
enum class PlayFace { Play, Stop };

} // namespace tw
