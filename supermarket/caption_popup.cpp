/*
 * Keeps one caption up per parent: a newly shown caption silences and hides its active siblings,
 * then hides itself after Seconds.
 */
#include "supermarket/caption_popup.h"

#include "platform/engine/audio_source.h"
#include "platform/engine/game_object.h"

namespace game {

void CaptionPopup::OnShown() {
  if (engine::GameObject* parent = object().parent())
    for (engine::GameObject* other : parent->children())
      if (other != &object() && other->active_self() && other->GetBehaviour<CaptionPopup>()) {
        if (engine::AudioSource* voice = other->audio()) voice->Stop();  // one voice at a time too
        other->SetActive(false);
      }
  // Invoke finds Hide by its registered name, so the two strings must match.
  Invoke("Hide", Seconds);
}

ENGINE_DEFINE_CLASS(CaptionPopup, engine::Behaviour, c) {
  c.Field("Seconds", &CaptionPopup::Seconds);
  c.Method("Hide", &CaptionPopup::Hide);
}

}  // namespace game
