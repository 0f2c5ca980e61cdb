/*
 * Lists the desktop volume controls, each as a program call and the package that brings it, and
 * turns such a list into its packages without repeats, in first-seen order.
 */
#include "core/volume_controls.h"

namespace tw {

std::vector<VolumeControl> linuxVolumeControls()
{
    // Xfce and LXDE have no mixer of their own: they start pavucontrol.
    const QString plasmaAudio = QStringLiteral("kcm_pulseaudio");
    // GNOME's, Cinnamon's and Budgie's settings programs all take this same argument, as both
    // kcmshell versions take `plasmaAudio`.
    const QString sound = QStringLiteral("sound");
    return {
        {{QStringLiteral("pavucontrol"), {}}, QStringLiteral("pavucontrol")},
        {{QStringLiteral("pwvucontrol"), {}}, QStringLiteral("pwvucontrol")},
        {{QStringLiteral("pavucontrol-qt"), {}}, QStringLiteral("pavucontrol-qt")},
        {{QStringLiteral("gnome-control-center"), {sound}}, QStringLiteral("gnome-control-center")},
        {{QStringLiteral("kcmshell6"), {plasmaAudio}}, QStringLiteral("plasma-pa")},
        {{QStringLiteral("kcmshell5"), {plasmaAudio}}, QStringLiteral("plasma-pa")},
        {{QStringLiteral("kmix"), {}}, QStringLiteral("kmix")},
        {{QStringLiteral("mate-volume-control"), {}}, QStringLiteral("mate-media")},
        {{QStringLiteral("cinnamon-settings"), {sound}}, QStringLiteral("cinnamon")},
        {{QStringLiteral("budgie-control-center"), {sound}}, QStringLiteral("budgie-control-center")},
    };
}

QStringList packagesOf(const std::vector<VolumeControl>& controls)
{
    QStringList packages;
    // A linear search keeps each package at its first place: the kcmshell6 and kcmshell5 entries
    // give "plasma-pa" once, where kcmshell6 stands.
    for (const VolumeControl& control : controls)
        if (!packages.contains(control.package))
            packages << control.package;
    return packages;
}

} // namespace tw
