/*
 * Waits for a trigger object to go live, then starts the whole party in one call and leaves only
 * the praise to a later update.
 */
#include "frame/celebration.h"

#include "frame/scene_tween_steps.h"
#include "platform/engine/world.h"

namespace game {

void Celebration::OnUpdate(float) {
  if (!celebrated_) {
    if (engine::GameObject* start = StartWith.get(); start && start->live()) Celebrate();
  }
  // A negative time means no praise is pending; resetting it before playing makes the praise sound
  // once per party.
  if (praise_at_ >= 0 && world().time() >= praise_at_) {
    praise_at_ = -1;
    Play(Praise);
  }
}

// Has no guard of its own: a direct call while celebrated_ is set repeats the party and
// reschedules the praise.
void Celebration::Celebrate() {
  celebrated_ = true;
  for (const engine::ObjectRef& ref : Show)
    if (engine::GameObject* o = ref.get()) o->SetActive(true);
  for (const engine::ObjectRef& ref : Confetti)
    if (engine::GameObject* o = ref.get(); o && o->particles()) o->particles()->Play();
  if (engine::GameObject* dancer = Dancer.get())
    for (const std::string& dance : Dances) RestartSceneTween(dancer, dance);
  Play(Cheer);
  // At time 10 with the default delay, the praise is due at about 11.1.
  praise_at_ = Praise.id.empty() ? -1 : world().time() + PraiseDelay;
}

void Celebration::Play(engine::SoundRef clip) {
  voice_.Play(object(), clip, "Celebration");
}

ENGINE_DEFINE_CLASS(Celebration, engine::Behaviour, c) {
  c.Field("StartWith", &Celebration::StartWith);
  c.Field("Confetti", &Celebration::Confetti);
  c.Field("Show", &Celebration::Show);
  c.Field("Cheer", &Celebration::Cheer);
  c.Field("Praise", &Celebration::Praise);
  c.Field("PraiseDelay", &Celebration::PraiseDelay);
  c.Field("Dancer", &Celebration::Dancer);
  c.Field("Dances", &Celebration::Dances);
  c.Method("Celebrate", &Celebration::Celebrate);
}

}  // namespace game
