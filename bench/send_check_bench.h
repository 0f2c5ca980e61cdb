#pragma once
// A send that listens to itself: 127 rows played into a private PulseAudio null
// sink while its monitor is recorded, with both cores kept busy, and what the
// verdict costs after the signal has ended.

namespace tw::bench {

//! Needs the private sound server running (PULSE_SERVER set).
void benchSendCheck();

} // namespace tw::bench
