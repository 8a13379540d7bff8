// Vector drawings (SVG files) turned into pixels at whatever size the screen asks for, so props
// stay crisp on every display. Kept apart from the other painters: only this file knows the
// SVG library.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <SDL2/SDL.h>

namespace sdl {

using Recolor = std::vector<std::pair<std::string, std::string>>;  // "#rrggbb" -> "#rrggbb", lower case

// Draws the SVG file at `path` into `area` of dst (pixels, y down), over what is there, with
// the colours of `recolor` swapped. The drawing keeps its own proportions, centred in the area.
// False, with *error saying why, when the file cannot be read or drawn; dst is then unchanged.
bool DrawSvg(const std::string& path, const Recolor& recolor, SDL_Surface* dst, SDL_FRect area, std::string* error);

// The drawing's text with every "#rrggbb" of `recolor` (in any case) replaced.
std::string RecolorSvg(std::string text, const Recolor& recolor);

}  // namespace sdl
