#pragma once
// The pictures of the main window, the splash window and the application icon, in one warm
// music-box look: walnut and honey wood, brass fittings, cream paper and dark brown ink.
//
// The pictures are SVG drawings in the resources (pictures/ beside this file), rendered at the
// screen's pixel ratio. Code draws only what depends on its arguments: the keys of the
// keyboard, the captions laid on the toolbar buttons, and the pressed and disabled looks that
// every button shares. Each picture is rendered once per pixel ratio and then served from the
// pixmap cache.

#include "gui/art/tool_drawing.h"

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>

namespace tw::art {

//! The pixel ratio pictures are rendered at: the highest of the screens', so a picture is as
//! sharp as the text beside it on a 1.5x or 2x screen (QT_SCALE_FACTOR included).
qreal screenRatio();

//! The backdrop of the whole 759 x 528 client area: panels behind the controls and the
//! decorative scene with the cheese and the apple drawn where their hot spots lie.
QPixmap background(qreal ratio = screenRatio());

//! A toolbar picture, 48 x 48, in one of its three looks, with `caption` below its drawing.
QPixmap toolPicture(PictureStore store, Look look, const QString& caption, qreal ratio = screenRatio());

//! Key 5 to 29 of the keyboard: white keys 22 x 104, black keys 14 x 64.
QPixmap keyPicture(int key, bool pressed, qreal ratio = screenRatio());
//! The key's place relative to the keyboard's top-left corner; black keys lie over the joins of
//! the white keys, as on a piano, so they must be stacked above the white keys. An empty
//! rectangle for a key outside 5 to 29.
QRect keyRect(int key);

//! Note length button 0 to 7 (16th, 8th, dotted 8th, quarter, dotted quarter, half, dotted
//! half, whole), 36 x 36.
QPixmap lengthPicture(int index, bool pressed, qreal ratio = screenRatio());
//! Rest button 0 to 4 (16th, 8th, quarter, half, whole rest), 36 x 36.
QPixmap restPicture(int index, bool pressed, qreal ratio = screenRatio());

//! A puff of smoke the size of the smoke places.
QPixmap smoke(qreal ratio = screenRatio());
//! Frame 0 to 2 of the animated picture, 82 x 93: a mouse at a music box, the crank at rest (0),
//! half way (1) and at the top (2), notes rising in 1 and 2.
QPixmap animeFrame(int frame, qreal ratio = screenRatio());
//! The falling picture, 33 x 37: an apple waiting on the floor of the scene.
QPixmap fallPicture(qreal ratio = screenRatio());

//! The splash picture, 420 x 260.
QPixmap splash(qreal ratio = screenRatio());
//! Where the splash window writes its subtitle: under the name, on the cream card.
QRect splashSubtitleArea();
//! The strip along the splash picture's bottom edge: a plain brass bar, light enough for the
//! version label's dark text.
QRect splashVersionArea();

//! The application icon in the usual sizes from 16 to 256 pixels.
QIcon appIcon();
//! The icon's SVG drawing in the resources, for the about box or a large rendering. The same
//! file is what the desktop installs.
QString iconSvgPath();

//! The resource path of the drawing named `name` (as "background" or "tools/save"); a name that
//! is a resource path already (beginning with ':') is its own.
QString drawingPath(const QString& name);

} // namespace tw::art
