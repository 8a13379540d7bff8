// A countdown display with a ticking clock, and the tab switcher of the shop panels.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"

namespace game {

class TimerScript_F_Live : public engine::Behaviour {
  ENGINE_CLASS(TimerScript_F_Live)
 public:
  float TimeLeft = 0;  // seconds remaining
  bool TimerOn = false;
  engine::ComponentRef<engine::Text> TimerTxt;
  engine::ComponentRef<engine::AudioSource> ClockSound;

  void OnShown() override;
  void OnUpdate(float dt) override;

 protected:
  virtual void TimeIsUp() {}

 private:
  engine::Routine Tick();
};

class TimerScript : public TimerScript_F_Live {
  ENGINE_CLASS(TimerScript)
 protected:
  void TimeIsUp() override;
};

class ShopPanel_F_Live : public engine::Behaviour {
  ENGINE_CLASS(ShopPanel_F_Live)
 public:
  std::vector<engine::ObjectRef> clickedButtons;     // not used
  std::vector<engine::ObjectRef> clickedGameObjects; // one tab head per panel; its first child is the highlight
  std::vector<engine::ObjectRef> panels;
  void itemsClicked(int i);
};

}  // namespace game
