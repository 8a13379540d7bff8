// Cross-promotion: downloads one entry at a time, tiles that show what arrived, and links that
// open only as web addresses and only past the parental gate.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/cross_promotion.h"
#include "ads/parental_gate.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/camera.h"
#include "platform/engine/device.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

class CrossPromotion : public ::testing::Test {
 protected:
  CrossPromotion() : world(Services()) {
    engine::Log::Reset();
    engine::Log::SetEcho(false);
    cpManager::instance = nullptr;
    world.Create("Camera").Add<engine::Camera>();
  }
  engine::Services Services() {
    engine::Services s;
    s.device = &device;
    return s;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world.Step(1.0f / 60.0f);
      device.Poll();
    }
  }
  std::vector<std::string> Requests() {
    std::vector<std::string> out;
    for (const engine::DeviceRequest& r : device.Drain()) out.push_back(r.kind + " " + r.detail);
    return out;
  }
  cpManager& MakeManager() {
    auto& m = world.Create("CrossPromotion").AddBehaviour<cpManager>();
    m._links = {{"a", "https://x.test/a.txt", "https://x.test/a.png", "", {}},
                {"b", "https://x.test/b.txt", "https://x.test/b.png", "", {}}};
    return m;
  }
  ParentalGate& MakeGate() {
    engine::GameObject& panel = world.Create("GatePanel");
    engine::GameObject& button = world.Create("HoldButton", &panel);
    button.Add<engine::BoxCollider>().size = engine::Vec2{3, 2};
    ParentalGate& gate = button.AddBehaviour<ParentalGate>();
    gate.Panel = &panel;
    panel.SetActive(false);
    return gate;
  }
  void Hold(float seconds) {
    world.input().Queue(engine::PointerPhase::kPress, world.WorldToScreen({0, 0, 0}));
    Frames(static_cast<int>(seconds * 60 + 0.5f));
    world.input().Queue(engine::PointerPhase::kRelease, world.WorldToScreen({0, 0, 0}));
    Frames(1);
  }

  engine::HeadlessDevice device;
  engine::World world;
};

TEST_F(CrossPromotion, TheManagerFetchesEachEntryInTurnAndATileUsesWhatArrived) {
  device.SetDownloadResult({true, "", "https://x.test/game", {0x89, 'P', 'N', 'G'}});
  cpManager& m = MakeManager();
  world.Step(1.0f / 60.0f);
  EXPECT_THAT(Requests(), ElementsAre("download https://x.test/a.png", "download https://x.test/a.txt"));
  device.Poll();  // the first entry's answers ask for the second entry's
  EXPECT_THAT(Requests(), ElementsAre("download https://x.test/b.png", "download https://x.test/b.txt"));
  Frames(1);
  EXPECT_EQ(m._links[1].Link, "https://x.test/game");
  EXPECT_TRUE(m._links[0].CpTexture);

  engine::GameObject& tile = world.Create("Tile");
  tile.Add<engine::RawImage>();
  world.Create("Glow", &tile).SetActive(false);
  auto& cp = tile.AddBehaviour<LoadCp>();
  cp.CpID = 1;
  cp.YourRawImage = &tile;
  Frames(1);
  EXPECT_TRUE(tile.Get<engine::RawImage>()->enabled);
  EXPECT_TRUE(world.Find("Tile/Glow")->active_self());
  EXPECT_TRUE(Requests().empty());  // it had both already
}

TEST_F(CrossPromotion, AFailedPictureLeavesTheTileHidden) {
  MakeManager();
  engine::GameObject& tile = world.Create("Tile");
  tile.Add<engine::RawImage>();
  auto& cp = tile.AddBehaviour<LoadCp>();
  cp.YourRawImage = &tile;
  Frames(4);  // the device is offline
  EXPECT_FALSE(tile.Get<engine::RawImage>()->enabled);
}

TEST_F(CrossPromotion, ALinkOpensTrimmedAndOnlyAfterAGrownUpHoldsTheGate) {
  cpManager& m = MakeManager();
  ParentalGate& gate = MakeGate();
  engine::GameObject& tile = world.Create("Tile");
  tile.Add<engine::RawImage>();
  auto& cp = tile.AddBehaviour<LoadCp>();
  cp.YourRawImage = &tile;
  cp.ParentalGateButton = &gate.object();
  Frames(3);
  Requests();
  m._links[0].Link = "  https://x.test/more-games \r\n";
  cp.OpenLink();
  Frames(1);
  Hold(1.0f);
  EXPECT_TRUE(Requests().empty());
  Hold(3.1f);
  EXPECT_THAT(Requests(), ElementsAre("open_url https://x.test/more-games"));

  for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "", "intent://x"}) {
    m._links[0].Link = bad;
    cp.OpenLink();
    EXPECT_FALSE(gate.asking()) << bad;
  }
  Hold(3.1f);
  EXPECT_TRUE(Requests().empty());
}

TEST(CrossPromotionText, NumbersAreReadOnlyWhenTheWholeTextIsOne) {
  EXPECT_FLOAT_EQ(ReadDecimal("1.5", 0), 1.5f);
  EXPECT_FLOAT_EQ(ReadDecimal(" 2\n", 0), 2.0f);
  EXPECT_FLOAT_EQ(ReadDecimal("1.2.3", 7), 7.0f);
  EXPECT_FLOAT_EQ(ReadDecimal("abc", 7), 7.0f);
  EXPECT_FLOAT_EQ(ReadDecimal("", 7), 7.0f);
}

}  // namespace
}  // namespace game::testing
