/*
 * Turns an object's list of behaviours into live instances in two steps that must run in order on
 * the same list. MakeBehaviours adds the instances and notes which entry each came from;
 * ReadBehaviourFields uses those notes to fill in the fields later. An entry that is refused marks
 * the object unsure, and CheckCall then does not complain about a method that the refused
 * behaviour might have had. Once the fields are read, lists with a minimum length are measured.
 */
#include "platform/scenefile/behaviour_reader.h"

#include <algorithm>
#include <string>

#include "platform/scenefile/suggest.h"
#include "platform/scenefile/value_reader.h"

namespace scenefile {
namespace {

std::vector<std::string_view> FieldNames(const engine::ClassInfo& cls) {
  std::vector<std::string_view> names;
  for (const engine::FieldInfo* f : cls.AllFields()) names.push_back(f->name);
  return names;
}

}  // namespace

// The result may be shorter than `list`: with a broken entry 0 and a good entry 1 it holds one
// item, whose index is 1.
std::vector<StagedBehaviour> MakeBehaviours(const Value& list, GameObject& object, const Where& at, SceneContext& ctx) {
  std::vector<StagedBehaviour> made;
  if (!list.is_array()) {
    ctx.Report(at, "expected a list of {\"class\": ...}, got " + engine::DescribeValue(list));
    ctx.MarkUnsure(object);
    return made;
  }
  const auto& registry = engine::ClassRegistry::Get();
  for (size_t i = 0; i < list.size(); ++i) {
    const Where here = at.Index(i);
    const Value* cls_name = Find(list[i], "class");
    if (!list[i].is_object() || !cls_name || !cls_name->is_string()) {
      ctx.Report(here, "expected {\"class\": \"Name\", field: value, ...}, got " + engine::DescribeValue(list[i]));
      ctx.MarkUnsure(object);
      continue;
    }
    const std::string& name = cls_name->get_ref<const std::string&>();
    const engine::ClassInfo* cls = registry.Find(name);
    const Where class_at = here.Key("class");
    if (!cls) {
      std::vector<std::string_view> names;
      for (const engine::ClassInfo* c : registry.All()) names.push_back(c->name());
      ctx.Report(class_at, "unknown class '" + name + "'" + DidYouMean(name, names));
      ctx.MarkUnsure(object);
      continue;
    }
    if (cls->abstract()) {
      ctx.Report(class_at, "class '" + name + "' is abstract: list one of the classes made from it");
      ctx.MarkUnsure(object);
      continue;
    }
    if (engine::Behaviour* b = object.AddBehaviour(*cls)) made.push_back({b, i});
  }
  return made;
}

// Entries are used without checking their shape again, because `made` holds only those that
// MakeBehaviours found to be objects with a known class.
void ReadBehaviourFields(const Value& list, const std::vector<StagedBehaviour>& made, const Where& at,
                         SceneContext& ctx) {
  for (const StagedBehaviour& s : made) {
    const Value& entry = list[s.index];
    const engine::ClassInfo& cls = s.behaviour->class_info();
    const Where here = at.Index(s.index);
    // Fields get the behaviour's own pointer: see FieldOwner in class_info.h.
    void* self = static_cast<engine::Behaviour*>(s.behaviour);
    const std::vector<const engine::FieldInfo*>& lists = ctx.IndexedListsOf(cls);
    // Fields whose value was refused. They have had their report, so the length check below passes
    // over them.
    std::vector<const engine::FieldInfo*> broken;
    std::vector<std::pair<const engine::FieldInfo*, size_t>> given;  // lists read from the entry
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      if (it.key() == "class") continue;
      const Where field_at = here.Key(it.key());
      const engine::FieldInfo* f = cls.FindField(it.key());
      if (!f) {
        ctx.Report(field_at, cls.name() + " has no field '" + it.key() + "'" + DidYouMean(it.key(), FieldNames(cls)));
        continue;
      }
      std::string error = f->read(self, it.value(), ctx);
      if (error.empty()) {
        // Remembers the length from the data, which spares writing the whole field out again just
        // to count it.
        if (f->min_items > 0 && it.value().is_array()) given.push_back({f, it.value().size()});
        continue;
      }
      ctx.Report(field_at, error);
      broken.push_back(f);
    }
    // The game's code reaches into these lists by index: a short one would fail in play.
    for (const engine::FieldInfo* f : lists) {
      if (std::find(broken.begin(), broken.end(), f) != broken.end()) continue;
      // A list read from the entry has the entry's length; only a default is asked of the field.
      auto read = std::find_if(given.begin(), given.end(), [f](const auto& g) { return g.first == f; });
      // With a minimum of 3, an entry that gives 2 items is reported as having 2. If the entry
      // leaves the field out, the value the behaviour was made with is written to `now` and
      // counted, and anything but an array counts as 0.
      size_t have = 0;
      if (read != given.end()) {
        have = read->second;
      } else {
        Value now;
        f->write(self, now);
        have = now.is_array() ? now.size() : 0;
      }
      if (have >= f->min_items) continue;
      const Where field_at = here.Key(f->name);
      ctx.Report(field_at, "needs at least " + std::to_string(f->min_items) + " entries, has " + std::to_string(have));
    }
  }
}

}  // namespace scenefile
