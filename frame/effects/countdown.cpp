/*
 * Counts seconds down on a text while a clock ticks, and separately switches shop tabs. Being
 * shown arms the timer and starts the Tick routine; OnUpdate then lowers TimeLeft until it is used
 * up, calls the TimeIsUp hook and stops both.
 */
#include "frame/effects/countdown.h"

#include <cmath>
#include <string>

#include "platform/engine/log.h"

namespace game {

void TimerScript_F_Live::OnShown() {
  TimerOn = true;
  StartRoutine(Tick());
}

engine::Routine TimerScript_F_Live::Tick() {
  for (;;) {
    co_await engine::WaitSeconds(0);
    ClockSound->Play();
    co_await engine::WaitSeconds(1);
  }
}

void TimerScript_F_Live::OnUpdate(float dt) {
  if (!TimerOn) return;
  if (TimeLeft > 0) {
    // The added second rounds a started second up: 4.3 left shows 5, and 75.2 left shows 16 after
    // the wrap. A last step slightly below zero shows 0.
    TimeLeft -= dt;
    // Seconds only: the display wraps every minute.
    const int shown = static_cast<int>(std::floor(std::fmod(TimeLeft + 1, 60.0f)));
    TimerTxt->text = std::to_string(shown);
    return;
  }
  // Reached on the update after TimeLeft fell to zero or below; the negative rest is then dropped.
  TimeIsUp();
  TimeLeft = 0;
  TimerOn = false;
  // Tick has no end of its own, so the clock would go on ticking without this.
  StopAllRoutines();
}

void TimerScript::TimeIsUp() { engine::Log::Info("Time is UP!"); }

void ShopPanel_F_Live::itemsClicked(int i) {
  for (const auto& p : panels)
    if (p) p->SetActive(false);
  for (const auto& head : clickedGameObjects)
    if (head && head->child(0)) head->child(0)->SetActive(false);
  // Checked after everything is hidden, so a bad index leaves no tab open. The index must fit both
  // lists: with 4 panels and 3 heads, 3 is refused.
  if (i < 0 || static_cast<size_t>(i) >= panels.size() || static_cast<size_t>(i) >= clickedGameObjects.size()) {
    engine::Log::Once("tab:" + object().Path(), engine::LogLevel::kError,
                      "'" + object().Path() + "': no tab " + std::to_string(i));
    return;
  }
  if (panels[i]) panels[i]->SetActive(true);
  if (clickedGameObjects[i] && clickedGameObjects[i]->child(0)) clickedGameObjects[i]->child(0)->SetActive(true);
}

ENGINE_DEFINE_CLASS(TimerScript_F_Live, engine::Behaviour, c) {
  c.Field("TimeLeft", &TimerScript_F_Live::TimeLeft);
  c.Field("TimerOn", &TimerScript_F_Live::TimerOn);
  c.Field("TimerTxt", &TimerScript_F_Live::TimerTxt);
  c.Field("ClockSound", &TimerScript_F_Live::ClockSound);
}
ENGINE_DEFINE_CLASS(TimerScript, TimerScript_F_Live, c) {}
ENGINE_DEFINE_CLASS(ShopPanel_F_Live, engine::Behaviour, c) {
  c.Field("clickedButtons", &ShopPanel_F_Live::clickedButtons);
  c.Field("clickedGameObjects", &ShopPanel_F_Live::clickedGameObjects);
  c.Field("panels", &ShopPanel_F_Live::panels);
  c.Method("itemsClicked", &ShopPanel_F_Live::itemsClicked);
}

}  // namespace game
