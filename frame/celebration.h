// The party at the end of a treat: confetti, a cheer, a word of praise and a dancing friend.
//
//   {"class": "Celebration", "StartWith": "Modes/Decoration/TapToEat/EatAgain",
//    "Confetti": ["Modes/Decoration/Party/Confetti1"], "Cheer": "cheer", "Praise": "say_all_done",
//    "Dancer": "Modes/Decoration/TapToEat/Face", "Dances": ["Dance", "Hop"]}
//
// It celebrates once, as soon as its `StartWith` object is live (or when "Celebrate" is called),
// so a mode needs no code to throw the party.
#pragma once

#include <string>
#include <vector>

#include "frame/own_voice.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class Celebration : public engine::Behaviour {
  ENGINE_CLASS(Celebration)
 public:
  engine::ObjectRef StartWith;               // the party starts when this shows
  std::vector<engine::ObjectRef> Confetti;   // particle systems, played together
  std::vector<engine::ObjectRef> Show;       // shown for the party (a banner, say)
  engine::SoundRef Cheer;                    // played at once
  engine::SoundRef Praise;                   // said after PraiseDelay
  float PraiseDelay = 1.1f;  // lets the cheer ring out first
  engine::ObjectRef Dancer;                  // restarts its scene tweens named in Dances
  std::vector<std::string> Dances;

  void OnShown() override { celebrated_ = false; }
  void OnUpdate(float dt) override;
  void Celebrate();

  bool celebrated() const { return celebrated_; }

 private:
  void Play(engine::SoundRef clip);
  bool celebrated_ = false;
  double praise_at_ = -1;
  OwnVoice voice_;
};

}  // namespace game
