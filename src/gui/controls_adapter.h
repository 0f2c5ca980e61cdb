#pragma once
// The ports of the main window's controls, over its widgets: the entry buttons,
// the document's controls and the window itself.
// Pictures come from the artwork, which serves as every control's picture store.

#include "core/ports.h"
#include "gui/window_widgets.h"

#include <functional>

namespace tw::gui {

class ControlsAdapter final : public EntryButtonsPort, public DocumentControlsPort, public WindowPort {
public:
    //! `endApplication` closes every window without asking again.
    ControlsAdapter(const WindowWidgets& widgets, std::function<void()> endApplication);

    void showKeyPicture(int key, bool pressed) override;
    void showLengthPicture(int index, bool pressed) override;
    void showRestPicture(int index, bool pressed) override;
    void setKeyEnabled(int key, bool enabled) override;
    void setLengthEnabled(int index, bool enabled) override;
    void setRestEnabled(int index, bool enabled) override;

    void setTitleText(const QString& text) override;
    void setTitleEnabled(bool enabled) override;
    void noteAtTitle(const QString& text) override;

    void setTempoIndex(int index) override;
    void setTempoEnabled(bool enabled) override;

    void setPlayStart(PlayStart start) override;

    void repaint() override;
    void endApplication() override;

private:
    const WindowWidgets& w_;
    std::function<void()> endApplication_;
};

} // namespace tw::gui
