// How deep a JSON text nests, found before parsing: the parsed value is copied, compared and
// printed by recursion, so a value nested thousands deep would overflow the stack later on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Far deeper than any scene, catalog or command needs, far shallower than the stack allows.
constexpr size_t kMaxJsonDepth = 100;

// "" when `text` nests no deeper than `max_depth` lists and objects; otherwise where it goes
// deeper: "line 3, column 7: nested deeper than 100 levels". Comments and texts are skipped.
std::string JsonDepthProblem(std::string_view text, size_t max_depth = kMaxJsonDepth);

}  // namespace engine
