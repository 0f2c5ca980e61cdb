#include "core/toolbar.h"

#include <optional>

namespace tw {
namespace {

//! The smoke picture beside an image, where it has one.
std::optional<Smoke> smokeBeside(ToolImage image)
{
    switch (image) {
    case ToolImage::Open: return Smoke::Open;
    case ToolImage::Save: return Smoke::Save;
    default: return std::nullopt;
    }
}

} // namespace

void Toolbar::press(PictureStore store, MouseButton button)
{
    // The right button belongs to no toolbar image; the middle one acts as the left.
    if (button == MouseButton::Right)
        return;
    toolbar_.showToolPicture(store, Look::Pressed);
    if (const auto smoke = smokeBeside(store.image))
        toolbar_.setSmokeVisible(*smoke, true);
}

bool Toolbar::release(PictureStore store, MouseButton button, double x, double y)
{
    if (button == MouseButton::Right)
        return false;
    // The normal look and the hidden smoke come back on every release, also
    // when the pointer has left the image and the command does not run.
    toolbar_.showToolPicture(store, Look::Normal);
    if (const auto smoke = smokeBeside(store.image))
        toolbar_.setSmokeVisible(*smoke, false);
    return releasedInside(store.image, x, y);
}

bool Toolbar::releasedInside(ToolImage image, double x, double y) const
{
    const QSizeF size = toolbar_.toolImageSize(image);
    return x >= 0 && x <= size.width() && y >= 0 && y <= size.height();
}

} // namespace tw
