/*
 * Validates one sprite entry and fills in a SpriteEntry, calling itself for the layers of a
 * composite. ReadSpriteEntry first reads what all kinds share (size, offset, cut, colours), then
 * takes the branch of the one kind key present. Problems are collected as text, while the return
 * value says whether the entry is usable, so an entry can succeed and still have complaints. The
 * small readers write to their target only on success, which is how defaults survive bad values;
 * *out should therefore arrive holding the defaults wanted.
 */
#include "platform/content/sprite_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string_view>

#include "platform/content/color_value.h"

namespace content {
namespace {

using nlohmann::json;

constexpr std::array<std::pair<std::string_view, Shape>, 6> kShapes = {{{"rounded_rect", Shape::kRoundedRect},
                                                                        {"circle", Shape::kCircle},
                                                                        {"ellipse", Shape::kEllipse},
                                                                        {"heart", Shape::kHeart},
                                                                        {"star", Shape::kStar},
                                                                        {"polygon", Shape::kPolygon}}};

const std::set<std::string, std::less<>>& KnownKeys() {
  static const std::set<std::string, std::less<>> keys = {
      "emoji",  "shape",  "text",  "layers", "svg", "recolor", "cut", "cut_color", "size",       "offset",     "color", "outline",
      "outline_width", "corner", "points", "inner", "font_size", "comment"};
  return keys;
}

// Assigns both coordinates together after all checks, so a refused pair leaves *out as it was.
bool ReadPair(const json& v, engine::Vec2* out) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
  *out = {v[0].get<float>(), v[1].get<float>()};
  return true;
}

void ReadNumber(const json& entry, const char* key, float* out, std::vector<std::string>* problems) {
  if (!entry.contains(key)) return;
  if (!entry[key].is_number()) {
    problems->push_back(std::string("\"") + key + "\" must be a number");
    return;
  }
  *out = entry[key].get<float>();
}

// A missing key passes silently; a value that is not a string or does not parse is reported. In
// both cases *out keeps its earlier content.
void ReadColorKey(const json& entry, const char* key, std::optional<engine::Color>* out,
                  std::vector<std::string>* problems) {
  if (!entry.contains(key)) return;
  const json& v = entry[key];
  std::optional<engine::Color> c = v.is_string() ? ParseColor(v.get<std::string>()) : std::nullopt;
  if (!c) {
    problems->push_back(std::string("\"") + key + "\" must be a colour such as \"#ff8800\" or \"#ff880080\"");
    return;
  }
  *out = c;
}

bool ReadShape(const json& entry, SpriteEntry* out, std::vector<std::string>* problems) {
  const json& name = entry["shape"];
  bool found = false;
  if (name.is_string()) {
    for (const auto& [text, shape] : kShapes) {
      if (name.get<std::string>() == text) out->shape = shape, found = true;
    }
  }
  if (!found) {
    problems->push_back("\"shape\" must be one of rounded_rect, circle, ellipse, heart, star, polygon");
    return false;
  }
  // Read for every shape and ahead of "points", because the branches below return early. A bad
  // number here costs only a message.
  ReadNumber(entry, "corner", &out->corner, problems);
  ReadNumber(entry, "inner", &out->star_inner, problems);
  if (!entry.contains("points")) {
    if (out->shape == Shape::kPolygon) {
      problems->push_back("a polygon needs \"points\": [[x, y], ...] inside -0.5..0.5");
      return false;
    }
    return true;
  }
  const json& points = entry["points"];
  // "points" has two meanings: a star takes a count from 3 to 24, a polygon takes a list of
  // corners. The remaining shapes ignore it.
  if (out->shape == Shape::kStar) {
    if (!points.is_number_integer() || points.get<int>() < 3 || points.get<int>() > 24) {
      problems->push_back("a star's \"points\" must be a whole number from 3 to 24");
      return false;
    }
    out->star_points = points.get<int>();
    return true;
  }
  if (out->shape != Shape::kPolygon) return true;
  if (!points.is_array() || points.size() < 3) {
    problems->push_back("a polygon needs at least three \"points\": [[x, y], ...]");
    return false;
  }
  for (const json& p : points) {
    engine::Vec2 v;
    if (!ReadPair(p, &v)) {
      problems->push_back("each polygon point must be [x, y]");
      return false;
    }
    out->points.push_back(v);
  }
  return true;
}

// "recolor": {"#ff8fb8": "#7cc8f5", ...}; a wrong pair is reported and left out.
void ReadRecolor(const json& entry, SpriteEntry* out, std::vector<std::string>* problems) {
  if (!entry.contains("recolor")) return;
  const json& map = entry["recolor"];
  if (!map.is_object()) return problems->push_back("\"recolor\" must be an object such as {\"#ff8fb8\": \"#7cc8f5\"}");
  // Brings both colours to the lower-case form that SpriteEntry::recolor promises: "#FF8FB8" is
  // stored as "#ff8fb8". The cast to unsigned char is needed because tolower is undefined for
  // negative values other than EOF.
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  for (const auto& item : map.items()) {
    // The length test comes on top of ParseColor because that also accepts nine characters; a pair
    // with an alpha part is refused here.
    const bool ok = item.key().size() == 7 && ParseColor(item.key()) && item.value().is_string() &&
                    item.value().get<std::string>().size() == 7 && ParseColor(item.value().get<std::string>());
    if (!ok) {
      problems->push_back("\"recolor\" pairs are \"#rrggbb\": \"#rrggbb\" (\"" + item.key() + "\" left as drawn)");
      continue;
    }
    out->recolor.emplace_back(lower(item.key()), lower(item.value().get<std::string>()));
  }
}

}  // namespace

