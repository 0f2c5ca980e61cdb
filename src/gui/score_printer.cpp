#include "gui/score_printer.h"

#include "codecs/files/save_file.h"
#include "engraving/paint/score_painter.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace tw::gui {

std::expected<void, WriteError> ScorePrinter::writePdf(const QString& path, const ScoreSheet& sheet)
{
    const engraving::ScoreLayout score = engraving::layoutScore(sheet.title, sheet.tempo, sheet.rows);
    return saveFile(path, [&](QIODevice& device) { return engraving::writeScorePdf(device, score); });
}

void ScorePrinter::preview(const ScoreSheet& sheet)
{
    const engraving::ScoreLayout score = engraving::layoutScore(sheet.title, sheet.tempo, sheet.rows);
    // The score is laid out on A4; the printer starts on it, and a sheet of another size chosen
    // in the dialog takes the score at its width.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.setDocName(sheet.title);
    QPrintPreviewDialog dialog(&printer, window_);
    dialog.setWindowTitle(QCoreApplication::translate("ScorePrinter", "印刷プレビュー"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&score](QPrinter* onto) { engraving::paintScore(*onto, score); });
    dialog.exec();
}

} // namespace tw::gui
