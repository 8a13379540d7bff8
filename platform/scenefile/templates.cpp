/*
 * Expands templates on demand and merges them with the objects that use them. Add only records
 * where each template stands. Apply takes an object's "template" name, gets the base from Expanded
 * and lays it under the object with MergeObjectUnder. Expanded first runs Apply on the template's
 * own body, so a chain resolves from its deepest base up, and keeps the result for the next use.
 * MergeObject follows the same rules with the override laid on top, and MergeList calls it for
 * nested children.
 */
#include "platform/scenefile/templates.h"

#include <vector>

#include "platform/scenefile/suggest.h"
#include "platform/scenefile/value_reader.h"

namespace scenefile {
namespace {

// A component's short form, so that {"color": ...} over "sprite": "cone" keeps the cone.
Value Longhand(std::string_view key, const Value& v) {
  if (key == "sprite" && v.is_string()) return Value{{"id", v}};
  if (key == "audio" && v.is_string()) return Value{{"clip", v}};
  if (key == "text" && v.is_string()) return Value{{"text", v}};
  // Only true has an object form; false stays a plain value, so it replaces a template's collider
  // instead of merging with it.
  if (key == "collider" && v.is_boolean() && v.get<bool>()) return Value::object();
  return v;
}

void MergePlain(Value& base, Value&& over) {
  for (auto it = over.begin(); it != over.end(); ++it) {
    auto found = base.find(it.key());
    if (found == base.end()) {
      base[it.key()] = std::move(it.value());
    } else if (found->is_object() && it.value().is_object()) {
      MergePlain(*found, std::move(it.value()));
    } else {
      *found = std::move(it.value());
    }
  }
}

// Lists of the scene's own objects, behaviours and tweens merge entry by entry.
const char* MergeKeyOf(std::string_view key) {
  if (key == "children") return "name";
  if (key == "behaviours") return "class";
  if (key == "tweens") return "id";
  return nullptr;
}

// Merges `over` into `base`, pairing entries whose `by` values are equal: [A, B] with [B2, C],
// where B2 has B's key, gives [A, B+B2, C]. Entries without the key or a partner go to the end.
// `objects` is set for children, whose own lists must again merge entry by entry; other entries
// merge as plain objects.
void MergeList(Value& base, Value&& over, const char* by, bool objects) {
  for (Value& item : over) {
    Value* match = nullptr;
    if (const Value* id = Find(item, by)) {
      for (Value& b : base)
        if (const Value* bid = Find(b, by); bid && *bid == *id) {
          match = &b;
          break;
        }
    }
    if (match && match->is_object() && item.is_object()) {
      if (objects)
        MergeObject(*match, std::move(item));
      else
        MergePlain(*match, std::move(item));
    } else {
      base.push_back(std::move(item));
    }
  }
}

}  // namespace

void MergeObject(Value& base, Value&& over) {
  for (auto it = over.begin(); it != over.end(); ++it) {
    const std::string& key = it.key();
    Value& value = it.value();
    auto found = base.find(key);
    if (found == base.end()) {
      base[key] = std::move(value);
      continue;
    }
    // When just one side is an object, the other is spelled out so both can merge: "cone" over
    // {"color": ...} becomes {"id": "cone"} and the color survives. A value with no long form
    // stays as it is and replaces the base's.
    if (found->is_object() && !value.is_object())
      value = Longhand(key, value);
    else if (!found->is_object() && value.is_object())
      *found = Longhand(key, *found);
    const char* by = MergeKeyOf(key);
    if (by && found->is_array() && value.is_array()) {
      MergeList(*found, std::move(value), by, key == "children");
    } else if (found->is_object() && value.is_object()) {
      MergePlain(*found, std::move(value));
    } else {
      *found = std::move(value);
    }
  }
}

namespace {

// MergePlain seen from the other side: `base`'s keys are laid under `over`, copying only what
// `over` lacks, so the object's own keys stay where the parse put them.
void MergePlainUnder(Value& over, const Value& base) {
  for (auto it = base.begin(); it != base.end(); ++it) {
    auto found = over.find(it.key());
    if (found == over.end())
      over.emplace(it.key(), it.value());
    else if (found->is_object() && it.value().is_object())
      MergePlainUnder(*found, it.value());
  }
}

// MergeObject(copy of base, object) without copying what the object replaces anyway.
void MergeObjectUnder(Value& object, const Value& base) {
  for (auto it = base.begin(); it != base.end(); ++it) {
    const std::string& key = it.key();
    auto found = object.find(key);
    if (found == object.end()) {
      object.emplace(key, it.value());
      continue;
    }
    Value& value = *found;
    const Value* under = &it.value();
    Value longhand;
    if (under->is_object() && !value.is_object()) {
      value = Longhand(key, value);
    } else if (!under->is_object() && value.is_object()) {
      // The base is const and shared by every user of the template, so its long form goes into a
      // local that lives until the merge below is done.
      longhand = Longhand(key, *under);
      under = &longhand;
    }
    const char* by = MergeKeyOf(key);
    if (by && under->is_array() && value.is_array()) {
      // Lists keep the template's entries first: merge onto a copy of them, as MergeObject does.
      Value list = *under;
      MergeList(list, std::move(value), by, key == "children");
      value = std::move(list);
    } else if (under->is_object() && value.is_object()) {
      // In the remaining cases the object's own value simply stays, since it wins over the base's.
      MergePlainUnder(value, *under);
    }
  }
}

}  // namespace

void Templates::Add(const Value& entries, std::string_view file, std::string_view section, const Where& at,
                    SceneContext& ctx) {
  if (!entries.is_object()) {
    ctx.Report(at, "expected {\"Name\": {object}}, got " + engine::DescribeValue(entries));
    return;
  }
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    const Where here = at.Key(it.key());
    if (!it.value().is_object()) {
      ctx.Report(here, "a template is an object, got " + engine::DescribeValue(it.value()));
      continue;
    }
    // The first definition stays in force; the second is reported and dropped.
    if (entries_.count(it.key())) {
      ctx.Report(here, "template '" + it.key() + "' is defined twice");
      continue;
    }
    Entry& entry = entries_[it.key()];
    entry.source = &it.value();
    entry.file = file;
    entry.section = section;
  }
}

