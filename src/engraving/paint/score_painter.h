#pragma once
// The laid-out score drawn with QPainter: on a printer, on a PDF writer, on any page-sized
// device. The symbols are the drawings the length and rest buttons show (note heads, flags,
// rests), with the clef, the sharp, the natural and the time signature's figure beside them;
// lines, stems, beams and ties are drawn by the painter.

#include "codecs/files/write_error.h"
#include "engraving/score_layout.h"

#include <QRectF>
#include <expected>

class QIODevice;
class QPagedPaintDevice;
class QPainter;

namespace tw::engraving {

//! Draws page `index` (from 0) of the score into `page`, a rectangle of A4's proportions in
//! the painter's coordinates.
void paintPage(QPainter& painter, const ScoreLayout& score, std::size_t index, const QRectF& page);

//! Draws every page onto the device (a printer or a PDF writer), each on a sheet of its own;
//! the score is laid out on A4, and other paper takes it at its width. False when the device
//! cannot be painted on.
bool paintScore(QPagedPaintDevice& device, const ScoreLayout& score);

//! The score as a PDF document of A4 pages, written into the device; a write that fails is
//! told as the melody files tell theirs.
std::expected<void, WriteError> writeScorePdf(QIODevice& device, const ScoreLayout& score);

} // namespace tw::engraving
