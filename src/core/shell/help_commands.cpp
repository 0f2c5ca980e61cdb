#include "core/shell/help_commands.h"

#include "core/message_catalogue.h"
#include "core/volume_controls.h"

namespace tw {

void HelpCommands::startVolumeControl()
{
    // A mixer that is installed but fails to start does not hide the next one:
    // the user only needs one volume control, whichever it is.
    const std::vector<VolumeControl> controls = help_.volumeControls();
    bool installed = false;
    for (const VolumeControl& control : controls) {
        if (!help_.programExists(control.call.program))
            continue;
        installed = true;
        if (help_.startDetached(control.call.program, control.call.arguments))
            return;
    }
    // Where none is installed, the user learns what to install.
    if (installed || controls.empty())
        messages_.tell(msg::kCannotStart);
    else
        messages_.tell(msg::noVolumeControl(packagesOf(controls)));
}

} // namespace tw
