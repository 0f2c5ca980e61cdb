#pragma once
// The sound libraries' own lines: FluidSynth's log, the ALSA library's errors, JACK's messages
// and what RtMidi writes to standard error. Each adapter routes its library's lines into the
// Qt log under "tunewright.sound.<library>". They are shown only when the user asks for them
// (--verbose): a desktop without an ALSA sequencer or a JACK server is common, and what matters
// of a failure the programs tell in their own words.

namespace tw::librarylog {

//! Lets the libraries' lines through to the Qt log's output, or keeps them out. Each program
//! calls it once, at its start.
void show(bool shown);

} // namespace tw::librarylog
