// Class-wide values of the game, readable and writable by name for scripted play and tests.
//
//   ENGINE_SHARED_VALUES(GameManager) { v.Add("TotalIngreidentsPrice", &GameManager::TotalIngreidentsPrice); }
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/field_codec.h"

namespace engine {

// Holds no values itself, only functions that reach the registered variables, so a read is always
// current and a successful set changes the game at once.
class SharedValues {
 public:
  struct Entry {
    std::string name;
    std::function<Value()> get;
    std::function<bool(const Value&)> set;  // false when the value has the wrong type
  };
  static SharedValues& Get();
  void AddHolder(std::string holder, std::vector<Entry> entries);
  const std::map<std::string, std::vector<Entry>>& holders() const { return holders_; }
  Value Snapshot() const;  // {holder: {name: value}}

 private:
  // Sorted by holder name; entries within a holder keep the order they were added.
  std::map<std::string, std::vector<Entry>> holders_;
};

// Collects one holder's entries before they are registered together. The pointers are kept inside
// the entries, so each variable must outlive the table's use of it.
class SharedValuesBuilder {
 public:
  void Add(std::string name, bool* value);
  void Add(std::string name, int* value);
  void Add(std::string name, float* value);
  std::vector<SharedValues::Entry> entries;
};

}  // namespace engine

// The braces written after the macro become the body of the describe function. It is declared
// first so that the static bool's initialiser can call it, which registers the holder during
// static initialisation, under its name as text.
#define ENGINE_SHARED_VALUES(Holder)                                                       \
  static void Holder##_DescribeShared(::engine::SharedValuesBuilder& v);                   \
  [[maybe_unused]] static const bool Holder##_shared_registered = [] {                     \
    ::engine::SharedValuesBuilder b;                                                       \
    Holder##_DescribeShared(b);                                                            \
    ::engine::SharedValues::Get().AddHolder(#Holder, std::move(b.entries));                \
    return true;                                                                           \
  }();                                                                                     \
  static void Holder##_DescribeShared([[maybe_unused]] ::engine::SharedValuesBuilder& v)
