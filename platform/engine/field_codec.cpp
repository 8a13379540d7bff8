/*
 * Reads typed fields from JSON values and writes them back. Each Read returns an empty string on
 * success or a message on failure, and changes `out` only on success, so a failed read leaves the
 * old field value in place. Numbers pass through ReadSceneInt or ReadSceneFloat, which keep the
 * range limits in one place, while objects, sprites and sounds are checked against the
 * FieldContext. Error messages quote the offending value through DescribeValue, which keeps them
 * short.
 */
#include "platform/engine/field_codec.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/game_object.h"

namespace engine {

namespace {

// Writes `v` as JSON until `out` holds `limit` characters: a value of any size or depth costs
// no more than its first few characters, and the recursion ends within `limit` levels.
void DescribeInto(const Value& v, std::string& out, size_t limit) {
  if (out.size() >= limit) return;
  if (v.is_object()) {
    // Each level adds its bracket before going deeper, and that is what makes the length limit
    // bound the recursion too.
    out += '{';
    bool first = true;
    for (auto it = v.begin(); it != v.end() && out.size() < limit; ++it, first = false) {
      if (!first) out += ',';
      // Dumping the key as a JSON value escapes quotes and control characters. The replace handler
      // substitutes invalid UTF-8, where the default handler would throw while an error message is
      // being built.
      out += Value(it.key()).dump(-1, ' ', false, Value::error_handler_t::replace).substr(0, limit);
      out += ':';
      DescribeInto(it.value(), out, limit);
    }
    out += '}';
  } else if (v.is_array()) {
    out += '[';
    for (size_t i = 0; i < v.size() && out.size() < limit; ++i) {
      if (i > 0) out += ',';
      DescribeInto(v[i], out, limit);
    }
    out += ']';
  } else if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    // The text is cut before it is escaped, so a long one is never processed whole. The cut may
    // split a multi-byte character, which the replace handler absorbs.
    out += Value(s.substr(0, limit)).dump(-1, ' ', false, Value::error_handler_t::replace);
  } else {
    out += v.dump();
  }
}

}  // namespace

// Asks for one character more than is shown, to tell a text that just fits from one that was cut.
// 40 characters stay as they are; 41 become the first 37 plus "...", which is 40 again.
std::string DescribeValue(const Value& v) {
  constexpr size_t kShown = 40;
  std::string text;
  DescribeInto(v, text, kShown + 1);
  if (text.size() > kShown) text = text.substr(0, kShown - 3) + "...";
  return text;
}

std::string ObjectPathOf(const GameObject* object) { return object ? object->Path() : std::string(); }

bool IsList(const Value& v) { return v.is_array(); }
size_t ListSize(const Value& v) { return v.is_array() ? v.size() : 0; }
const Value& ListItem(const Value& v, size_t i) { return v[i]; }
// The pointer leads into `v` itself, so it is valid only while `v` lives and is not changed.
const std::string* TextOf(const Value& v) { return v.is_string() ? &v.get_ref<const std::string&>() : nullptr; }
void SetEmptyList(Value& out) { out = Value::array(); }
// A later append may move the entries and make this reference invalid, so fill each entry before
// adding the next.
Value& AppendItem(Value& list) { return list.emplace_back(); }
void SetText(Value& out, const char* text) { out = text; }
void SetNull(Value& out) { out = nullptr; }

namespace {

std::string Expected(const char* what, const Value& v) { return std::string("expected ") + what + ", got " + DescribeValue(v); }

// Accepts a list of min..max numbers; `out` needs room for max. Entries the list does not supply
// keep what the caller put there, which is how defaults work. On failure `out` may be partly
// filled, so callers pass a local array.
bool ReadFloats(const Value& v, float* out, size_t min, size_t max) {
  if (!v.is_array() || v.size() < min || v.size() > max) return false;
  for (size_t i = 0; i < v.size(); ++i)
    if (!ReadSceneFloat(v[i], out[i]).empty()) return false;
  return true;
}

}  // namespace

