/*
 * Describes classes and records at run time, so that fields and methods can be found by name.
 * Class lookups walk from the derived class up through its bases, and the nearest match wins. The
 * registry maps class names to these descriptions, while records are read and written field by
 * field as keyed objects.
 */
#include "platform/engine/class_info.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/engine/behaviour.h"

namespace engine {

const FieldInfo* RecordInfo::FindField(std::string_view name) const {
  for (const FieldInfo& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

// Returns an empty string on success. Reading stops at the first bad key, and fields read before
// it keep their new values. A field's own error gets its key in front, as in "x: ...".
std::string ReadRecord(const RecordInfo& record, void* self, const Value& v, FieldContext& ctx) {
  if (!v.is_object()) return "expected a " + record.name() + " record {field: value}, got " + DescribeValue(v);
  for (const auto& [key, value] : v.items()) {
    const FieldInfo* f = record.FindField(key);
    if (!f) return record.name() + " has no field '" + key + "'";
    std::string error = f->read(self, value, ctx);
    if (!error.empty()) return key + ": " + error;
  }
  return {};
}

void WriteRecord(const RecordInfo& record, const void* self, Value& out) {
  out = Value::object();
  for (const FieldInfo& f : record.fields()) f.write(self, out[f.name]);
}

ClassInfo::ClassInfo(std::string name, const ClassInfo* base, std::function<std::unique_ptr<Behaviour>()> factory)
    : name_(std::move(name)), base_(base), factory_(std::move(factory)) {}

// Compares addresses, not names, so each class needs a single ClassInfo. A class counts as its own
// kind.
bool ClassInfo::IsA(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->base_)
    if (c == &other) return true;
  return false;
}

std::unique_ptr<Behaviour> ClassInfo::Create() const { return factory_ ? factory_() : nullptr; }

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
  for (const ClassInfo* c = this; c; c = c->base_)
    for (const FieldInfo& f : c->fields_)
      if (f.name == name) return &f;
  return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(Name name) const {
  for (const ClassInfo* c = this; c; c = c->base_) {
    auto it = c->methods_.find(name);
    if (it != c->methods_.end()) return &it->second;
  }
  return nullptr;
}

std::vector<const FieldInfo*> ClassInfo::AllFields() const {
  std::vector<const FieldInfo*> all;
  std::set<std::string> seen;
  // The walk goes derived first, so seen keeps out a base field of the same name, in line with
  // FindField.
  for (const ClassInfo* c = this; c; c = c->base_)
    for (const FieldInfo& f : c->fields_)
      if (seen.insert(f.name).second) all.push_back(&f);
  return all;
}

std::vector<Name> ClassInfo::AllMethods() const {
  // The set drops repeated names and sorts the rest by text.
  std::set<std::string> names;
  for (const ClassInfo* c = this; c; c = c->base_)
    for (const auto& [name, m] : c->methods_) names.insert(name.str());
  std::vector<Name> out;
  for (const auto& n : names) out.emplace_back(n);
  return out;
}

ClassRegistry& ClassRegistry::Get() {
  static ClassRegistry* registry = new ClassRegistry();  // filled by static initialisers
  return *registry;
}

// Keeps the address, so cls must outlive its use here; a second class of the same name replaces
// the first.
void ClassRegistry::Add(const ClassInfo& cls) { classes_[cls.name()] = &cls; }

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> ClassRegistry::All() const {
  std::vector<const ClassInfo*> all;
  for (const auto& [name, cls] : classes_) all.push_back(cls);
  return all;
}

}  // namespace engine

namespace engine {

std::string FieldLabel(const Behaviour& b, const void* field) {
  const ClassInfo& cls = b.class_info();
  const void* self = &b;  // class fields are reached from the Behaviour, as their readers are
  // A base field hidden by a derived one of the same name isn't in AllFields, so its label is the
  // bare class name, as for an unknown address.
  for (const FieldInfo* f : cls.AllFields())
    if (f->address_ && f->address(self) == field) return cls.name() + "." + f->name;
  return cls.name();
}

}  // namespace engine
