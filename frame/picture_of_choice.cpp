/*
 * Turns a shared number, found by its "Holder.Name" path, into the sprite its object displays,
 * afresh each time the object is shown. The lookup gives nothing for a path without a dot, an
 * unknown holder or name, or a value that is not an integer. That case and a number outside the
 * list are each logged once per object, and the sprite stays untouched.
 */
#include "frame/picture_of_choice.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "frame/sprite_swap.h"
#include "platform/engine/log.h"
#include "platform/engine/shared_values.h"

namespace game {
namespace {

// The shared whole number named "Holder.Name"; none when there is no such value.
std::optional<int> SharedInt(const std::string& path) {
  // The split is at the first dot, so "A.B.C" means the entry "B.C" of holder "A".
  const size_t dot = path.find('.');
  if (dot == std::string::npos) return std::nullopt;
  const auto& holders = engine::SharedValues::Get().holders();
  auto holder = holders.find(path.substr(0, dot));
  if (holder == holders.end()) return std::nullopt;
  for (const auto& entry : holder->second) {
    if (entry.name != path.substr(dot + 1)) continue;
    const engine::Value v = entry.get();
    if (v.is_number_integer()) return v.get<int>();
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

void PictureOfChoice::OnShown() {
  const std::optional<int> choice = SharedInt(Value);
  const std::string where = "PictureOfChoice on '" + object().Path() + "'";
  if (!choice) {
    engine::Log::Once("choice-value:" + object().Path(), engine::LogLevel::kError,
                      where + ": no shared whole number named '" + Value + "'");
    return;
  }
  // Choices count from 1: with six sprites, 1 to 6 pass and 6 picks index 5. A 0 let through would
  // become index -1, which wraps to a huge size_t.
  if (*choice < 1 || *choice > static_cast<int>(Sprites.size())) {
    engine::Log::Once("choice-range:" + object().Path(), engine::LogLevel::kError,
                      where + ": " + Value + " is " + std::to_string(*choice) + ", but there are " +
                          std::to_string(Sprites.size()) + " pictures");
    return;
  }
  SetSprite(&object(), Sprites[static_cast<size_t>(*choice - 1)]);
}

ENGINE_DEFINE_CLASS(PictureOfChoice, engine::Behaviour, c) {
  c.Field("Value", &PictureOfChoice::Value);
  c.Field("Sprites", &PictureOfChoice::Sprites);
}

}  // namespace game
