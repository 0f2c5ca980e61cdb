#pragma once
// Which program shows the system's volume control. The output volume decides
// whether the chip hears the transfer signal, so the Help menu offers the
// desktop's own mixer rather than a control of ours.

#include <QString>
#include <QStringList>
#include <vector>

namespace tw {

//! A program to start by name, with its arguments.
struct ProgramCall {
    QString program;
    QStringList arguments;
    friend bool operator==(const ProgramCall&, const ProgramCall&) = default;
};

//! A volume control, and the package that brings it, for a system that has none.
struct VolumeControl {
    ProgramCall call;
    QString package;
    friend bool operator==(const VolumeControl&, const VolumeControl&) = default;
};

//! The volume controls of the Linux desktops, in the order they are tried:
//! the PulseAudio and PipeWire mixers work under any desktop, so they come
//! before the sound settings of GNOME, KDE Plasma, MATE, Cinnamon and Budgie.
std::vector<VolumeControl> linuxVolumeControls();

//! The packages of `controls`, each once, in their order.
QStringList packagesOf(const std::vector<VolumeControl>& controls);

} // namespace tw
