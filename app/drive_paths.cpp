/*
 * Converts between objects and paths that number same-named siblings. UniquePath walks from the
 * object up to its root, while FindUnique walks down one level per step. Both must count siblings
 * in the same order, or a path written by one would lead the other to a different object.
 */
#include "app/drive_paths.h"

#include <charconv>
#include <vector>

namespace app {
namespace {

// The siblings of `o` (the root objects when it has no parent).
std::vector<engine::GameObject*> SiblingsOf(const engine::GameObject& o) {
  if (o.parent()) return o.parent()->children();
  std::vector<engine::GameObject*> roots;
  // Roots are counted in ForEachObject order here and in FindUnique, so their numbers agree.
  o.world().ForEachObject([&](engine::GameObject& each) {
    if (!each.parent()) roots.push_back(&each);
  });
  return roots;
}

std::string Step(const engine::GameObject& o) {
  int same = 0, mine = 0;
  for (const engine::GameObject* s : SiblingsOf(o)) {
    if (s->name() != o.name()) continue;
    ++same;
    if (s == &o) mine = same;
  }
  return same > 1 ? o.name() + "[" + std::to_string(mine) + "]" : o.name();
}

// Splits "Milk[2]" into "Milk" and 2; a plain name is number 1.
void ParseStep(std::string_view step, std::string_view& name, int& k) {
  // The whole step stays the name unless it ends in a proper number: "Milk[2]" gives 2, but
  // "Milk[0]", "Milk[x]" and "[2]" are kept as plain names.
  name = step;
  k = 1;
  if (step.size() < 3 || step.back() != ']') return;
  const size_t open = step.rfind('[');
  if (open == std::string_view::npos || open == 0) return;
  int n = 0;
  const auto [end, error] = std::from_chars(step.data() + open + 1, step.data() + step.size() - 1, n);
  if (error != std::errc() || end != step.data() + step.size() - 1 || n < 1) return;
  name = step.substr(0, open);
  k = n;
}

}  // namespace

std::string UniquePath(const engine::GameObject& o) {
  std::string path = Step(o);
  for (const engine::GameObject* p = o.parent(); p; p = p->parent()) path = Step(*p) + "/" + path;
  return path;
}

engine::GameObject* FindUnique(engine::World& world, std::string_view path) {
  if (engine::GameObject* plain = world.Find(path)) return plain;  // an object may really be named "x[2]"
  std::vector<engine::GameObject*> level;
  world.ForEachObject([&](engine::GameObject& each) {
    if (!each.parent()) level.push_back(&each);
  });
  engine::GameObject* at = nullptr;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    std::string_view name;
    int k = 1;
    ParseStep(path.substr(0, slash), name, k);
    at = nullptr;
    // The count drops on matching names only: for "Milk[2]" the first Milk takes k to 1 and the
    // second to 0, which selects it.
    for (engine::GameObject* candidate : level)
      if (candidate->name() == name && --k == 0) {
        at = candidate;
        break;
      }
    if (!at) return nullptr;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
    level = at->children();
  }
  return at;
}

}  // namespace app
