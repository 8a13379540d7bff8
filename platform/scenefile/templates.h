// Templates: shapes an object can start from ("template": "NextButton"), with per-use overrides.
// The object's keys win over the template's: nested objects merge key by key, `children` merge
// by name, `behaviours` by class and `tweens` by id; other lists and plain values replace.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/scenefile/scene_context.h"

namespace scenefile {

// Lays `over` onto `base` as an object of a scene (the rules above).
void MergeObject(Value& base, Value&& over);

class Templates {
 public:
  // Adds the entries of a template file's "templates" or of a scene's "define" block (the
  // `section`). `entries` and `file` must outlive this set: a template is copied out of its
  // file only when an object uses it, and problems found later still name the file.
  void Add(const Value& entries, std::string_view file, std::string_view section, const Where& at, SceneContext& ctx);
  // Applies the object's "template" (and that template's own, and so on) in place.
  bool Apply(Value& object, const Where& at, SceneContext& ctx);

 private:
  struct Entry {
    const Value* source = nullptr;  // as written
    Value body;                     // the source with its own template applied, once used
    std::string_view file;
    std::string_view section;
    bool expanding = false;  // on the stack: a template that reaches itself is a loop
    bool expanded = false;
  };
  const Value* Expanded(const std::string& name, const Where& at, SceneContext& ctx);

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace scenefile
