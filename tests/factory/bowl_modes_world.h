// A world for the factory modes that carry the mixed bowl on (pouring, freezing, shape): the
// factory controller with its sparkles and tool images, an ad handler and presenter, small
// scene objects (sprites, buttons, scene tweens, animators whose clips call the relay), and
// the mode's fields bound by their scene-data names, as a scene file binds them.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/show_ad.h"
#include "factory/ice_cream_making_f_live.h"
#include "platform/engine/animation.h"
#include "platform/engine/field_codec.h"
#include "tests/frame/frame_world.h"
#include "tests/selection/fake_ads.h"

namespace game::testing {

struct ClipEvent {
  float time;
  const char* method;
};

class BowlModeTest : public FrameTest {
 protected:
  BowlModeTest();
  ~BowlModeTest() override;

  // Scene objects.
  engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vec3 at = {});
  engine::GameObject& Hidden(engine::GameObject& parent, const std::string& name);
  // A sprite `size` units wide and high, drawn with `sprite` at `order`.
  engine::GameObject& Sprite(engine::GameObject& parent, const std::string& name, engine::Vec3 at = {},
                             float size = 1, int order = 0);
  // A world button whose press calls `method` on `target`; its collider starts `enabled`.
  engine::GameObject& Button(engine::GameObject& parent, const std::string& name, engine::Vec3 at,
                             engine::GameObject& target, const char* method, bool enabled = true);
  engine::GameObject& Sparkle(engine::GameObject& parent, const std::string& name);
  // Scene tweens that only take time, so a test can see which were restarted.
  void AddSceneTweens(engine::GameObject& o, std::initializer_list<const char*> ids, float seconds = 1);
  // A disabled animator whose one state plays `length` seconds and calls the relay's `events`.
  void AddRelayedClip(engine::GameObject& o, float length, std::vector<ClipEvent> events);

  // Sets the behaviour's fields by their scene-data names; paths resolve from the scene root.
  void Bind(engine::Behaviour& b, const engine::Value& fields);

  // The factory controller: TaskParticles "Task0" to "Task10", 11 Modes, a DecorationMode and
  // three images per tool ("bowl_1", "bowl_front_1", "freezer_1", "door_1", ...).
  IceCreamMaking_F_Live& MakeFactory();
  PickerFakeAds& MakeAds();     // an ad manager that pays rewards at once
  showAD& MakePresenter();
  engine::GameObject& MakeLoading();  // a factory loading bar, hidden

  // Input, one frame each.
  void Press(engine::Vec3 at);
  void Move(engine::Vec3 at);
  void Release(engine::Vec3 at);
  void Tap(const engine::GameObject& o);
  void Drag(engine::Vec3 from, engine::Vec3 to);  // press, one step, release
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  // What was seen since the last call.
  std::vector<std::string> Sparkles();  // names of the objects whose particles played
  int Buzzes();                         // device vibrations
  std::vector<std::string> Events() { return analytics.Drain(); }

  IceCreamMaking_F_Live* factory = nullptr;
};

// Helpers for assertions.
std::string SpriteOf(const engine::GameObject* o);
int OrderOf(const engine::GameObject* o);
bool Shown(const engine::GameObject* o);
bool Touchable(const engine::GameObject* o);  // its collider is on
bool TweenPlaying(const engine::GameObject* o, const char* id);

}  // namespace game::testing
