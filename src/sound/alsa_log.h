#pragma once
// When the sound server cannot be reached, FluidSynth tries ALSA next, and the
// ALSA library writes its complaints ("ALSA lib pcm.c:...") straight to
// standard error, ahead of the program's own message. Routed here, they go to
// the Qt log's category "tunewright.sound.alsa" at info level, which is off
// unless asked for (--verbose).

namespace tw::alsalog {

//! Routes the ALSA library's error output into the Qt log; once per process is enough.
void route();

} // namespace tw::alsalog
