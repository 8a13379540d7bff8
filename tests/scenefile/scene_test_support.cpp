/*
 * Builds the world that the scene-file tests share and registers the probe behaviours, so that
 * scene files can refer to their classes, fields and methods by name. The probes write into one
 * journal for the whole process, which the fixture's constructor empties so that no test sees
 * another's steps.
 */
#include "tests/scenefile/scene_test_support.h"

#include <sstream>

#include "platform/engine/log.h"

namespace scenefile::testing {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// A stream writes 2.5 as '2.5', the form the tests expect, where std::to_string would give
// '2.500000'.
void SceneProbe::TakeFloat(float v) {
  std::ostringstream text;
  text << v;
  Note("TakeFloat(" + text.str() + ")");
}

ENGINE_DEFINE_CLASS(SceneProbe, engine::Behaviour, c) {
  c.Field("Count", &SceneProbe::Count);
  c.Field("Speed", &SceneProbe::Speed);
  c.Field("Label", &SceneProbe::Label);
  c.Field("Target", &SceneProbe::Target);
  c.Field("Voice", &SceneProbe::Voice);
  c.Field("Picture", &SceneProbe::Picture);
  c.Field("Showcase", &SceneProbe::Showcase);
  c.Method("Hit", &SceneProbe::Hit);
  c.Method("ShowLoading", &SceneProbe::ShowLoading);
  c.Method("TakeInt", &SceneProbe::TakeInt);
  c.Method("TakeFloat", &SceneProbe::TakeFloat);
  c.Method("TakeText", &SceneProbe::TakeText);
  c.Method("TakeObject", &SceneProbe::TakeObject);
}

// The 3 is the least length allowed: a scene giving two Items is refused with 'needs at least 3
// entries, has 2'.
ENGINE_DEFINE_CLASS(ScenePicker, engine::Behaviour, c) { c.List("Items", &ScenePicker::Items, 3); }

// Registered although it cannot be instantiated, so that naming it in a scene is reported as
// abstract, not as an unknown class.
ENGINE_DEFINE_CLASS(SceneAbstractProbe, engine::Behaviour, c) {}

SceneFileTest::SceneFileTest()
    : world([this] {
        // catalog is declared before world in the class, so it already exists when this
        // initializer fills it; keep that order.
        catalog.AddSprite("cone", {1, 2});
        catalog.AddSprite("star", {1, 1});
        catalog.AddSprite("coin", {0.5f, 0.5f});
        catalog.AddSound("pop", 0.2f);
        catalog.AddSound("yay", 1.0f);
        engine::Services s;
        s.catalog = &catalog;
        return s;
      }()),
      library(ICECREAM_FIXTURES, catalog) {
  Journal().clear();
  engine::Log::Reset();
  engine::Log::SetEcho(false);
  world.SetSceneLoader(&library);
}

}  // namespace scenefile::testing
