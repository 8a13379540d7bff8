// A piece cut out of a painted picture: a fruit in slices, each slice the part of the whole
// fruit's picture inside its polygon, its cut edges showing the flesh.
#pragma once

#include <optional>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/engine/math.h"

namespace sdl {

// Keeps only the part of `picture` inside `polygon` (corners in -0.5..0.5 of its box, y up),
// with a soft edge. With `flesh`, the picture is tinted that colour in a band along the cut
// edges, the ones that do not lie on the box's border.
void CutPiece(SDL_Surface* picture, const std::vector<engine::Vec2>& polygon, std::optional<engine::Color> flesh);

}  // namespace sdl
