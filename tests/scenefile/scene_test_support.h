// Scene-file tests: a world with a small catalog, the fixtures folder as its scene library,
// and probe behaviours that write every step and every call by name into one journal.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/animation.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/world.h"
#include "platform/scenefile/scene_library.h"

namespace scenefile::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

// "<object>.<step>" or "<object>.<Method>(<arg>)", in the order they happened.
std::vector<std::string>& Journal();

class SceneProbe : public engine::Behaviour {
  ENGINE_CLASS(SceneProbe)
 public:
  int Count = 0;
  float Speed = 0;
  std::string Label;
  engine::ObjectRef Target;
  engine::ComponentRef<engine::AudioSource> Voice;
  engine::SpriteRef Picture;
  engine::ComponentRef<engine::Animator> Showcase;

  void OnCreated() override { Note("created"); }
  void OnStart() override { Note("start"); }
  void Hit() { Note("Hit()"); }
  void ShowLoading() { Note("ShowLoading()"); }
  void TakeInt(int v) { Note("TakeInt(" + std::to_string(v) + ")"); }
  void TakeFloat(float v);
  void TakeText(const std::string& v) { Note("TakeText(" + v + ")"); }
  void TakeObject(engine::GameObject* o) { Note("TakeObject(" + (o ? o->Path() : std::string("none")) + ")"); }
  void Note(const std::string& what) { Journal().push_back(object().name() + "." + what); }
};

// A picker whose code reads Items[0..2]: three entries at least.
class ScenePicker : public engine::Behaviour {
  ENGINE_CLASS(ScenePicker)
 public:
  std::vector<engine::ObjectRef> Items;
};

class SceneAbstractProbe : public engine::Behaviour {
  ENGINE_CLASS(SceneAbstractProbe)
 public:
  virtual void Pick() = 0;
};

class SceneFileTest : public ::testing::Test {
 protected:
  SceneFileTest();
  std::string Load(const std::string& name) { return world.LoadSceneNow(name); }
  engine::GameObject* Find(const std::string& path) { return world.Find(path); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }

  engine::SimpleCatalog catalog;
  engine::World world;
  SceneLibrary library;
};

}  // namespace scenefile::testing
