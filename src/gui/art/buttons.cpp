// The toolbar, length and rest buttons: a drawing laid on a brass-rimmed tile. Every button
// shares one treatment of its looks: pressed, the tile sinks (its own drawing) and what lies on
// it moves down and to the right with it; disabled, the normal button fades to stone.

#include "gui/art/artwork.h"
#include "gui/art/drawing.h"
#include "gui/art/fonts.h"
#include "gui/art/layout.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>

namespace tw::art {

namespace {

const QColor kInk{0x3a, 0x27, 0x18};
const QColor kPressedInk = kInk.darker(130);
//! How far what lies on a tile moves with it when it is pressed in.
constexpr QPointF kPressedShift{0.75, 1.0};

// The drawings of the images' own pictures, by ToolImage, and of imgPlay's stop pictures.
constexpr std::array<const char*, kToolImageCount> kToolDrawings{
    "new", "open", "save", "sent", "play", "copy", "paste", "insert", "delete", "undo", "exit"};
constexpr const char* kStopDrawing = "stop";

QLatin1String toolDrawing(PictureStore store)
{
    return QLatin1String(store == kStopPictures ? kStopDrawing : kToolDrawings[std::size_t(store.image)]);
}

// Where the drawing and the caption lie on a 48 x 48 toolbar tile.
constexpr QRectF kDrawingPlace{11, 5, 26, 20.8};
constexpr QRectF kCaptionBox{6.5, 27, 34.5, 13};
// Eleven pixels is the smallest size at which the kanji stay legible. A caption too wide for its
// place is squeezed sideways rather than shrunk; the font has no narrow cut of its own, so the
// squeeze is the painter's.
constexpr int kCaptionPixels = 11;

// Symbols on the length and rest tiles share one size where they can: tall notes set the staff
// space, and the small ones (whole note, rests) grow up to a limit so they read as well.
constexpr QSizeF kSymbolBox{26, 27};
constexpr qreal kLargestStaffSpace = 9.0;
//! The glyph drawings use ten units a staff space.
constexpr qreal kGlyphUnitsPerSpace = 10;

constexpr std::array<const char*, 8> kNoteGlyphs{
    "note-16th",           "note-8th",  "note-dotted-8th",  "note-quarter",
    "note-dotted-quarter", "note-half", "note-dotted-half", "note-whole"};
constexpr std::array<const char*, 5> kRestGlyphs{"rest-16th", "rest-8th", "rest-quarter", "rest-half",
                                                 "rest-whole"};

//! A tile of `size` at `ratio`, raised or pressed in, with `paintOn` laying its content on it.
QImage tile(QSize size, bool pressed, qreal ratio, const std::function<void(QPainter&)>& paintOn)
{
    QImage image = canvas(size, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderDrawing(painter, QLatin1String(pressed ? "tile-pressed" : "tile"), QRectF(QPointF(), size));
    if (pressed)
        painter.translate(kPressedShift);
    paintOn(painter);
    painter.end();
    return image;
}

//! The greyed look of a disabled button: desaturated, lightened and faded.
QImage greyedOut(const QImage& image)
{
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb pixel = line[x];
            // Pull the grey towards a light stone colour so the picture reads as faded, and thin
            // it out so the shelf behind shows through.
            const int level = (qGray(pixel) * 45 + 196 * 55) / 100;
            line[x] = qRgba(std::min(255, level + 3), level, std::max(0, level - 6),
                            qAlpha(pixel) * 62 / 100);
        }
    }
    return grey.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void drawCaption(QPainter& painter, const QString& caption, const QColor& ink)
{
    QFont font = captionFont(kCaptionPixels);
    font.setHintingPreference(QFont::PreferFullHinting);
    const QFontMetricsF metrics(font);
    const qreal natural = std::max(metrics.horizontalAdvance(caption),
                                   metrics.tightBoundingRect(caption).width());
    const qreal squeeze = std::min<qreal>(1, kCaptionBox.width() / natural);
    painter.save();
    painter.setFont(font);
    painter.setPen(ink);
    painter.translate(kCaptionBox.center().x(), kCaptionBox.top());
    painter.scale(squeeze, 1);
    painter.drawText(QRectF(-natural / 2, 0, natural, kCaptionBox.height()), Qt::AlignCenter, caption);
    painter.restore();
}

QImage toolTile(PictureStore store, bool pressed, const QString& caption, qreal ratio)
{
    return tile(layout::kToolImage, pressed, ratio, [&](QPainter& painter) {
        renderDrawing(painter, QStringLiteral("tools/%1").arg(toolDrawing(store)), kDrawingPlace);
        drawCaption(painter, caption, pressed ? kPressedInk : kInk);
    });
}

QPixmap symbolTile(const char* glyph, bool pressed, qreal ratio)
{
    const QString name = QStringLiteral(":/engraving/glyphs/%1.svg").arg(QLatin1String(glyph));
    return cached(QStringLiteral("%1/%2").arg(name).arg(pressed), ratio, [&] {
        const QSizeF box = drawingViewBox(name).size() / kGlyphUnitsPerSpace;
        const qreal space = std::min(
            {kLargestStaffSpace, kSymbolBox.width() / box.width(), kSymbolBox.height() / box.height()});
        const QSize size = layout::kEntryButton;
        const QRectF place(QPointF(size.width() - box.width() * space, size.height() - box.height() * space)
                               / 2,
                           box * space);
        return QPixmap::fromImage(
            tile(size, pressed, ratio, [&](QPainter& painter) { renderDrawing(painter, name, place); }));
    });
}

} // namespace

QPixmap toolPicture(PictureStore store, Look look, const QString& caption, qreal ratio)
{
    return cached(QStringLiteral("tool/%1/%2/%3").arg(toolDrawing(store)).arg(int(look)).arg(caption), ratio,
                  [&] {
                      const QImage picture = toolTile(store, look == Look::Pressed, caption, ratio);
                      return QPixmap::fromImage(look == Look::Disabled ? greyedOut(picture) : picture);
                  });
}

QPixmap lengthPicture(int index, bool pressed, qreal ratio)
{
    return symbolTile(kNoteGlyphs.at(std::size_t(index)), pressed, ratio);
}

QPixmap restPicture(int index, bool pressed, qreal ratio)
{
    return symbolTile(kRestGlyphs.at(std::size_t(index)), pressed, ratio);
}

} // namespace tw::art
