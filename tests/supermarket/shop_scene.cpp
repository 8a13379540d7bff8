#include "tests/supermarket/shop_scene.h"

#include <stdexcept>

#include "frame/game_manager.h"
#include "frame/shopping_sounds.h"
#include "frame/sound_controller.h"

namespace game::testing {

namespace {
app::RuntimeSetup InMemoryRun() {
  app::RuntimeSetup s;
  s.in_memory = true;
  s.seed = 7;
  return s;
}
}  // namespace

ShopScene::ShopScene(const char* scene) : runtime(InMemoryRun()), session(runtime) {
  engine::Log::SetEcho(false);
  GameManager::ResetForTests();
  const Json loaded = Do({{"cmd", "load"}, {"scene", scene}});
  if (!loaded.value("ok", false)) throw std::runtime_error("the supermarket did not load");
  Cues();
}

Json ShopScene::Do(const Json& c) {
  Json a = Send(c);
  EXPECT_TRUE(a.value("ok", false)) << c.dump() << " -> " << a.dump();
  return a;
}

std::vector<std::string> ShopScene::Cues() {
  std::vector<std::string> cues;
  const Json answer = Do({{"cmd", "sounds"}});
  for (const Json& s : answer["sounds"])
    if (s.contains("bank")) cues.push_back(s["bank"].get<std::string>() + "/" + std::to_string(s["index"].get<int>()));
    else if (s["object"].is_string()) cues.push_back(s["object"].get<std::string>());
  return cues;
}

std::vector<std::string> ShopScene::Events() { return Do({{"cmd", "events"}})["events"].get<std::vector<std::string>>(); }

engine::GameObject& ShopScene::Object(const std::string& path) {
  engine::GameObject* o = runtime.world().Find(path);
  if (!o) throw std::runtime_error("no object at " + path);  // the test stops here, reported
  return *o;
}

void ShopScene::ReachShelves() {
  Wait(8);  // the door, the walk in, the camera to the first rack
  const std::string picker = std::string(kShelves) + "/TrolleyPicker";
  EXPECT_TRUE(Live(picker));
  Do({{"cmd", "tap"}, {"object", picker + "/Trolley1"}});
  Do({{"cmd", "tap"}, {"object", picker + "/Next"}});
  Wait(0.5);
  Cues();
}

void ShopScene::ShowMode(int index) {
  // The camera stands where the later modes are, as after the walk to the second rack: its
  // journey from the door would carry it away again, and touches must land on the screen.
  runtime.world().tweens().CancelAll(Object("Camera"));
  Object("Camera").SetPosition({kModesX, 0, -10});
  Do({{"cmd", "call"}, {"object", "Supermarket"}, {"method", "ShowMode"}, {"arg", index}});
  Do({{"cmd", "step"}, {"frames", 2}});
  Cues();
}

std::string ShopScene::Shelf(const std::string& product) const {
  const char* rack2[] = {"Waffle", "Peanuts", "Coconut", "Lemon", "IceCube", "Lollipop", "Blueberries"};
  bool second = false;
  for (const char* p : rack2) second |= product == p;
  return std::string(kShelves) + (second ? "/Rack2/" : "/Rack1/") + product + "Group/" + product;
}

}  // namespace game::testing
