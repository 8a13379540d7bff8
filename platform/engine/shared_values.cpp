/*
 * Builds a process-wide table of named variables, grouped by holder. Each Add overload wraps a
 * variable's address in a getter and a type-checked setter, AddHolder files the finished entries,
 * and Snapshot calls the getters to produce JSON of the current values.
 */
#include "platform/engine/shared_values.h"

#include <nlohmann/json.hpp>

namespace engine {

SharedValues& SharedValues::Get() {
  static SharedValues* values = new SharedValues();  // filled by static initialisers
  return *values;
}

void SharedValues::AddHolder(std::string holder, std::vector<Entry> entries) {
  // A holder registered twice gets both lists joined; if a name repeats, Snapshot shows the later
  // entry.
  auto& list = holders_[std::move(holder)];
  for (auto& e : entries) list.push_back(std::move(e));
}

Value SharedValues::Snapshot() const {
  Value out = Value::object();
  for (const auto& [holder, entries] : holders_) {
    Value values = Value::object();
    for (const Entry& e : entries) values[e.name] = e.get();
    out[holder] = std::move(values);
  }
  return out;
}

void SharedValuesBuilder::Add(std::string name, bool* value) {
  entries.push_back({std::move(name), [value] { return Value(*value); },
                     [value](const Value& v) { return v.is_boolean() ? (*value = v.get<bool>(), true) : false; }});
}

void SharedValuesBuilder::Add(std::string name, int* value) {
  // Only JSON integers are accepted: 3 is stored, while 3.0 is refused and leaves the variable
  // unchanged. The float overload takes both.
  entries.push_back({std::move(name), [value] { return Value(*value); },
                     [value](const Value& v) { return v.is_number_integer() ? (*value = v.get<int>(), true) : false; }});
}

void SharedValuesBuilder::Add(std::string name, float* value) {
  entries.push_back({std::move(name), [value] { return Value(*value); },
                     [value](const Value& v) { return v.is_number() ? (*value = v.get<float>(), true) : false; }});
}

}  // namespace engine
