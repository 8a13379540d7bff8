/*
 * Checks an object's keys against a known list and reads common value shapes, reporting what
 * doesn't fit. Fields gathers the known keys once, and the readers then ask it for values by key.
 * Readers return false after reporting a problem, so callers can go on to the next key.
 */
#include "platform/scenefile/value_reader.h"

#include <cstdio>
#include <vector>

#include "platform/scenefile/suggest.h"

namespace scenefile {

Fields::Fields(const Value& object, std::span<const std::string_view> known, const Where& at, SceneContext& ctx) {
  Gather(object, known, &at, &ctx);
}

Fields::Fields(const Value& object, std::span<const std::string_view> known) {
  // Without a context, unknown keys are skipped silently.
  Gather(object, known, nullptr, nullptr);
}

void Fields::Gather(const Value& object, std::span<const std::string_view> known, const Where* at, SceneContext* ctx) {
  if (!object.is_object()) return;
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& key = it.key();
    bool is_known = false;
    // The first letter settles most comparisons without a call into the library.
    for (size_t i = 0; i < known.size() && !is_known; ++i)
      is_known = known[i].size() == key.size() && (key.empty() || known[i][0] == key[0]) && known[i] == key;
    if (is_known && count_ < kMaxKeys) {
      // Keeps a pointer to the value, not a copy, so the parsed object must outlive the Fields.
      entries_[count_++] = {key, &it.value()};
    } else if (!is_known && ctx) {
      const std::vector<std::string_view> choices(known.begin(), known.end());
      ctx->Report(*at, "unknown key '" + key + "'" + DidYouMean(key, choices));
    }
  }
}

std::string NumberText(double n) {
  char text[32];
  // %g drops trailing zeros: 3600 prints as "3600" and 0.001 as "0.001".
  std::snprintf(text, sizeof text, "%g", n);
  return text;
}

bool ReadKeyWithin(const Fields& fields, std::string_view key, float& out, float lo, float hi, const Where& at,
                   SceneContext& ctx) {
  // Reads into a copy, so a number out of range leaves `out` unchanged; both limits themselves are
  // allowed.
  float n = out;
  if (!ReadKey(fields, key, n, at, ctx)) return false;
  if (n < lo || n > hi) {
    const Where here = at.Key(key);
    ctx.Report(here, "must lie within " + NumberText(lo) + ".." + NumberText(hi) + ", got " + NumberText(n));
    return false;
  }
  out = n;
  return true;
}

bool ReadRotation(const Value& v, engine::Vec3& out, const Where& at, SceneContext& ctx) {
  if (v.is_number()) {
    float z = 0;
    if (!ReadValue(v, z, at, ctx)) return false;
    // A plain 90 becomes {0, 0, 90}, a turn about z.
    out = {0, 0, z};
    return true;
  }
  return ReadValue(v, out, at, ctx);
}

bool ReadScale(const Value& v, engine::Vec3& out, const Where& at, SceneContext& ctx) {
  if (v.is_number()) {
    float s = 1;
    if (!ReadValue(v, s, at, ctx)) return false;
    out = {s, s, s};
    return true;
  }
  engine::Vec3 s;
  if (!ReadValue(v, s, at, ctx)) return false;
  // A pair gives only x and y; z becomes 1, so [2, 3] yields {2, 3, 1} and depth keeps its size.
  if (v.size() == 2) s.z = 1;
  out = s;
  return true;
}

bool ReadRequiredText(const Fields& fields, std::string_view key, std::string& out, const Where& at,
                      SceneContext& ctx) {
  const Value* v = fields.Get(key);
  if (!v) {
    ctx.Report(at, "needs '" + std::string(key) + "'");
    return false;
  }
  // The type test must come first, since get_ref throws on a value that isn't a string. An empty
  // text is refused like a wrong type.
  if (!v->is_string() || v->get_ref<const std::string&>().empty()) {
    const Where here = at.Key(key);
    ctx.Report(here, "expected a text, got " + engine::DescribeValue(*v));
    return false;
  }
  out = v->get<std::string>();
  return true;
}

}  // namespace scenefile
