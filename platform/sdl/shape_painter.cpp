/*
 * Paints a shape by asking, for every pixel centre near it, how far the shape's edge is, negative
 * meaning inside. That distance becomes the pixel's coverage and, with an outline, the mix of
 * outline and fill colour. Rounded rectangles, circles and ellipses have a formula; hearts, stars
 * and polygons first become a list of points in a unit box, which PaintShape scales to pixels with
 * y turned down.
 */
#include "platform/sdl/shape_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/pixels.h"

namespace sdl {
namespace {

using content::Shape;
using engine::Vec2;

float Len(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Signed distance (pixels, negative inside) to a closed polygon.
float PolygonDistance(const std::vector<Vec2>& v, Vec2 p) {
  // Needs at least one point; PaintShape passes three or more. d stays a squared distance until
  // the return, which saves a root per edge.
  float d = Dot(p - v[0], p - v[0]);
  float s = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = v[j] - v[i], w = p - v[i];
    // t is how far along the edge from v[i] to v[j] the nearest point lies, held to its ends. For
    // the edge (0,0) to (10,0) and p (3,4), t is 0.3, b is (0,4) and the squared distance 16. The
    // 1e-6 keeps two equal neighbouring points from dividing by zero.
    const float t = std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-6f), 0.0f, 1.0f);
    const Vec2 b = w - e * t;
    d = std::min(d, Dot(b, b));
    // Crossing count by edges, with the sign flipping each time the point is enclosed.
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    // An edge counts when p.y lies in its span including the lower end but not the upper, so a
    // corner shared by two edges is not counted twice.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// p is relative to the centre. With half (10,5) and r 2, p (12,0) gives q (4,-3) and distance 2,
// and the centre gives -5.
float RoundedRectDistance(Vec2 p, Vec2 half, float r) {
  const Vec2 q{std::abs(p.x) - half.x + r, std::abs(p.y) - half.y + r};
  const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return Len(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// A close estimate of the distance to an ellipse: exact on circles, good enough for edges.
float EllipseDistance(Vec2 p, Vec2 radii) {
  const float k0 = Len({p.x / radii.x, p.y / radii.y});
  const float k1 = Len({p.x / (radii.x * radii.x), p.y / (radii.y * radii.y)});
  // At the centre k0 and k1 are both zero, so the smaller radius stands in for the quotient.
  return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(radii.x, radii.y);
}

// Outline points in unit space, centred in -0.5..0.5 (y up) and scaled to fill that box.
std::vector<Vec2> FitToBox(std::vector<Vec2> pts) {
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (Vec2 p : pts) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  const Vec2 size = hi - lo, mid = (lo + hi) * 0.5f;
  // Each axis is scaled by itself, so the outline touches all four sides: heart points run from
  // -16 to 16 in x, and 8 becomes 0.25.
  for (Vec2& p : pts) p = {(p.x - mid.x) / size.x, (p.y - mid.y) / size.y};
  return pts;
}

std::vector<Vec2> HeartPoints() {
  std::vector<Vec2> pts;
  constexpr int kSteps = 96;
  for (int i = 0; i < kSteps; ++i) {
    const float t = 2 * engine::kPi * static_cast<float>(i) / kSteps;
    const float s = std::sin(t);
    pts.push_back({16 * s * s * s, 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)});
  }
  return FitToBox(std::move(pts));
}

std::vector<Vec2> StarPoints(int points, float inner) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    const float angle = engine::kPi * static_cast<float>(i) / static_cast<float>(points);  // from the top, clockwise
    // Even steps are tips and odd ones the notches between; five points make ten steps of 36
    // degrees.
    const float r = i % 2 == 0 ? 1.0f : std::clamp(inner, 0.05f, 1.0f);
    pts.push_back({r * std::sin(angle), r * std::cos(angle)});
  }
  return FitToBox(std::move(pts));
}

}  // namespace

void PaintShape(const content::SpriteEntry& e, SDL_Surface* dst, SDL_FRect area, float ppu) {
  if (area.w <= 0 || area.h <= 0) return;
  const Vec2 centre{area.x + area.w * 0.5f, area.y + area.h * 0.5f};
  const Vec2 half{area.w * 0.5f, area.h * 0.5f};

  // Unit-space outlines become pixel polygons (y down) once per paint.
  std::vector<Vec2> polygon;
  if (e.shape == Shape::kHeart || e.shape == Shape::kStar || e.shape == Shape::kPolygon) {
    const std::vector<Vec2> unit = e.shape == Shape::kHeart  ? HeartPoints()
                                   : e.shape == Shape::kStar ? StarPoints(e.star_points, e.star_inner)
                                                             : e.points;
    if (unit.size() < 3) return;
    for (Vec2 u : unit) polygon.push_back({centre.x + u.x * area.w, centre.y - u.y * area.h});
  }
  const float corner = std::clamp(e.corner * ppu, 0.0f, std::min(half.x, half.y));
  // At least one pixel wide, so a thin outline does not fade away at low resolutions.
  const float outline = e.outline ? std::max(e.outline_width * ppu, 1.0f) : 0.0f;

  auto distance = [&](Vec2 p) {
    switch (e.shape) {
      case Shape::kRoundedRect: return RoundedRectDistance(p - centre, half, corner);
      case Shape::kCircle: {
        const float r = std::min(half.x, half.y);
        return Len(p - centre) - r;
      }
      case Shape::kEllipse: return EllipseDistance(p - centre, half);
      default: return PolygonDistance(polygon, p);
    }
  };

  const int x0 = std::max(0, static_cast<int>(std::floor(area.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(area.y)) - 1);
  const int x1 = std::min(dst->w, static_cast<int>(std::ceil(area.x + area.w)) + 1);
  const int y1 = std::min(dst->h, static_cast<int>(std::ceil(area.y + area.h)) + 1);
  for (int y = y0; y < y1; ++y) {
    uint32_t* row = Row(dst, y);
    for (int x = x0; x < x1; ++x) {
      const float d = distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      // An edge through the pixel's centre gives 0.5; half a pixel further in is full, half a
      // pixel out is nothing. That reach is why the loop's box is a pixel wider than the area.
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage <= 0) continue;
      engine::Color c = e.color;
      if (e.outline) {
        // The outline lies inside the edge, so the shape keeps its catalog size.
        const float fill = std::clamp(0.5f - (d + outline), 0.0f, 1.0f);
        c = engine::Lerp(*e.outline, e.color, fill);
      }
      BlendOver(&row[x], c, coverage);
    }
  }
}

}  // namespace sdl
