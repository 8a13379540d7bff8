#include "platform/sdl/quad_drawer.h"

#include <algorithm>
#include <cmath>

namespace sdl {

void QuadDrawer::SetSoftwareTarget(SDL_Surface* target, SDL_Rect view) {
  Finish();
  target_ = target, view_ = view;
  blits_.SetTarget(target, view);
}

bool QuadDrawer::Clear(SDL_Color bars, SDL_Color inside) {
  if (!target_) return false;
  const SDL_Rect all{0, 0, target_->w, target_->h};
  SDL_Rect shown;
  if (!SDL_IntersectRect(&all, &view_, &shown)) shown = {};
  if (!SDL_RectEquals(&shown, &all)) blits_.Fill(all, bars);
  blits_.Fill(shown, inside);
  return true;
}

void QuadDrawer::Finish() {
  if (blits_.empty()) return;
  SDL_RenderFlush(renderer_);  // what SDL was given before lies underneath
  blits_.Run();
}

void QuadDrawer::Draw(SDL_Texture* texture, const Quad& q, SDL_Color color, UvRect uv) {
  if (!texture) return;
  const SDL_FPoint* c = q.corner;
  const SDL_FPoint e1{c[1].x - c[0].x, c[1].y - c[0].y}, e3{c[3].x - c[0].x, c[3].y - c[0].y};
  const float w = std::hypot(e1.x, e1.y), h = std::hypot(e3.x, e3.y);
  if (w < 0.01f || h < 0.01f) return;
  // In software, pictures that carry their pixels are drawn by our own blitters.
  const auto* pixels = target_ ? static_cast<const BlitSource*>(SDL_GetTextureUserData(texture)) : nullptr;
  if (!pixels) Finish();  // SDL draws it: what our blitters hold lies underneath
  // Upright, however scaled, flipped or half-turned, it is a plain copy; at any other angle,
  // our filtered blit, or else triangles (SDL's software rotation costs more than its triangles).
  if (std::abs(e1.y) < 0.01f && std::abs(e3.x) < 0.01f) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const float u0 = std::min(uv.u0, uv.u1), u1 = std::max(uv.u0, uv.u1);
    const float v0 = std::min(uv.v0, uv.v1), v1 = std::max(uv.v0, uv.v1);
    const bool flip_x = (uv.u1 < uv.u0) != (e1.x < 0);
    const bool flip_y = (uv.v1 < uv.v0) != (e3.y < 0);
    const SDL_FPoint mid{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    SDL_FRect dst{mid.x - w * 0.5f, mid.y - h * 0.5f, w, h};
    // Upright and within a pixel of the picture's own size: drawn at that size on whole
    // pixels, which stays sharp and is far cheaper than a scale in software.
    const float want_w = (u1 - u0) * static_cast<float>(tw), want_h = (v1 - v0) * static_cast<float>(th);
    const bool own_size = std::abs(w - want_w) < 1.0f && std::abs(h - want_h) < 1.0f;
    if (own_size) dst = {std::round(mid.x - want_w * 0.5f), std::round(mid.y - want_h * 0.5f), want_w, want_h};
    const SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                       static_cast<int>(std::lround(v0 * static_cast<float>(th))),
                       std::max(1, static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw)))),
                       std::max(1, static_cast<int>(std::lround((v1 - v0) * static_cast<float>(th))))};
    if (pixels && own_size) {
      blits_.Upright(*pixels, src, static_cast<int>(dst.x), static_cast<int>(dst.y), flip_x, flip_y, color);
      return;
    }
    if (pixels) {  // scaled: filtered, its border as sharp as a copy's
      blits_.Affine(*pixels, q, uv, color, Edges::kSharp);
      return;
    }
    const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  if (pixels) {  // turned or squashed: filtered, its border soft
    blits_.Affine(*pixels, q, uv, color, Edges::kSoft);
    return;
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_Vertex v[4] = {{c[0], color, {uv.u0, uv.v0}},
                           {c[1], color, {uv.u1, uv.v0}},
                           {c[2], color, {uv.u1, uv.v1}},
                           {c[3], color, {uv.u0, uv.v1}}};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

void QuadDrawer::DrawRadial(SDL_Texture* texture, const Quad& q, SDL_Color color, float fill) {
  if (!texture || fill <= 0) return;
  if (fill >= 1) return Draw(texture, q, color);
  Finish();
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  vertices_.clear();
  indices_.clear();
  auto add = [&](float u, float v) { vertices_.push_back({q.At(u, v), color, {u, v}}); };
  // Where a ray from the centre at `turns` (clockwise from up) leaves the unit square.
  auto edge = [&](float turns) {
    const float a = turns * 2 * engine::kPi;
    const float dx = std::sin(a), dy = -std::cos(a);
    const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    add(0.5f + dx * t, 0.5f + dy * t);
  };
  add(0.5f, 0.5f);
  edge(0);
  for (float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
    if (corner < fill) edge(corner);
  }
  edge(fill);
  for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void QuadDrawer::Batch(const Quad& q, SDL_Color color) {
  const int base = static_cast<int>(vertices_.size());
  vertices_.push_back({q.corner[0], color, {0, 0}});
  vertices_.push_back({q.corner[1], color, {1, 0}});
  vertices_.push_back({q.corner[2], color, {1, 1}});
  vertices_.push_back({q.corner[3], color, {0, 1}});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void QuadDrawer::Flush(SDL_Texture* texture) {
  if (!vertices_.empty() && texture) {
    Finish();
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace sdl
