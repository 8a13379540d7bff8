#include "selection/header_selection.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "frame/sprite_swap.h"

namespace game {
namespace {

const engine::Vec3 kSelectedScale{1.05f, 1.05f, 1};
const engine::Vec3 kRestScale{1, 1, 1};

// Moves the button's scale towards `to` by `fraction` of what is left, shows `image` on it
// and lets it be tapped or not.
void Approach(engine::GameObject& button, engine::Vec3 to, float fraction, engine::SpriteRef image, bool tappable) {
  const engine::Vec3 s = button.local_scale();
  button.SetLocalScale(s + (to - s) * fraction);
  SetSprite(&button, image);
  if (auto* tap = button.Get<engine::ScreenButton>()) tap->interactable = tappable;
}

}  // namespace

void HeaderSelection::OnStart() {
  if (engine::GameObject* parent = ParentObj.get()) {
    engine::ObjectRef row(&object());
    for (engine::GameObject* child : parent->children()) {
      AllButtons.emplace_back(child);
      auto* tap = child->Get<engine::ScreenButton>();
      if (!tap) {
        engine::Log::Once("header-no-button:" + child->Path(), engine::LogLevel::kError,
                          "'" + child->Path() + "' is in a header row but has no screen button");
        continue;
      }
      // The row may go before its buttons: the handler then does nothing.
      tap->listeners.push_back([row, button = engine::ObjectRef(child)] {
        if (engine::GameObject* o = row.get())
          if (auto* header = o->GetBehaviour<HeaderSelection>()) header->Item_ButtonClicked(button.get());
      });
    }
  }
  SelectCurrentCharacter();
}

void HeaderSelection::SelectCurrentCharacter() {
  // A button left selected from before would otherwise stay large and untappable for good.
  if (SelectedObject.get() && SelectedObject != CurrentCharacter) PreviousObject = SelectedObject;
  SelectedObject = CurrentCharacter;
}

void HeaderSelection::Item_ButtonClicked(engine::GameObject* CurrentItem) {
  if (!CurrentItem || engine::ObjectRef(CurrentItem) == SelectedObject) return;  // already the selected one
  if (SelectedObject.get()) PreviousObject = SelectedObject;
  SelectedObject = engine::ObjectRef(CurrentItem);
}

void HeaderSelection::OnUpdate(float dt) {
  const float fraction = std::min(1.0f, 10 * dt);
  if (engine::GameObject* selected = SelectedObject.get())
    Approach(*selected, kSelectedScale, fraction, SelectedImage, false);
  if (engine::GameObject* previous = PreviousObject.get())
    Approach(*previous, kRestScale, fraction, PreviousImage, true);
}

ENGINE_DEFINE_CLASS(HeaderSelection, engine::Behaviour, c) {
  using H = HeaderSelection;
  c.Field("ParentObj", &H::ParentObj);
  c.Field("AllButtons", &H::AllButtons);
  c.Field("SelectedImage", &H::SelectedImage);
  c.Field("PreviousImage", &H::PreviousImage);
  c.Field("CurrentCharacter", &H::CurrentCharacter);
  c.Field("PreviousObject", &H::PreviousObject);
  c.Field("SelectedObject", &H::SelectedObject);
  c.Method("Item_ButtonClicked", &H::Item_ButtonClicked);
}

}  // namespace game
