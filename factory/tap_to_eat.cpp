/*
 * Turns presses into bites by copying a template object, and counts the copies to decide when to
 * offer another helping. Each press goes through MakeBite, is placed under the finger and is kept
 * in the bite list; the list's size against index brings up the prompt. The prompt's button
 * destroys the bites and resets the class-wide flag, so the count starts over.
 */
#include "factory/tap_to_eat.h"

#include <string>

#include "frame/scene_tween_steps.h"
#include "platform/engine/log.h"
#include "platform/engine/shared_values.h"
#include "platform/engine/world.h"
#include "frame/sound_controller.h"

namespace game {
namespace {

void ShowPrompt(const engine::ObjectRef& text) {
  engine::GameObject* o = text.get();
  if (!o) return;
  o->SetActive(true);
  RestartSceneTween(o, "ShowText");
}

// A copy of the bite template's look (its sprites, transform and children), live at once.
engine::GameObject& CopyLook(const engine::GameObject& from, engine::GameObject& parent) {
  engine::GameObject& to = parent.world().Create(from.name(), &parent);
  to.SetTag(from.tag());
  to.SetLocalPosition(from.local_position());
  to.SetLocalRotation(from.local_rotation());
  to.SetLocalScale(from.local_scale());
  if (const engine::SpriteRenderer* sprite = from.sprite()) {
    engine::SpriteRenderer& copy = to.Add<engine::SpriteRenderer>();
    copy = *sprite;
    // The assignment above copies the whole renderer, including its owner pointer, which would
    // still name the template; it has to point at the new object.
    copy.owner = &to;
  }
  for (const engine::GameObject* child : from.children()) {
    // Children are copied at every depth and keep their own active state, so a part switched off
    // in the template stays off in the bite.
    CopyLook(*child, to).SetActive(child->active_self());
  }
  return to;
}

}  // namespace

void TapToEatScript_F_Live::OnStart() {
  // The flag is static and survives this object, so a value left by an earlier visit would keep
  // the prompt from showing.
  ShowEatAgainOneTime = false;
  ShowPrompt(TapToEatText);
}

void TapToEatScript_F_Live::OnPress(const engine::PointerEvent& e) {
  if (engine::GameObject* hint = TapToEatText.get()) hint->SetActive(false);
  if (engine::GameObject* bite = MakeBite()) {
    PlayCue(&SoundController::Buttons, 0);  // every bite is heard
    MaskPrefabs_TapToEat.emplace_back(bite);
    // Without a camera the event's own world position is used. Either way z is set to 0, which
    // keeps the bites on one plane.
    engine::Vec3 at = MyCamera ? MyCamera->ScreenToWorld(e.screen, world().viewport()) : e.world;
    at.z = 0;
    bite->SetPosition(at);
  }
  // With index 3 the third bite shows the prompt; a fourth press still adds a bite, but the flag
  // stops the prompt's tween from restarting.
  if (static_cast<int>(MaskPrefabs_TapToEat.size()) >= index && !ShowEatAgainOneTime) {
    ShowPrompt(EatAgainText);
    ShowEatAgainOneTime = true;
  }
}

void TapToEatScript_F_Live::EatAginButtonClciked() {
  // A listed bite may already be gone, so each reference is checked before it is destroyed; the
  // list is emptied afterwards, or the old entries would still count towards index.
  for (const engine::ObjectRef& bite : MaskPrefabs_TapToEat)
    if (engine::GameObject* o = bite.get()) o->Destroy();
  MaskPrefabs_TapToEat.clear();
  if (engine::GameObject* prompt = EatAgainText.get()) prompt->SetActive(false);
  ShowEatAgainOneTime = false;
}

engine::GameObject* TapToEatScript_F_Live::MakeBite() {
  const engine::GameObject* mask = Mask.get();
  if (!mask) {
    engine::Log::Once("tap-to-eat:no-mask:" + object().Path(), engine::LogLevel::kError,
                      "'" + object().Path() + "' has no bite template (Mask); a press leaves no bite");
    return nullptr;
  }
  return &CopyLook(*mask, object());
}

ENGINE_DEFINE_CLASS(TapToEatScript_F_Live, engine::Behaviour, c) {
  using T = TapToEatScript_F_Live;
  c.Field("Mask", &T::Mask);
  c.Field("MyCamera", &T::MyCamera);
  c.Field("TapToEatText", &T::TapToEatText);
  c.Field("EatAgainText", &T::EatAgainText);
  c.Field("Character", &T::Character);
  c.Field("MaskPrefabs_TapToEat", &T::MaskPrefabs_TapToEat);
  c.Field("index", &T::index);
  c.Method("EatAginButtonClciked", &T::EatAginButtonClciked);
}

// Readable and writable by name for scripted play and tests.
ENGINE_SHARED_VALUES(TapToEatScript_F_Live) {
  v.Add("ShowEatAgainOneTime", &TapToEatScript_F_Live::ShowEatAgainOneTime);
}

}  // namespace game
