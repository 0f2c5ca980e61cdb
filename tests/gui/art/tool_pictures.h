#pragma once
// The toolbar's pictures as the window shows them: every picture store with its caption.

#include "core/ports.h"
#include "gui/art/artwork.h"
#include "gui/texts.h"

#include <vector>

//! Every picture store: each image's own, in the order of ToolImage, then imgPlay's stop pictures.
inline std::vector<tw::PictureStore> everyPictureStore()
{
    std::vector<tw::PictureStore> all;
    for (std::size_t image = 0; image < tw::kToolImageCount; ++image)
        all.push_back({tw::ToolImage(image)});
    all.push_back(tw::kStopPictures);
    return all;
}

//! A picture of `store` in `look`, with the caption the window lays on it.
inline QPixmap captionedToolPicture(tw::PictureStore store, tw::Look look,
                                    qreal ratio = tw::art::screenRatio())
{
    return tw::art::toolPicture(store, look, tw::gui::texts::toolCaption(store), ratio);
}
