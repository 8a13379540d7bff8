// A loading screen: its bar fills from empty over about ten seconds, then it either shows the
// next object and hides itself, or loads the next scene. Each frame does exactly one of these.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"

namespace game {

class LoadingBar : public engine::Behaviour {
  ENGINE_CLASS(LoadingBar)
 public:
  engine::ComponentRef<engine::ScreenImage> imageComp;  // the bar; its fill runs 0..1
  float speed = 0.1f;                                   // fill added per second
  std::string LoadNextScene;                            // empty: stay in this scene
  engine::ObjectRef Active_NextObject;                  // shown when full and no scene is named

  void OnShown() override;
  void OnUpdate(float dt) override;
  double filled() const { return filled_; }  // 0..1, kept here so a bar without an image still takes its time

 protected:
  virtual void RequestSceneLoad() = 0;  // the bar is full and names a scene

 private:
  double filled_ = 0;  // in double, so that even a very slow bar keeps moving
};

// Menu and supermarket side: asks for the scene on every frame until it changes.
class LoadingScript : public LoadingBar {
  ENGINE_CLASS(LoadingScript)
 protected:
  void RequestSceneLoad() override;
};

// Factory side: asks for the scene once per loading object, ever.
class LoadingScript_F_Live : public LoadingBar {
  ENGINE_CLASS(LoadingScript_F_Live)
 public:
  bool oneTime = false;

 protected:
  void RequestSceneLoad() override;
};

// The loading hand-off of the modes: show the loading object and point it at the next mode.
void ShowLoadingThenObject(engine::GameObject* loading, engine::GameObject* next);
// The same, pointed at a scene instead.
void ShowLoadingThenScene(engine::GameObject* loading, const std::string& scene);

}  // namespace game
