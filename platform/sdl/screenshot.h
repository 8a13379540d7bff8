// PNG pictures of what a renderer shows.
#pragma once

#include <string>

#include <SDL2/SDL.h>

namespace sdl {

// Writes the renderer's current viewport (the game's view, without bars) to path as PNG.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string* error);

// Writes a surface to path as PNG.
bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string* error);

}  // namespace sdl
