// Pixel work on ARGB8888 surfaces with straight alpha, used while painting sprites once.
#pragma once

#include <cstdint>

#include <SDL2/SDL.h>

#include "platform/engine/math.h"
#include "platform/sdl/sdl_ptr.h"

namespace sdl {

SurfacePtr NewSurface(int w, int h);        // transparent ARGB8888; nullptr when w or h < 1
SurfacePtr ToArgb(SDL_Surface* surface);    // a copy in ARGB8888 (the glyphs of SDL_ttf vary)

inline uint32_t* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}
inline const uint32_t* Row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}

// Lays colour c (straight alpha, 0..1, scaled by coverage) over the pixel *dst.
void BlendOver(uint32_t* dst, engine::Color c, float coverage);

// The smallest rectangle holding every pixel that is not fully transparent ({0,0,0,0} if none).
SDL_Rect InkBounds(const SDL_Surface* s);

// Draws `src_rect` of src scaled into the rectangle (x, y, w, h) of dst, over what is there,
// filtered so big glyphs shrink smoothly and small ones grow without blocks.
void DrawScaled(const SDL_Surface* src, SDL_Rect src_rect, SDL_Surface* dst, SDL_FRect to);

}  // namespace sdl
