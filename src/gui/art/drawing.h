#pragma once
// Rendering the SVG drawings of the resources onto pictures at a pixel ratio, and keeping each
// rendered picture in the pixmap cache.

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace tw::art {

//! A transparent ARGB image to paint a picture of `size` pixels on at `ratio`: its painter
//! draws in those pixels, and the image holds `ratio` times as many each way.
QImage canvas(QSize size, qreal ratio);

//! Renders the drawing `name` into `place` (in the painter's pixels); its view box is
//! stretched to fill the place.
void renderDrawing(QPainter& painter, const QString& name, const QRectF& place);

//! The drawing `name` rendered alone on a picture of its own size at `ratio`.
QPixmap drawing(const QString& name, qreal ratio);

//! The view box of the drawing `name`, in its own units.
QRectF drawingViewBox(const QString& name);

//! The cached picture under `key` at `ratio`, made by `render` on the first request.
QPixmap cached(const QString& key, qreal ratio, const std::function<QPixmap()>& render);

} // namespace tw::art
