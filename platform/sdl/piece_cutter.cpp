/*
 * Trims a picture in place to a polygon and can tint the cut edges. For each pixel that has ink,
 * CutPiece finds the distance to the nearest edge and to the nearest cut edge: the first, signed
 * by Inside, sets the alpha, and the second sets the strength of the tint.
 */
#include "platform/sdl/piece_cutter.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/pixels.h"

namespace sdl {
namespace {

using engine::Vec2;

// Projects p onto the line and clamps to the ends. The floor on len2 keeps two equal corners from
// dividing by zero.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 e{b.x - a.x, b.y - a.y}, w{p.x - a.x, p.y - a.y};
  const float len2 = std::max(e.x * e.x + e.y * e.y, 1e-6f);
  const float t = std::clamp((w.x * e.x + w.y * e.y) / len2, 0.0f, 1.0f);
  const float dx = w.x - e.x * t, dy = w.y - e.y * t;
  return std::sqrt(dx * dx + dy * dy);
}

// Counts the edges crossed going right from p; an odd count is inside. An edge counts only when
// its ends lie on different sides of p.y, so a level edge never divides by zero.
bool Inside(const std::vector<Vec2>& v, Vec2 p) {
  bool in = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      in = !in;
  }
  return in;
}

// Both ends must lie on the same side of the box, hence the positive product. (0.5, -0.5) to (0.5,
// 0.5) is border; (-0.5, 0) to (0.5, 0) crosses the middle and is a cut.
bool OnBorder(Vec2 a, Vec2 b) {
  constexpr float kEdge = 0.499f;
  return (std::abs(a.x) > kEdge && std::abs(b.x) > kEdge && a.x * b.x > 0) ||
         (std::abs(a.y) > kEdge && std::abs(b.y) > kEdge && a.y * b.y > 0);
}

}  // namespace

void CutPiece(SDL_Surface* picture, const std::vector<Vec2>& polygon, std::optional<engine::Color> flesh) {
  if (polygon.size() < 3) return;
  const float w = static_cast<float>(picture->w), h = static_cast<float>(picture->h);
  // The polygon in pixels, and which of its edges are cuts rather than the box's border.
  std::vector<Vec2> px;
  // Flips y, since rows run downward: in a 200x100 picture (0.5, 0.5) becomes (200, 0).
  for (Vec2 p : polygon) px.push_back({(p.x + 0.5f) * w, (0.5f - p.y) * h});
  std::vector<bool> cut_edge(px.size());
  // Entry i stands for the edge that ends at corner i, the same pairing the distance loop uses.
  for (size_t i = 0, j = px.size() - 1; i < px.size(); j = i++) cut_edge[i] = !OnBorder(polygon[j], polygon[i]);
  const float band = std::max(2.0f, std::min(w, h) * 0.06f);
  for (int y = 0; y < picture->h; ++y) {
    uint32_t* row = Row(picture, y);
    for (int x = 0; x < picture->w; ++x) {
      uint32_t& p = row[x];
      if ((p >> 24) == 0) continue;
      const Vec2 at{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      float border = 1e9f, cut = 1e9f;
      for (size_t i = 0, j = px.size() - 1; i < px.size(); j = i++) {
        const float d = DistanceToSegment(at, px[j], px[i]);
        border = std::min(border, d);
        if (cut_edge[i]) cut = std::min(cut, d);
      }
      const float signed_d = Inside(px, at) ? -border : border;
      // Alpha fades across one pixel: half a pixel inside keeps all, on the edge half, half a
      // pixel outside none.
      const float keep = std::clamp(0.5f - signed_d, 0.0f, 1.0f);
      const uint32_t alpha = static_cast<uint32_t>(static_cast<float>(p >> 24) * keep + 0.5f);
      if (alpha == 0) {
        p = 0;
        continue;
      }
      uint32_t rgb = p & 0x00FFFFFFu;
      if (flesh && cut < band) {
        // The tint grows over 1.5 pixels from the band's inner limit: with a band of 6, a cut
        // distance of 5.25 gives half strength and 4.5 or less gives full, scaled by the flesh's
        // alpha.
        const float t = std::clamp((band - cut) / 1.5f, 0.0f, 1.0f) * flesh->a;
        auto mix = [&](int shift, float to) {
          const float from = static_cast<float>((rgb >> shift) & 0xFF) / 255.0f;
          return static_cast<uint32_t>(std::clamp(from + (to - from) * t, 0.0f, 1.0f) * 255.0f + 0.5f) << shift;
        };
        rgb = mix(16, flesh->r) | mix(8, flesh->g) | mix(0, flesh->b);
      }
      p = alpha << 24 | rgb;
    }
  }
}

}  // namespace sdl