// Returns the template with its own base already merged in, or null after reporting a problem. The
// work is done once for each template.
const Value* Templates::Expanded(const std::string& name, const Where& at, SceneContext& ctx) {
  auto it = entries_.find(name);
  if (it == entries_.end()) {
    std::vector<std::string_view> names;
    for (const auto& [n, e] : entries_) names.push_back(n);
    ctx.Report(at, "unknown template '" + name + "'" + DidYouMean(name, names));
    return nullptr;
  }
  Entry& entry = it->second;
  if (entry.expanded) return &entry.body;
  // If A is built from B and B from A, expanding A asks for B, which asks for A again while its
  // flag is still up.
  if (entry.expanding) {
    ctx.Report(at, "template '" + name + "' is built from itself");
    return nullptr;
  }
  entry.expanding = true;
  // Apply changes the body in place, so it works on a copy and the parsed file stays as written.
  entry.body = *entry.source;
  // Problems inside a template name the template's own file.
  const Where root(entry.file, "");
  const Where templates = root.Key(entry.section);
  const Where self = templates.Key(it->first);
  const bool ok = Apply(entry.body, self, ctx);
  entry.expanding = false;
  // Set on failure too: the first use returns null, while later ones get the body without its
  // broken base and the problem isn't reported again.
  entry.expanded = true;
  return ok ? &entry.body : nullptr;
}

bool Templates::Apply(Value& object, const Where& at, SceneContext& ctx) {
  auto it = object.find("template");
  if (it == object.end()) return true;
  const Where here = at.Key("template");
  if (!it->is_string()) {
    ctx.Report(here, "expected a template name, got " + engine::DescribeValue(*it));
    object.erase(it);
    return false;
  }
  const std::string name = it->get<std::string>();
  // The name is copied out first because erasing destroys the string. The base's body has lost its
  // own "template" the same way, so the merge can't bring the key back.
  object.erase(it);
  const Value* base = Expanded(name, here, ctx);
  if (!base) return false;
  MergeObjectUnder(object, *base);
  return true;
}

}  // namespace scenefile
