#include "cake/saved_cake_choices.h"

#include <string>

#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"

namespace game {

int SavedChoice(engine::World& world, const char* key, size_t count) {
  const int saved = world.prefs().GetInt(key);
  if (saved >= 0 && static_cast<size_t>(saved) < count) return saved;
  engine::Log::Once(std::string("saved-choice:") + key + ":" + std::to_string(saved), engine::LogLevel::kWarning,
                    std::string("saved ") + key + " = " + std::to_string(saved) + " is not one of the " +
                        std::to_string(count) + " choices; the first one is used");
  return 0;
}

int SavedCakeShape(engine::World& world) {
  return SavedChoice(world, "CurrentShapeSelected_IceCream", kCakeShapes);
}

int SavedCakeTray(engine::World& world, size_t trays) {
  return SavedChoice(world, "CurrentTraySelected_IceCream", trays);
}

int SavedCakeCream(engine::World& world) { return SavedChoice(world, "CurrentSelected_CakeCream", kCakeCreams); }

}  // namespace game
