#pragma once
// The printed score's port: the PDF written through the engraving, and the print preview, from
// which the user prints on a printer of the desktop's.

#include "core/ports.h"

class QWidget;

namespace tw::gui {

class ScorePrinter final : public ScorePrintPort {
public:
    explicit ScorePrinter(QWidget* window) : window_(window) {}
    std::expected<void, WriteError> writePdf(const QString& path, const ScoreSheet& sheet) override;
    void preview(const ScoreSheet& sheet) override;

private:
    QWidget* window_;
};

} // namespace tw::gui
