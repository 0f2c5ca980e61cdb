#pragma once
// The choice port as a modal dialog: the prompt, the entries as a table with the first one
// chosen, OK and Cancel. A double click or Enter takes the entry.

#include "core/ports.h"

class QWidget;

namespace tw::gui {

class ChoiceDialog final : public ChoicePort {
public:
    explicit ChoiceDialog(QWidget* window) : window_(window) {}
    std::optional<int> choose(const ChoiceList& list) override;

private:
    QWidget* window_;
};

} // namespace tw::gui
