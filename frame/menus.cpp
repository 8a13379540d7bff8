/*
 * Handles the menu buttons and the splash's hand-over, each leading towards another scene. The
 * splash loads its scene directly, while the main menu and the branch choice go through a loading
 * object whose bar does the rest.
 */
#include "frame/menus.h"

#include "ads/child_safety.h"

#include "frame/loading_bar.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace game {

void Splash::LoadNextScene() { world().LoadScene(SceneName); }

void MainMenu::PlayButtonClicked() {
  NoteChildTappedPlay();  // full-screen ads may come from here on, never at launch
  // The target is not set here, so the loading object must already carry its own next scene or
  // object.
  if (engine::GameObject* loading = Loading_Obj.get()) loading->SetActive(true);
}

void ModeSelection::IceCream_ButtonClicked() { Choose("IceCream_ButtonClicked", "09_IceCreamShopping"); }
void ModeSelection::PanCake_ButtonClicked() { Choose("PanCake_ButtonClicked", "10_PanCakeShopping"); }

void ModeSelection::Choose(const char* log_line, const char* scene) {
  engine::Log::Info(log_line);
  ShowLoadingThenScene(LoadingObj.get(), scene);
}

ENGINE_DEFINE_CLASS(Splash, engine::Behaviour, c) {
  c.Field("SceneName", &Splash::SceneName);
  c.Method("LoadNextScene", &Splash::LoadNextScene);
}
ENGINE_DEFINE_CLASS(MainMenu, engine::Behaviour, c) {
  c.Field("Loading_Obj", &MainMenu::Loading_Obj);
  c.Field("AdCallingFunObj", &MainMenu::AdCallingFunObj);
  c.Method("PlayButtonClicked", &MainMenu::PlayButtonClicked);
  // The method has an empty body, so a call by this name does nothing.
  c.Method("ShowInterstitialAds", &MainMenu::ShowInterstitialAds);
}
ENGINE_DEFINE_CLASS(ModeSelection, engine::Behaviour, c) {
  c.Field("LoadingObj", &ModeSelection::LoadingObj);
  c.Method("IceCream_ButtonClicked", &ModeSelection::IceCream_ButtonClicked);
  c.Method("PanCake_ButtonClicked", &ModeSelection::PanCake_ButtonClicked);
}

}  // namespace game
