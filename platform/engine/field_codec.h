// How each kind of scene-data field is read from scene data and written back for inspection.
// Scene data values are JSON; object references are paths from the scene root.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/name.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sprite_ref.h"

namespace engine {

using Value = nlohmann::json;

class GameObject;

// What reading a field may need to look up.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  virtual GameObject* ResolveObject(std::string_view path) = 0;  // nullptr when none
  virtual bool KnowsSprite(Name id) const = 0;
  virtual bool KnowsSound(Name id) const = 0;
};

// Enumerations readable from scene data list their names here.
template <class E>
struct EnumNames;  // static constexpr std::pair<const char*, E> kNames[]

template <class T, class = void>
struct FieldCodec;

template <class E>
concept SceneEnum = std::is_enum_v<E> && requires { EnumNames<E>::kNames; };

// Records are plain structs with their own field table: static const RecordInfo& Record().
class RecordInfo;
template <class T>
concept SceneRecord = requires { { T::Record() } -> std::same_as<const RecordInfo&>; };

// The numbers scene data and commands may hold. Past a million, positions and sizes overflow
// the pixels they are drawn to; a whole number a billion from zero leaves room for the
// `index - 1` and `count + 1` that code does with it.
constexpr double kMaxSceneNumber = 1e6;
constexpr int64_t kMaxSceneInt = 1'000'000'000;
// "" when `v` is a whole number within kMaxSceneInt, or why not.
std::string ReadSceneInt(const Value& v, int& out);
// "" when `v` is a number within kMaxSceneNumber, or why not.
std::string ReadSceneFloat(const Value& v, float& out);

std::string DescribeValue(const Value& v);  // short text of a value, for messages
std::string ObjectPathOf(const GameObject* object);  // "" when none

// What the codec templates below need of a value, kept out of line so that this header can
// leave the value type incomplete: the JSON library costs every including file seconds.
bool IsList(const Value& v);
size_t ListSize(const Value& v);                    // 0 unless a list
const Value& ListItem(const Value& v, size_t i);    // i < ListSize(v)
const std::string* TextOf(const Value& v);          // nullptr unless a text
void SetEmptyList(Value& out);
Value& AppendItem(Value& list);                     // a new null entry at the end of the list
void SetText(Value& out, const char* text);
void SetNull(Value& out);

#define ENGINE_SIMPLE_CODEC(Type)                                                         \
  template <>                                                                             \
  struct FieldCodec<Type> {                                                               \
    static const char* TypeName();                                                        \
    static std::string Read(const Value& v, Type& out, FieldContext& ctx);                \
    static void Write(const Type& in, Value& out);                                        \
  }

ENGINE_SIMPLE_CODEC(bool);
ENGINE_SIMPLE_CODEC(int);
ENGINE_SIMPLE_CODEC(float);
ENGINE_SIMPLE_CODEC(std::string);
ENGINE_SIMPLE_CODEC(Name);
ENGINE_SIMPLE_CODEC(Vec2);
ENGINE_SIMPLE_CODEC(Vec3);
ENGINE_SIMPLE_CODEC(Color);
ENGINE_SIMPLE_CODEC(ObjectRef);
ENGINE_SIMPLE_CODEC(SpriteRef);
ENGINE_SIMPLE_CODEC(SoundRef);
#undef ENGINE_SIMPLE_CODEC

// Names a component type in messages, and says whether an object has it.
template <class T>
struct ComponentTraits;  // static const char* kName; static bool Has(const GameObject&)

std::string ReadObjectPath(const Value& v, ObjectRef& out, FieldContext& ctx, GameObject*& found);

template <class T>
struct FieldCodec<ComponentRef<T>> {
  static std::string TypeName() { return std::string("an object with ") + ComponentTraits<T>::kName; }
  static std::string Read(const Value& v, ComponentRef<T>& out, FieldContext& ctx) {
    ObjectRef ref;
    GameObject* found = nullptr;
    std::string error = ReadObjectPath(v, ref, ctx, found);
    if (!error.empty()) return error;
    if (found && !ComponentTraits<T>::Has(*found))
      return "object '" + *TextOf(v) + "' lacks " + ComponentTraits<T>::kName;  // found means a path
    out = ComponentRef<T>(found);
    return {};
  }
  static void Write(const ComponentRef<T>& in, Value& out) { FieldCodec<ObjectRef>::Write(in.object(), out); }
};

template <SceneEnum E>
struct FieldCodec<E> {
  static std::string TypeName() {
    std::string names;
    for (const auto& [text, value] : EnumNames<E>::kNames) names += (names.empty() ? "" : ", ") + std::string(text);
    return "one of " + names;
  }
  static std::string Read(const Value& v, E& out, FieldContext&) {
    if (const std::string* given = TextOf(v)) {
      for (const auto& [text, value] : EnumNames<E>::kNames)
        if (*given == text) return out = value, std::string();
    }
    return "expected " + TypeName() + ", got " + DescribeValue(v);
  }
  static void Write(const E& in, Value& out) {
    for (const auto& [text, value] : EnumNames<E>::kNames)
      if (value == in) return SetText(out, text);
    SetNull(out);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string TypeName() { return std::string("a list of ") + FieldCodec<T>::TypeName(); }
  static std::string Read(const Value& v, std::vector<T>& out, FieldContext& ctx) {
    if (!IsList(v)) return "expected a list, got " + DescribeValue(v);
    std::vector<T> items(ListSize(v));
    for (size_t i = 0; i < items.size(); ++i) {
      std::string error = FieldCodec<T>::Read(ListItem(v, i), items[i], ctx);
      if (!error.empty()) return "[" + std::to_string(i) + "]: " + error;
    }
    out = std::move(items);
    return {};
  }
  static void Write(const std::vector<T>& in, Value& out) {
    SetEmptyList(out);
    for (const T& item : in) FieldCodec<T>::Write(item, AppendItem(out));
  }
};

}  // namespace engine
