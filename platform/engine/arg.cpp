/*
 * Tells which kind of argument a by-name call carries, names that kind in words, and converts the
 * argument to the kind a method wants.
 */
#include "platform/engine/arg.h"

namespace engine {

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::kNone: return "no argument";
    case ArgKind::kInt: return "an int";
    case ArgKind::kFloat: return "a float";
    case ArgKind::kString: return "a string";
    case ArgKind::kObject: return "an object";
  }
  return "?";
}

ArgKind KindOf(const Arg& arg) {
  // The numbers are positions in the Arg variant, so reordering its alternatives means renumbering
  // these cases.
  switch (arg.index()) {
    case 1: return ArgKind::kInt;
    case 2: return ArgKind::kFloat;
    case 3: return ArgKind::kString;
    case 4: return ArgKind::kObject;
    default: return ArgKind::kNone;
  }
}

// Writes out only on success: int 3 becomes 3.0f, a float is refused for an int, and a missing
// argument becomes zero, empty text or an empty reference.
bool ConvertArg(const Arg& in, ArgKind want, Arg& out) {
  const ArgKind have = KindOf(in);
  if (want == ArgKind::kNone) return out = std::monostate{}, true;
  if (have == want) return out = in, true;
  if (want == ArgKind::kFloat && have == ArgKind::kInt) return out = static_cast<float>(std::get<int>(in)), true;
  if (want == ArgKind::kString && have == ArgKind::kNone) return out = std::string(), true;
  if (want == ArgKind::kInt && have == ArgKind::kNone) return out = 0, true;
  if (want == ArgKind::kFloat && have == ArgKind::kNone) return out = 0.0f, true;
  if (want == ArgKind::kObject && have == ArgKind::kNone) return out = ObjectRef(), true;
  return false;
}

}  // namespace engine
