// The three menu screens: the splash, the main menu and the choice of branch.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"

namespace game {

class Splash : public engine::Behaviour {
  ENGINE_CLASS(Splash)
 public:
  std::string SceneName;  // the scene after the splash
  void LoadNextScene();   // called by the splash's timeline or a timed call
};

class MainMenu : public engine::Behaviour {
  ENGINE_CLASS(MainMenu)
 public:
  engine::ObjectRef Loading_Obj;      // the loading screen the Play button shows
  engine::ObjectRef AdCallingFunObj;  // not used by the menu
  void PlayButtonClicked();
  void ShowInterstitialAds() {}
};

class ModeSelection : public engine::Behaviour {
  ENGINE_CLASS(ModeSelection)
 public:
  engine::ObjectRef LoadingObj;
  void IceCream_ButtonClicked();
  void PanCake_ButtonClicked();

 private:
  void Choose(const char* log_line, const char* scene);
};

}  // namespace game
