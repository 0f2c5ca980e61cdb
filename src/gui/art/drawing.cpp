/*
 * Turns named SVG drawings into pictures at a device pixel ratio and keeps each result in Qt's
 * pixmap cache. `cached` puts the ratio into the key, so the same picture at two ratios is stored
 * twice.
 */
#include "gui/art/drawing.h"

#include "gui/art/artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <cmath>

namespace tw::art {

// Falls back to 1.0 when no QGuiApplication exists yet.
qreal screenRatio() { return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0; }

QString drawingPath(const QString& name)
{
    // The note and rest symbols are the printed score's, in its resources under their own path.
    if (name.startsWith(u':'))
        return name;
    return QStringLiteral(":/art/pictures/%1.svg").arg(name);
}

QImage canvas(QSize size, qreal ratio)
{
    // Rounds up so no pixel is lost: 22 pixels at ratio 1.25 is 27.5, giving 28.
    QImage image(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

void renderDrawing(QPainter& painter, const QString& name, const QRectF& place)
{
    QSvgRenderer renderer(drawingPath(name));
    // Only checked in debug builds.
    Q_ASSERT(renderer.isValid());
    renderer.render(&painter, place);
}

QRectF drawingViewBox(const QString& name) { return QSvgRenderer(drawingPath(name)).viewBoxF(); }

QPixmap drawing(const QString& name, qreal ratio)
{
    return cached(name, ratio, [&] {
        const QRectF box = drawingViewBox(name);
        // The view box size is rounded to whole pixels for the canvas.
        QImage image = canvas(box.size().toSize(), ratio);
        QPainter painter(&image);
        renderDrawing(painter, name, QRectF(QPointF(), box.size()));
        painter.end();
        return QPixmap::fromImage(image);
    });
}

QPixmap cached(const QString& key, qreal ratio, const std::function<QPixmap()>& render)
{
    // For example "tw-art/background@2".
    const QString keyAtRatio = QStringLiteral("tw-art/%1@%2").arg(key).arg(ratio);
    QPixmap picture;
    if (QPixmapCache::find(keyAtRatio, &picture))
        return picture;
    // Runs only on a cache miss.
    picture = render();
    QPixmapCache::insert(keyAtRatio, picture);
    return picture;
}

} // namespace tw::art