bool IsAssetSvgPath(std::string_view path) {
  // Five characters is the shortest name possible, one before ".svg". The comparison is
  // case-sensitive, so "a.SVG" is refused.
  if (path.size() < 5 || path.substr(path.size() - 4) != ".svg") return false;
  if (path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  // No step out of the folder: "..", as a whole part of the path, anywhere.
  size_t start = 0;
  while (start <= path.size()) {
    // Without a further '/', find returns npos and min turns it into the path's length; start then
    // becomes size + 1 and the loop ends. "art/../x.svg" is refused at its second part, while
    // "a..b.svg" passes because its single part is not exactly "..".
    const size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

bool ReadSpriteEntry(const json& value, SpriteEntry* out, std::vector<std::string>* problems) {
  if (!value.is_object()) {
    problems->push_back("must be an object such as {\"emoji\": \"🍦\", \"size\": [1, 1]}");
    return false;
  }
  for (const auto& item : value.items()) {
    if (!KnownKeys().contains(item.key())) problems->push_back("unknown key \"" + item.key() + "\" (ignored)");
  }
  // An absent size skips ReadPair and keeps the value already in *out: the default for a top-level
  // entry, the parent's size for a layer.
  if (value.contains("size") && !ReadPair(value["size"], &out->size)) {
    problems->push_back("\"size\" must be [width, height] in world units");
    return false;
  }
  if (out->size.x <= 0 || out->size.y <= 0) {
    problems->push_back("\"size\" must be positive");
    return false;
  }
  if (value.contains("offset") && !ReadPair(value["offset"], &out->offset)) {
    problems->push_back("\"offset\" must be [x, y] in world units");
    return false;
  }
  // Each contains() counts as 0 or 1, so the sum is the number of kind keys given. The branches
  // below rely on it being exactly 1; otherwise their order would silently pick a winner.
  const int kinds = value.contains("emoji") + value.contains("shape") + value.contains("text") + value.contains("layers") +
                    value.contains("svg");
  if (kinds != 1) {
    problems->push_back("needs exactly one of \"svg\", \"emoji\", \"shape\", \"text\" or \"layers\"");
    return false;
  }
  if (value.contains("cut")) {
    const json& cut = value["cut"];
    // Corners are gathered apart from *out, and the loop stops at the first bad one. If the fourth
    // of five is bad, 3 points remain: enough for the minimum, but the comparison with cut.size()
    // still refuses the list. A refused cut does not fail the entry.
    std::vector<engine::Vec2> points;
    for (const json& p : cut.is_array() ? cut : json::array()) {
      engine::Vec2 v;
      if (!ReadPair(p, &v)) break;
      points.push_back(v);
    }
    if (!cut.is_array() || points.size() < 3 || points.size() != cut.size())
      problems->push_back("\"cut\" must be at least three [x, y] corners inside -0.5..0.5 (the whole picture is drawn)");
    else
      out->cut = std::move(points);
  }
  ReadColorKey(value, "cut_color", &out->cut_color, problems);
  // A wrong colour or number is reported and left at its default: the sprite still draws.
  std::optional<engine::Color> color;
  // Held in a local optional so that the text branch can tell "no usable colour given" from a
  // colour that happens to equal the default.
  ReadColorKey(value, "color", &color, problems);
  ReadColorKey(value, "outline", &out->outline, problems);
  ReadNumber(value, "outline_width", &out->outline_width, problems);
  if (color) out->color = *color;

  if (value.contains("svg")) {
    out->kind = SpriteKind::kSvg;
    if (!value["svg"].is_string() || !IsAssetSvgPath(value["svg"].get<std::string>())) {
      problems->push_back("\"svg\" must name a drawing inside the assets folder, such as \"art/bowl.svg\"");
      return false;
    }
    // Stores the path as written; svg_path is not filled in here.
    out->svg = value["svg"].get<std::string>();
    ReadRecolor(value, out, problems);
  } else if (value.contains("emoji")) {
    out->kind = SpriteKind::kEmoji;
    if (!value["emoji"].is_string() || value["emoji"].get<std::string>().empty()) {
      problems->push_back("\"emoji\" must be a glyph such as \"🍓\"");
      return false;
    }
    out->emoji = value["emoji"].get<std::string>();
  } else if (value.contains("shape")) {
    out->kind = SpriteKind::kShape;
    if (!ReadShape(value, out, problems)) return false;
  } else if (value.contains("text")) {
    out->kind = SpriteKind::kText;
    if (!value["text"].is_string()) {
      problems->push_back("\"text\" must be a string");
      return false;
    }
    out->text = value["text"].get<std::string>();
    if (!color) out->color = {0.2f, 0.15f, 0.3f, 1.0f};  // dark plum reads well on bright colours
    // Replaces the struct's fixed default with one that follows the box: a height of 2 gives 1.6.
    // It has to precede ReadNumber, so that a given "font_size" wins and a malformed one falls
    // back to this value.
    out->font_size = out->size.y * 0.8f;
    ReadNumber(value, "font_size", &out->font_size, problems);
  } else {
    out->kind = SpriteKind::kLayers;
    const json& layers = value["layers"];
    if (!layers.is_array() || layers.empty()) {
      problems->push_back("\"layers\" must be a list of entries");
      return false;
    }
    for (size_t i = 0; i < layers.size(); ++i) {
      SpriteEntry layer;
      // Set before the recursive call, so a layer without its own "size" fills the composite's
      // box.
      layer.size = out->size;
      std::vector<std::string> inner;
      const bool layer_ok = ReadSpriteEntry(layers[i], &layer, &inner);
      // Each level of nesting adds its own prefix, giving messages such as "layer 1: layer 0:
      // ...". The index is the position in the JSON list, even when earlier layers were dropped.
      for (const std::string& p : inner) problems->push_back("layer " + std::to_string(i) + ": " + p);
      if (layer_ok) out->layers.push_back(std::move(layer));
    }
    // One usable layer is enough; the entry fails only when every layer was refused.
    if (out->layers.empty()) return false;
  }
  return true;
}

}  // namespace content
