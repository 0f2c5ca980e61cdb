#pragma once
// The toolbar's drawings and looks: each toolbar button has its own drawing, and the play
// button a second one, the stop drawing, for while a melody plays. Every drawing comes in
// three looks, which the button picks from its own state.

#include "core/command.h"

#include <cstddef>

namespace tw {

//! The eleven toolbar buttons' drawings. The exit drawing `End` comes last, so it also gives their count.
enum class ToolImage { New, Open, Save, Sent, Play, Copy, Paste, Insert, Del, Undo, End };
inline constexpr std::size_t kToolImageCount = std::size_t(ToolImage::End) + 1;

//! A toolbar picture's look.
enum class Look { Disabled = 0, Normal = 1, Pressed = 2 };

//! The pictures of one toolbar drawing: a button's own, or, for the play button, the stop
//! pictures it shows while a melody plays.
struct PictureStore {
    ToolImage image;
    //! `Stop` only in the play button's stop pictures.
    PlayFace face = PlayFace::Play;
    friend constexpr bool operator==(PictureStore, PictureStore) = default;
};
inline constexpr PictureStore kStopPictures{ToolImage::Play, PlayFace::Stop};

} // namespace tw
