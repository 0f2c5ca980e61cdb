#include "core/editor/session.h"

namespace tw {

Session::Session(const Ports& ports)
    : voice(ports.midi, ports.menus),
      commands({ports.toolbar, ports.menus, ports.documentControls}, [this] { return voice.MidiReady(); }),
      toolbar(ports.toolbar),
      view(document, ports.list),
      entry(entryState, document, activity, view, commands, {ports.list, ports.entryButtons, ports.messages}),
      edits(document, view, entry, commands, {ports.list, ports.documentControls, ports.messages}),
      files(document, view, entry, edits, commands,
            {ports.list, ports.documentControls, ports.messages, ports.dialogs, ports.choices, ports.printer}),
      player(document, activity, view, edits, voice, commands, toolbar,
             {ports.toolbar, ports.menus, ports.entryButtons, ports.documentControls, ports.messages, ports.clock}),
      sender(document, activity, view, entry, {ports.window, ports.messages, ports.transfer, ports.recorder, ports.route}),
      lifecycle(document, activity, entry, edits, voice, {ports.documentControls, ports.window, ports.messages}),
      help(ports.help, ports.messages),
      animations(ports.animation)
{
}

} // namespace tw