std::string ReadSceneInt(const Value& v, int& out) {
  // Unsigned first: 2^64 - 1 read as a signed number would be -1.
  const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(kMaxSceneInt)
                    : v.is_number_integer() ? v.get<int64_t>() >= -kMaxSceneInt && v.get<int64_t>() <= kMaxSceneInt
                                            : false;
  // Unsigned numbers count as integers here too. This test comes before `fits`, which is also
  // false for other kinds, so that a text or 1.5 is reported as the wrong kind and not as out of
  // range.
  if (!v.is_number_integer()) return Expected("a whole number", v);
  if (!fits) return "number out of range: " + DescribeValue(v) + " (a whole number lies within -1e9..1e9)";
  // The limit of 1e9 is below the 32-bit maximum of 2147483647, so the cast loses nothing.
  out = static_cast<int>(v.get<int64_t>());
  return {};
}

std::string ReadSceneFloat(const Value& v, float& out) {
  if (!v.is_number()) return Expected("a number", v);
  // Whole numbers are accepted as well: 3 reads as 3.0.
  const double d = v.get<double>();
  // NaN compares false with everything, so the size test alone would let it through.
  if (!std::isfinite(d) || std::abs(d) > kMaxSceneNumber)
    return "number out of range: " + DescribeValue(v) + " (a number lies within -1e6..1e6)";
  out = static_cast<float>(d);
  return {};
}

const char* FieldCodec<bool>::TypeName() { return "true or false"; }
std::string FieldCodec<bool>::Read(const Value& v, bool& out, FieldContext&) {
  // Numbers do not stand in for booleans: 0 and 1 are refused.
  if (!v.is_boolean()) return Expected("true or false", v);
  out = v.get<bool>();
  return {};
}
void FieldCodec<bool>::Write(const bool& in, Value& out) { out = in; }

const char* FieldCodec<int>::TypeName() { return "a whole number"; }
std::string FieldCodec<int>::Read(const Value& v, int& out, FieldContext&) { return ReadSceneInt(v, out); }
void FieldCodec<int>::Write(const int& in, Value& out) { out = in; }

const char* FieldCodec<float>::TypeName() { return "a number"; }
std::string FieldCodec<float>::Read(const Value& v, float& out, FieldContext&) { return ReadSceneFloat(v, out); }
void FieldCodec<float>::Write(const float& in, Value& out) { out = in; }

const char* FieldCodec<std::string>::TypeName() { return "a text"; }
std::string FieldCodec<std::string>::Read(const Value& v, std::string& out, FieldContext&) {
  if (!v.is_string()) return Expected("a text", v);
  out = v.get<std::string>();
  return {};
}
void FieldCodec<std::string>::Write(const std::string& in, Value& out) { out = in; }

const char* FieldCodec<Name>::TypeName() { return "a name"; }
std::string FieldCodec<Name>::Read(const Value& v, Name& out, FieldContext&) {
  if (!v.is_string()) return Expected("a name", v);
  out = Name(v.get<std::string>());
  return {};
}
void FieldCodec<Name>::Write(const Name& in, Value& out) { out = in.str(); }

const char* FieldCodec<Vec2>::TypeName() { return "[x, y]"; }
std::string FieldCodec<Vec2>::Read(const Value& v, Vec2& out, FieldContext&) {
  float f[2] = {0, 0};
  if (!ReadFloats(v, f, 2, 2)) return Expected("[x, y]", v);
  out = {f[0], f[1]};
  return {};
}
void FieldCodec<Vec2>::Write(const Vec2& in, Value& out) { out = Value::array({in.x, in.y}); }

const char* FieldCodec<Vec3>::TypeName() { return "[x, y] or [x, y, z]"; }
std::string FieldCodec<Vec3>::Read(const Value& v, Vec3& out, FieldContext&) {
  // The preset z stays when the list has two numbers: [3, 4] reads as (3, 4, 0).
  float f[3] = {0, 0, 0};
  if (!ReadFloats(v, f, 2, 3)) return Expected("[x, y] or [x, y, z]", v);
  out = {f[0], f[1], f[2]};
  return {};
}
// Writes three numbers even when two were read.
void FieldCodec<Vec3>::Write(const Vec3& in, Value& out) { out = Value::array({in.x, in.y, in.z}); }

