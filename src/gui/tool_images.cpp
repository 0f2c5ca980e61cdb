/*
 * Builds the toolbar's picture buttons, one per ToolImage, each named and drawn with its command's
 * caption and bound to that command's shared action, then all handed to a FocusGroup parented to
 * the client. Two smoke labels sit beside Open and Save and show only while that button is held
 * down. connectToolImages reads the play button from widgets.tools, so it needs buildToolImages to
 * have run first; it redraws that button when the session's play face changes.
 */
#include "gui/window_controls.h"

#include "core/editor/session.h"
#include "gui/art/artwork.h"
#include "gui/command_actions.h"
#include "gui/command_registry.h"
#include "gui/focus_group.h"
#include "gui/picture_button.h"
#include "gui/place.h"
#include "gui/tool_images.h"

#include <QLabel>

namespace tw::gui {

namespace {

struct SmokePlace {
    const char* name;
    QRect place;
    ToolImage beside;
};

// Indexed alongside widgets.smoke, so these entries must match that array's size and order.
constexpr SmokePlace Smokes[]{
    {"imgKemuri1", layout::kSmoke1, ToolImage::Open},
    {"imgKemuri2", layout::kSmoke2, ToolImage::Save},
};

} // namespace

void buildToolImages(QWidget& client, WindowWidgets& widgets)
{
    for (std::size_t i = 0; i < kToolImageCount; ++i) {
        const ToolImage drawing = ToolImage(i);
        const CommandInfo& info = commandInfo(toolCommand(drawing));
        auto* button = place<PictureButton>(client, QLatin1String(info.tool->name), info.tool->place);
        button->setAccessibleName(texts::toolCaption({drawing}));
        button->setPictures(toolPictures({drawing}));
        button->setDefaultAction(widgets.action(info.command));
        widgets.tools[i] = button;
    }
    new FocusGroup({widgets.tools.begin(), widgets.tools.end()}, &client);

    // The smoke rises while Open or Save is held down.
    for (std::size_t i = 0; i < widgets.smoke.size(); ++i) {
        auto* smoke = place<QLabel>(client, QLatin1String(Smokes[i].name), Smokes[i].place);
        smoke->setPixmap(art::smoke());
        smoke->hide();
        widgets.smoke[i] = smoke;
        PictureButton* button = widgets.tool(Smokes[i].beside);
        QObject::connect(button, &QAbstractButton::pressed, smoke, &QWidget::show);
        QObject::connect(button, &QAbstractButton::released, smoke, &QWidget::hide);
    }
}

void connectToolImages(const WindowWidgets& widgets, Session& session)
{
    // While a melody plays the play button shows the stop drawing, pressed and all.
    PictureButton* play = widgets.tool(ToolImage::Play);
    session.commands.observe([play, &states = session.commands, face = PlayFace::Play]() mutable {
        // std::exchange stores the new face and compares the old with it, so pictures are rebuilt
        // only when the face changes, not on every command-state notification.
        if (std::exchange(face, states.playFace()) != states.playFace())
            play->setPictures(toolPictures({ToolImage::Play, states.playFace()}));
    });
}

} // namespace tw::gui
