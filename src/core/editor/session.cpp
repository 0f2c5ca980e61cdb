/*
 * Builds one editing session from its ports and runs commands by id through a table that binds
 * each command to one controller call. The constructor wires the controllers to the shared
 * document, activity, entry state and command states, in the order the members are declared.
 * Compile-time checks keep the table as long as the command list and in id order, so run reaches a
 * command's binding by its number alone. Files handed in from outside are first judged by
 * handover, which refuses while the window is busy and otherwise says whether replacing the melody
 * asks first.
 */
#include "core/editor/session.h"

namespace tw {
namespace {

// A capture-less lambda converts to this plain function pointer, which lets the whole table be
// constexpr.
struct Binding {
    Command command;
    void (*run)(Session& session);
};

// Every command is one controller's method.
constexpr Binding kBindings[]{
    {Command::New, [](Session& s) { s.lifecycle.newDocument(); }},
    {Command::Open, [](Session& s) { s.files.open(); }},
    {Command::Save, [](Session& s) { s.files.save(); }},
    // A refusal simply leaves the application running.
    {Command::Exit, [](Session& s) { s.lifecycle.unload(); }},
    {Command::Send, [](Session& s) { s.sender.send(); }},
    {Command::Import, [](Session& s) { s.files.importMelody(); }},
    {Command::ExportMidi, [](Session& s) { s.files.exportMidi(s.voice.program()); }},
    {Command::ExportMusicXml, [](Session& s) { s.files.exportMusicXml(); }},
    {Command::Print, [](Session& s) { s.files.print(); }},
    {Command::ExportPdf, [](Session& s) { s.files.exportPdf(); }},
    {Command::Copy, [](Session& s) { s.edits.copyRows(); }},
    {Command::Paste, [](Session& s) { s.edits.pasteRows(); }},
    {Command::Insert, [](Session& s) { s.edits.insertRow(); }},
    {Command::Delete, [](Session& s) { s.edits.deleteRows(); }},
    {Command::Undo, [](Session& s) { s.edits.undo(); }},
    {Command::Play, [](Session& s) { s.player.toggle(); }},
    {Command::ToneBeep, [](Session& s) { s.voice.chooseTone(0); }},
    {Command::Tone1, [](Session& s) { s.voice.chooseTone(1); }},
    {Command::Tone2, [](Session& s) { s.voice.chooseTone(2); }},
    {Command::Tone3, [](Session& s) { s.voice.chooseTone(3); }},
    {Command::Tone4, [](Session& s) { s.voice.chooseTone(4); }},
    {Command::Tone5, [](Session& s) { s.voice.chooseTone(5); }},
    {Command::VolumeControl, [](Session& s) { s.help.startVolumeControl(); }},
    {Command::About, [](Session& s) { s.help.showAbout(); }},
};
// With the order check below, this lets run index the table by the command's number; a command
// added without a binding, or out of place, stops the build.
static_assert(std::size(kBindings) == kCommandCount);

constexpr bool inIdOrder()
{
    for (std::size_t i = 0; i < kCommandCount; ++i)
        if (kBindings[i].command != Command(i))
            return false;
    return true;
}
static_assert(inIdOrder(), "the bindings are looked up by id");

} // namespace

// The lambda reads voice only when it is called, since voice is initialised after commands.
Session::Session(const Ports& ports)
    : commands(ports.documentControls, [this] { return voice.MidiReady(); }),
      voice(ports.midi, commands),
      view(document),
      entry(entryState, document, activity, view, voice, commands, {ports.entryButtons, ports.messages}),
      edits(document, view, entry, commands, {ports.documentControls, ports.messages}),
      files(document, view, entry, edits, commands,
            {ports.documentControls, ports.messages, ports.dialogs, ports.choices, ports.printer}),
      player(document, activity, view, edits, voice, commands,
             {ports.entryButtons, ports.documentControls, ports.messages, ports.clock}),
      sender(document, activity, view, entry,
             {ports.window, ports.messages, ports.transfer, ports.recorder, ports.route}),
      lifecycle(document, activity, entry, edits, voice,
                {ports.documentControls, ports.window, ports.messages}),
      help(ports.help, ports.messages),
      animations(ports.animation)
{
}

void Session::run(Command command) { kBindings[std::size_t(command)].run(*this); }

FileHandover Session::handover() const
{
    if (!activity.idle())
        return FileHandover::Busy;
    // Unsaved with EndRow 3 gives AsksFirst; unsaved with EndRow 1, a title or tempo alone, gives
    // Opens.
    return files.asksBeforeReplacing() ? FileHandover::AsksFirst : FileHandover::Opens;
}

FileHandover Session::openPath(const QString& path)
{
    const FileHandover answer = handover();
    // For AsksFirst, openOrImport asks the question itself, so the returned answer says the file
    // was taken, not that the user agreed.
    if (taken(answer))
        files.openOrImport(path);
    return answer;
}

void Session::midiOutputReturned()
{
    // An output that is already ready needs no reopening, and the command states stay as they are.
    if (voice.MidiReady())
        return;
    voice.outputReturned();
    // Play's availability depends on the MIDI output, so the command states are told once it
    // returns.
    commands.playableChanged();
}

} // namespace tw