const char* FieldCodec<Color>::TypeName() { return "[r, g, b] or [r, g, b, a] (0..1) or \"#rrggbb\""; }
std::string FieldCodec<Color>::Read(const Value& v, Color& out, FieldContext&) {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    // One '#' plus three or four pairs of digits makes 7 or 9 characters; a fourth pair is alpha.
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      // Turns the two digits at `i` into a channel: "ff" gives 255 / 255 = 1 and "80" gives 128 /
      // 255, about 0.5. For "1g" the parse stops at the g, so `end` is not at the terminator and
      // the pair is refused.
      auto hex = [&](size_t i, float& c) {
        const std::string part = s.substr(i, 2);
        char* end = nullptr;
        const long n = std::strtol(part.c_str(), &end, 16);
        if (!end || *end != '\0') return false;
        c = static_cast<float>(n) / 255.0f;
        return true;
      };
      Color c;
      // Channels go into a local colour first, so a bad later pair leaves `out` untouched. With 7
      // characters alpha keeps the default of Color.
      if (hex(1, c.r) && hex(3, c.g) && hex(5, c.b) && (s.size() == 7 || hex(7, c.a))) return out = c, std::string();
    }
    return Expected("a colour \"#rrggbb\"", v);
  }
  // A list of three numbers leaves the last entry at 1, so alpha defaults to 1.
  float f[4] = {1, 1, 1, 1};
  if (!ReadFloats(v, f, 3, 4)) return Expected(TypeName(), v);
  // ReadFloats allows anything within the scene number range, so the tighter channel range is
  // checked here.
  for (float c : f)
    if (c < 0 || c > 1) return "colour channels must lie within 0..1: " + DescribeValue(v);
  out = {f[0], f[1], f[2], f[3]};
  return {};
}
void FieldCodec<Color>::Write(const Color& in, Value& out) { out = Value::array({in.r, in.g, in.b, in.a}); }

// Null and an empty text both mean "no object" and succeed with `found` null. Callers must
// therefore test `found` as well as the message before using the object, as the ComponentRef codec
// does.
std::string ReadObjectPath(const Value& v, ObjectRef& out, FieldContext& ctx, GameObject*& found) {
  found = nullptr;
  if (v.is_null()) return out = ObjectRef(), std::string();
  if (!v.is_string()) return Expected("an object path", v);
  const std::string path = v.get<std::string>();
  if (path.empty()) return out = ObjectRef(), std::string();
  // The path is resolved during the read, so the target must already be findable through the
  // context at that moment.
  found = ctx.ResolveObject(path);
  if (!found) return "no object at path '" + path + "'";
  out = ObjectRef(found);
  return {};
}

const char* FieldCodec<ObjectRef>::TypeName() { return "an object path"; }
std::string FieldCodec<ObjectRef>::Read(const Value& v, ObjectRef& out, FieldContext& ctx) {
  GameObject* found = nullptr;
  return ReadObjectPath(v, out, ctx, found);
}
void FieldCodec<ObjectRef>::Write(const ObjectRef& in, Value& out) {
  GameObject* o = in.get();
  // Null is written when there is no object, and Read turns null back into an empty reference.
  out = o ? Value(o->Path()) : Value(nullptr);
}

const char* FieldCodec<SpriteRef>::TypeName() { return "a sprite id"; }
std::string FieldCodec<SpriteRef>::Read(const Value& v, SpriteRef& out, FieldContext& ctx) {
  if (v.is_null()) return out = SpriteRef{}, std::string();
  if (!v.is_string()) return Expected("a sprite id", v);
  const Name id(v.get<std::string>());
  // An empty id means "no sprite" and skips the lookup; any other id must be known to the context.
  if (!id.empty() && !ctx.KnowsSprite(id)) return "unknown sprite '" + id.str() + "'";
  out = SpriteRef{id};
  return {};
}
// An empty id becomes null, so both ways of saying "no sprite" are written alike.
void FieldCodec<SpriteRef>::Write(const SpriteRef& in, Value& out) { out = in.id.empty() ? Value(nullptr) : Value(in.id.str()); }

const char* FieldCodec<SoundRef>::TypeName() { return "a sound id"; }
std::string FieldCodec<SoundRef>::Read(const Value& v, SoundRef& out, FieldContext& ctx) {
  if (v.is_null()) return out = SoundRef{}, std::string();
  if (!v.is_string()) return Expected("a sound id", v);
  const Name id(v.get<std::string>());
  // Same rule as for sprites, but asked of the sounds.
  if (!id.empty() && !ctx.KnowsSound(id)) return "unknown sound '" + id.str() + "'";
  out = SoundRef{id};
  return {};
}
void FieldCodec<SoundRef>::Write(const SoundRef& in, Value& out) { out = in.id.empty() ? Value(nullptr) : Value(in.id.str()); }

}  // namespace engine
