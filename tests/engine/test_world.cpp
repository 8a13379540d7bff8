/*
 * Backs the engine tests with a shared journal, the Spy's method table and the fixture's setup.
 * Spies append to one process-wide list, which the WorldTest constructor empties, so a test reads
 * its own lines.
 */
#include "tests/engine/test_world.h"

#include "platform/engine/log.h"

namespace engine::testing {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// The dot must stand right before the name: "start" matches "Door.start" but not "Door.restart".
std::vector<std::string> JournalOf(const std::string& what) {
  std::vector<std::string> out;
  for (const auto& line : Journal())
    if (line.size() > what.size() && line.compare(line.size() - what.size(), what.size(), what) == 0 &&
        line[line.size() - what.size() - 1] == '.')
      out.push_back(line);
  return out;
}

std::vector<std::string> JournalWithoutUpdates() {
  std::vector<std::string> out;
  for (const auto& line : Journal())
    if (line.find(".update") == std::string::npos) out.push_back(line);
  return out;
}

void Spy::OnPress(const PointerEvent&) {
  Note("press");
  // Noted first, since the removal may end this object.
  if (remove_self_on_press) object().RemoveBehaviour(this);
}

ENGINE_DEFINE_CLASS(Spy, Behaviour, c) {
  c.Method("Hit", &Spy::Hit);
  c.Method("TakeInt", &Spy::TakeInt);
  c.Method("TakeFloat", &Spy::TakeFloat);
  c.Method("TakeText", &Spy::TakeText);
  c.Field("hits", &Spy::hits);
}

// catalog is declared before world, so it exists when this lambda configures it and passes its
// address.
WorldTest::WorldTest() : world([this] {
  catalog.accept_any = true;
  Services s;
  s.catalog = &catalog;
  return s;
}()) {
  Journal().clear();
  Log::Reset();
  Log::SetEcho(false);
  GameObject& cam = world.Create("Camera");
  cam.Add<Camera>();
  cam.SetLocalPosition({0, 0, -10});
}

}  // namespace engine::testing
