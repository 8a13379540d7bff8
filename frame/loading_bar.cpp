/*
 * Fills a bar frame by frame and, once it is full, hands over to another object or another scene.
 * The subclasses differ in how often they ask for the scene. The two free functions show a loading
 * object and then set its target, which is read only when the bar is full.
 */
#include "frame/loading_bar.h"

#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace game {

namespace {
// Sixty steps of a sixtieth do not sum to exactly 1: a hair below full is full. The empty end
// needs no such care, since every showing starts from exactly 0.
constexpr double kFullSnap = 1e-5;
}  // namespace

void LoadingBar::OnShown() {  // every showing starts from empty
  filled_ = 0;
  imageComp->SetFill(0);
}

void LoadingBar::OnUpdate(float dt) {
  // An exact comparison works because the clamp below stores exactly 1.0 when full.
  if (filled_ != 1.0) {
    const double sum = filled_ + static_cast<double>(dt) * speed;
    // At speed 0.1 and 60 frames a second this takes 600 steps. NaN fails both comparisons, so it
    // needs its own test to fall back to 0.
    filled_ = sum >= 1.0 - kFullSnap ? 1.0 : sum < 0 || std::isnan(sum) ? 0.0 : sum;
    imageComp->SetFill(static_cast<float>(filled_));
    // The hand-over waits for the next update, after the image has been set to full.
    return;
  }
  if (LoadNextScene.empty()) {
    if (engine::GameObject* next = Active_NextObject.get()) next->SetActive(true);
    object().SetActive(false);
    return;
  }
  RequestSceneLoad();
}

void LoadingScript::RequestSceneLoad() { world().LoadScene(LoadNextScene); }

void LoadingScript_F_Live::RequestSceneLoad() {
  // OnShown does not clear oneTime, so showing the same object again does not ask a second time.
  if (oneTime) return;
  world().LoadScene(LoadNextScene);
  oneTime = true;
}

namespace {
LoadingBar* BarOf(engine::GameObject* loading) {
  if (!loading) return nullptr;
  auto* bar = loading->GetBehaviour<LoadingBar>();
  if (!bar) engine::Log::Once("no-bar:" + loading->Path(), engine::LogLevel::kError,
                              "'" + loading->Path() + "' has no loading bar behaviour");
  return bar;
}
}  // namespace

void ShowLoadingThenObject(engine::GameObject* loading, engine::GameObject* next) {
  if (!loading) return;
  loading->SetActive(true);
  // The target takes effect only if the bar's LoadNextScene is empty, since a named scene goes
  // first.
  if (LoadingBar* bar = BarOf(loading)) bar->Active_NextObject = engine::ObjectRef(next);
}

void ShowLoadingThenScene(engine::GameObject* loading, const std::string& scene) {
  if (!loading) return;
  loading->SetActive(true);
  if (LoadingBar* bar = BarOf(loading)) {
    bar->Active_NextObject = engine::ObjectRef();
    bar->LoadNextScene = scene;
  }
}

ENGINE_DEFINE_CLASS(LoadingBar, engine::Behaviour, c) {
  c.Field("imageComp", &LoadingBar::imageComp);
  c.Field("speed", &LoadingBar::speed);
  c.Field("LoadNextScene", &LoadingBar::LoadNextScene);
  c.Field("Active_NextObject", &LoadingBar::Active_NextObject);
}
ENGINE_DEFINE_CLASS(LoadingScript, LoadingBar, c) {}
ENGINE_DEFINE_CLASS(LoadingScript_F_Live, LoadingBar, c) { c.Field("oneTime", &LoadingScript_F_Live::oneTime); }

}  // namespace game
