// A small world for engine tests: fixed 1/60 s frames and a spy behaviour that records, by
// name, every step and every method called on it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/world.h"

namespace engine::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

// Every spy appends "<object>.<step>" here.
std::vector<std::string>& Journal();

class Spy : public Behaviour {
  ENGINE_CLASS(Spy)
 public:
  int hits = 0;
  int last_int = 0;
  float last_float = 0;
  std::string last_text;
  bool remove_self_on_press = false;
  bool hide_self_on_show = false;

  void OnCreated() override { Note("created"); }
  void OnShown() override {
    Note("shown");
    if (hide_self_on_show) object().SetActive(false);
  }
  void OnStart() override { Note("start"); }
  void OnUpdate(float) override { Note("update"); }
  void OnHidden() override { Note("hidden"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnPress(const PointerEvent&) override;
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnRelease(const PointerEvent&) override { Note("release"); }
  void OnTriggerBegan(GameObject& other) override { Note("trigger:" + other.name()); }

  void Hit() { ++hits, Note("Hit"); }
  void TakeInt(int v) { last_int = v, Note("TakeInt"); }
  void TakeFloat(float v) { last_float = v, Note("TakeFloat"); }
  void TakeText(const std::string& v) { last_text = v, Note("TakeText"); }
  void Note(const std::string& what) { Journal().push_back(object().name() + "." + what); }
};

// Only the steps named `what` (e.g. "created"), in order, with their objects.
std::vector<std::string> JournalOf(const std::string& what);
// The journal without per-frame lines, which would drown the order under test.
std::vector<std::string> JournalWithoutUpdates();

class WorldTest : public ::testing::Test {
 protected:
  WorldTest();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  GameObject& Make(const std::string& name, GameObject* parent = nullptr, Vec3 at = {}) {
    GameObject& o = world.Create(name, parent);
    o.SetLocalPosition(at);
    return o;
  }
  GameObject& WithSprite(GameObject& o, Vec2 size, int order = 0) {
    o.Add<SpriteRenderer>().size = size;
    o.sprite()->sorting_order = order;
    return o;
  }
  Vec2 Screen(Vec3 world_point) { return world.WorldToScreen(world_point); }

  SimpleCatalog catalog;
  World world;
};

}  // namespace engine::testing
