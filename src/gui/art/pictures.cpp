// The pictures that are drawings alone: the backdrop, the scene's moving pictures, the splash
// and the icon.

#include "gui/art/artwork.h"
#include "gui/art/drawing.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace tw::art {

namespace {

constexpr QSize kSplashSize{420, 260};
constexpr int kVersionStrip = 34;

QPixmap renderIcon(int pixels)
{
    // An icon size is a count of device pixels: the icon picks the size it needs.
    QImage image = canvas(QSize(pixels, pixels), 1.0);
    QPainter painter(&image);
    QSvgRenderer(iconSvgPath()).render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap background(qreal ratio) { return drawing(QStringLiteral("background"), ratio); }

QPixmap smoke(qreal ratio) { return drawing(QStringLiteral("smoke"), ratio); }

QPixmap animeFrame(int frame, qreal ratio)
{
    return drawing(QStringLiteral("music-box-%1").arg(std::clamp(frame, 0, 2)), ratio);
}

QPixmap fallPicture(qreal ratio) { return drawing(QStringLiteral("apple"), ratio); }

QPixmap splash(qreal ratio) { return drawing(QStringLiteral("splash"), ratio); }

QRect splashSubtitleArea() { return {144, 90, 250, 20}; }

QRect splashVersionArea()
{
    return {0, kSplashSize.height() - kVersionStrip, kSplashSize.width(), kVersionStrip};
}

QString iconSvgPath() { return drawingPath(QStringLiteral("tunewright")); }

QIcon appIcon()
{
    QIcon icon;
    for (const int pixels : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(renderIcon(pixels));
    return icon;
}

} // namespace tw::art
