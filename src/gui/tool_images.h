#pragma once
// The toolbar buttons' pictures: a drawing in its three looks, with its caption, which is also
// the name a screen reader says.

#include "gui/art/artwork.h"
#include "gui/picture_button.h"
#include "gui/texts.h"

namespace tw::gui {

//! A toolbar picture with its caption.
inline QPixmap toolPicture(PictureStore store, Look look)
{
    return art::toolPicture(store, look, texts::toolCaption(store));
}

//! The drawing's pictures by look, for the button to pick from its state.
inline PictureButton::Pictures toolPictures(PictureStore store)
{
    return {toolPicture(store, Look::Disabled), toolPicture(store, Look::Normal),
            toolPicture(store, Look::Pressed)};
}

} // namespace tw::gui
