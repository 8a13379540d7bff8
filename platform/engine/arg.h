// The optional argument of a method called by name.
#pragma once

#include <string>
#include <variant>

#include "platform/engine/object_ref.h"

namespace engine {

enum class ArgKind { kNone, kInt, kFloat, kString, kObject };

using Arg = std::variant<std::monostate, int, float, std::string, ObjectRef>;

const char* ArgKindName(ArgKind kind);  // "none", "int", ...
ArgKind KindOf(const Arg& arg);
// Converts an argument to what a method takes: an int serves a float, anything serves none.
bool ConvertArg(const Arg& in, ArgKind want, Arg& out);

}  // namespace engine
