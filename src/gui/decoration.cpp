/*
 * Builds the scene's decoration on the window's client area (the animation label, the falling
 * picture and two hot-spot picture buttons) and stores each in the WindowWidgets;
 * connectDecoration then sends the hot spots' mouse signals to the session's Animations.
 * buildDecoration has to run first, since the connections read the button pointers it stores.
 */
#include "gui/window_controls.h"

#include "core/editor/session.h"
#include "gui/art/artwork.h"
#include "gui/art/layout.h"
#include "gui/picture_button.h"
#include "gui/place.h"
#include "gui/texts.h"

#include <QLabel>

namespace tw::gui {

void buildDecoration(QWidget& client, WindowWidgets& widgets)
{
    widgets.imgAnime = place<QLabel>(client, QStringLiteral("imgAnime"), layout::kAnime);
    widgets.imgAnime->setPixmap(art::animeFrame(0));
    widgets.imgAnime->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Layout positions are in twips, so only the corner is divided into pixels, and integer
    // division drops any remainder; kFallSize goes into the rectangle as it is.
    const QPoint fallStart(layout::kFallLeft / layout::kTwipsPerPixel,
                           layout::kFallStartTop / layout::kTwipsPerPixel);
    widgets.imgFall = place<QLabel>(client, QStringLiteral("imgFall"), QRect(fallStart, layout::kFallSize));
    widgets.imgFall->setPixmap(art::fallPicture());

    // The hot spots have no picture of their own: the background shows through.
    widgets.imgCheese = place<PictureButton>(client, QStringLiteral("imgCheese"), layout::kCheese);
    widgets.imgApple = place<PictureButton>(client, QStringLiteral("imgApple"), layout::kApple);
    // Hidden jokes of the scene, not controls one should have to Tab past.
    for (const auto& [spot, name] :
         {std::pair{widgets.imgCheese, texts::kCheeseName}, {widgets.imgApple, texts::kAppleName}}) {
        spot->setFocusPolicy(Qt::NoFocus);
        spot->setAccessibleName(name.translated());
    }
}

void connectDecoration(const WindowWidgets& widgets, Session& session)
{
    // The lambdas keep this reference, so the session must outlive the buttons, whose destruction
    // ends the connections made with them as context.
    Animations& animations = session.animations;
    // Any mouse button drives the hot spots.
    QObject::connect(widgets.imgCheese, &PictureButton::mousePressed, widgets.imgCheese,
                     [&animations] { animations.cheesePressed(); });
    QObject::connect(widgets.imgCheese, &PictureButton::mouseReleased, widgets.imgCheese,
                     [&animations] { animations.cheeseReleased(); });
    // The cheese follows raw press and release, while the apple reacts only to a finished click
    // over it or a double click.
    QObject::connect(widgets.imgApple, &PictureButton::clickedOver, widgets.imgApple,
                     [&animations] { animations.appleClicked(); });
    QObject::connect(widgets.imgApple, &PictureButton::doubleClicked, widgets.imgApple,
                     [&animations] { animations.appleDoubleClicked(); });
}

} // namespace tw::gui
