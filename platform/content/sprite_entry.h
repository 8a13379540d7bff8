// One picture of the sprite catalog: an SVG drawing, an emoji glyph, a vector shape, a text, or
// layers of these.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/math.h"

namespace content {

enum class SpriteKind { kEmoji, kShape, kText, kLayers, kSvg };
enum class Shape { kRoundedRect, kCircle, kEllipse, kHeart, kStar, kPolygon };

struct SpriteEntry {
  SpriteKind kind = SpriteKind::kShape;
  engine::Vec2 size{1, 1};  // world units (the view is 17.8 x 10)
  engine::Vec2 offset;      // centre inside the composite that holds it, world units, y up

  std::string emoji;        // kEmoji: the glyph, e.g. "🍦"
  std::string svg;          // kSvg: the drawing's file, as the catalog names it ("art/bowl.svg")
  std::string svg_path;     // kSvg: that file found from the catalog's folder
  // kSvg: colours of the drawing swapped for others ("#rrggbb", lower case), so one drawing
  // serves every colour of a tool.
  std::vector<std::pair<std::string, std::string>> recolor;

  Shape shape = Shape::kRoundedRect;       // kShape
  engine::Color color;                     // shape fill, or the letters of a text
  std::optional<engine::Color> outline;    // a border (shape) or rim (text) in this colour
  float outline_width = 0.06f;             // world units
  float corner = 0.25f;                    // rounded rectangle corner radius, world units
  int star_points = 5;
  float star_inner = 0.5f;                 // inner radius as a fraction of the outer
  std::vector<engine::Vec2> points;        // polygon corners inside the size box, -0.5..0.5, y up

  std::string text;                        // kText
  float font_size = 0.6f;                  // world units of line height

  std::vector<SpriteEntry> layers;         // kLayers: drawn first to last

  // Any kind: only the part inside this polygon (-0.5..0.5, y up) is kept, a piece of the whole
  // picture; cut_color, when given, colours a band along the cut edges (the flesh of a fruit).
  std::vector<engine::Vec2> cut;
  std::optional<engine::Color> cut_color;
};

}  // namespace content
