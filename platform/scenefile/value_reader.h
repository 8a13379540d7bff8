// Small helpers every reader uses: gathering an object's keys (and catching unknown ones),
// reading a value through the engine's field codecs, and the shapes that mean more than one
// thing (a scale of 2).
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/field_codec.h"
#include "platform/engine/math.h"
#include "platform/scenefile/scene_context.h"

namespace scenefile {

inline const Value* Find(const Value& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// The values of one scene-data object under the keys its reader knows, gathered in a single
// pass that also reports every key it does not know, with the nearest known name. A big scene
// asks for thousands of keys, so this saves a lookup in the object for each.
class Fields {
 public:
  static constexpr size_t kMaxKeys = 24;  // the most keys any reader knows

  Fields(const Value& object, std::span<const std::string_view> known, const Where& at, SceneContext& ctx);
  Fields(const Value& object, std::initializer_list<std::string_view> known, const Where& at, SceneContext& ctx)
      : Fields(object, std::span<const std::string_view>(known.begin(), known.size()), at, ctx) {}
  // Gathers without reporting unknown keys: for a second pass over the same object.
  Fields(const Value& object, std::span<const std::string_view> known);

  const Value* Get(std::string_view key) const {
    for (size_t i = 0; i < count_; ++i)
      if (entries_[i].first == key) return entries_[i].second;
    return nullptr;
  }
  bool Has(std::string_view key) const { return Get(key) != nullptr; }

 private:
  void Gather(const Value& object, std::span<const std::string_view> known, const Where* at, SceneContext* ctx);

  std::array<std::pair<std::string_view, const Value*>, kMaxKeys> entries_;
  size_t count_ = 0;
};

// Reads `v` through the engine's codec for T; reports at `at` and returns false when malformed.
template <class T>
bool ReadValue(const Value& v, T& out, const Where& at, SceneContext& ctx) {
  std::string error = engine::FieldCodec<T>::Read(v, out, ctx);
  if (error.empty()) return true;
  ctx.Report(at, error);
  return false;
}

// Reads the value under `key` when present (a missing key leaves `out` as it was).
template <class T>
bool ReadKey(const Fields& fields, std::string_view key, T& out, const Where& at, SceneContext& ctx) {
  const Value* v = fields.Get(key);
  if (!v) return true;
  const Where here = at.Key(key);
  return ReadValue(*v, out, here, ctx);
}

// A name typed in scene data, from a fixed table ("left", "center", "right").
template <class E>
bool ReadChoice(const Fields& fields, std::string_view key, std::span<const std::pair<const char*, E>> table, E& out,
                const Where& at, SceneContext& ctx) {
  const Value* v = fields.Get(key);
  if (!v) return true;
  if (v->is_string()) {
    for (const auto& [text, value] : table)
      if (v->get_ref<const std::string&>() == text) return out = value, true;
  }
  std::string names;
  for (const auto& [text, value] : table) names += (names.empty() ? "" : ", ") + std::string(text);
  const Where here = at.Key(key);
  ctx.Report(here, "expected one of " + names + ", got " + engine::DescribeValue(*v));
  return false;
}

// Reads the number under `key` when present and refuses one outside lo..hi (a time below zero,
// a speed that would run a frame's work without end).
bool ReadKeyWithin(const Fields& fields, std::string_view key, float& out, float lo, float hi, const Where& at,
                   SceneContext& ctx);
std::string NumberText(double n);  // 0.001, 1e+06: how a limit reads in a message

// A rotation: a number turns about z; [x, y, z] are Euler degrees.
bool ReadRotation(const Value& v, engine::Vec3& out, const Where& at, SceneContext& ctx);
// A scale: a number scales evenly; [x, y] keeps z at 1.
bool ReadScale(const Value& v, engine::Vec3& out, const Where& at, SceneContext& ctx);
// A text that must be there and not be empty.
bool ReadRequiredText(const Fields& fields, std::string_view key, std::string& out, const Where& at, SceneContext& ctx);

}  // namespace scenefile
