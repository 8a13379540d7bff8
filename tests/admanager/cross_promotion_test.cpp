// Cross-promotion: downloads one entry at a time, tiles that show what arrived, and links that
// open only as web addresses and only past the parental gate.
#include <algorithm>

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

// Sets up a world on a headless device, so a test can script the answers to downloads and read
// back what was asked of the device. Its helpers build the manager and the gate and play a finger
// on the screen.
class CrossPromotion : public ::testing::Test {
 protected:
  CrossPromotion() : world(Services()) {
    engine::Log::Reset();
    engine::Log::SetEcho(false);
    // The pointer is static, so one left by an earlier test is cleared before a new manager is
    // made.
    cpManager::instance = nullptr;
    world.Create("Camera").Add<engine::Camera>();
  }
  engine::Services Services() {
    engine::Services s;
    s.device = &device;
    return s;
  }
  // Steps the world first and polls the device after it, so requests made in a frame can be
  // answered at its end and seen by the next.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world.Step(1.0f / 60.0f);
      device.Poll();
    }
  }
  // Draining empties the device's list, so each call returns only what was requested since the
  // last one.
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
  // The button stays at the origin, where Hold presses, and its panel starts hidden as it would
  // before anyone asks.
  ParentalGate& MakeGate() {
    engine::GameObject& panel = world.Create("GatePanel");
    engine::GameObject& button = world.Create("HoldButton", &panel);
    button.Add<engine::BoxCollider>().size = engine::Vec2{3, 2};
    ParentalGate& gate = button.AddBehaviour<ParentalGate>();
    gate.Panel = &panel;
    panel.SetActive(false);
    return gate;
  }
  // Adding a half rounds to the nearest frame instead of cutting down: 3.1 seconds give 186
  // frames. The release takes one frame more.
  void Hold(float seconds) {
    world.input().Queue(engine::PointerPhase::kPress, world.WorldToScreen({0, 0, 0}));
    Frames(static_cast<int>(seconds * 60 + 0.5f));
    world.input().Queue(engine::PointerPhase::kRelease, world.WorldToScreen({0, 0, 0}));
    Frames(1);
  }

  // Declared before the world, because the world is built with the device's address and must be
  // destroyed first.
  engine::HeadlessDevice device;
  engine::World world;
};

TEST_F(CrossPromotion, TheManagerFetchesEachEntryInTurnAndATileUsesWhatArrived) {
  // One result answers every download: its text serves as the link and its bytes as the picture.
  device.SetDownloadResult({true, "", "https://x.test/game", {0x89, 'P', 'N', 'G'}});
  cpManager& m = MakeManager();
  // Steps without polling, so the first entry's two requests are still unanswered and the second
  // entry's must not appear yet.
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
  // Throws away the download requests, so that the later checks see only what opening the link
  // asks for.
  Requests();
  m._links[0].Link = "  https://x.test/more-games \r\n";
  cp.OpenLink();
  Frames(1);
  // One second is too short to pass the gate, so nothing opens; the longer hold that follows
  // passes it.
  Hold(1.0f);
  EXPECT_TRUE(Requests().empty());
  Hold(3.1f);
  EXPECT_THAT(Requests(), ElementsAre("open_url https://x.test/more-games"));

  // These links are refused before the gate is raised, and a full hold afterwards still opens
  // nothing.
  for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "", "intent://x"}) {
    m._links[0].Link = bad;
    cp.OpenLink();
    EXPECT_FALSE(gate.asking()) << bad;
  }
  Hold(3.1f);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(CrossPromotion, ATilesPictureReachesItsImageOnlyWhenItsHeaderPassesElseThePlaceholderWithOneLine) {
  std::string png = "\x89PNG\r\n\x1a\n";
  // The length is given because the text holds zero bytes, at which a plain literal would end.
  // After the 8 bytes above, the 4 for the width start at offset 16, the place the giant case
  // overwrites.
  png += std::string("\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x40", 16);  // 64 x 64
  png += std::string(20, '\0');
  const std::string giant = std::string(png).replace(16, 4, std::string("\0\x01\0\0", 4));  // 65536 wide
  const struct {
    std::string bytes;
    const char* picture;
    bool handed_over;
  } cases[] = {{png, "cross_promotion/0", true}, {giant, "gift", false}, {"<html>oops</html>", "gift", false}};
  auto& m = world.Create("CrossPromotion").AddBehaviour<cpManager>();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string n = std::to_string(i);
    m._links.push_back({"game " + n, "https://x.test/" + n + ".txt", "https://x.test/" + n + ".png", "", {}});
    // The bytes are put in place beforehand, so the outcome depends on the picture's header and
    // not on a download.
    m._links.back().CpTexture = std::make_shared<const std::vector<uint8_t>>(cases[i].bytes.begin(), cases[i].bytes.end());
    for (int t = 0; t < 2; ++t) {  // two tiles of one entry: still one line for it
      engine::GameObject& tile = world.Create("Tile" + n);
      tile.Add<engine::RawImage>();
      auto& cp = tile.AddBehaviour<LoadCp>();
      cp.CpID = static_cast<int>(i);
      cp.YourRawImage = &tile;
    }
  }
  Frames(1);
  const std::vector<std::string> lines = engine::Log::Drain();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string n = std::to_string(i);
    for (engine::GameObject* tile : world.FindAllNamed("Tile" + n)) {
      const auto* image = tile->Get<engine::RawImage>();
      EXPECT_TRUE(image->enabled) << n;
      EXPECT_EQ(image->picture.str(), cases[i].picture);
      // Compares pointers, not contents: the image must share the entry's own bytes when they
      // pass, and must not hold them when they fail.
      EXPECT_EQ(image->texture == m._links[i].CpTexture, cases[i].handed_over) << n;
    }
    // The line has to name the entry's number, its game and its picture address, so that a bad
    // picture can be traced to its entry.
    const std::string names = "entry " + n + " ('game " + n + "', https://x.test/" + n + ".png)";
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(names) != l.npos; }),
              cases[i].handed_over ? 0 : 1)
        << n;
  }
}

// The second argument comes back when the text is not a number. Blanks and line ends around a
// number are accepted, but 1.2.3 gives 7 and not the 1.2 it begins with.
TEST(CrossPromotionText, NumbersAreReadOnlyWhenTheWholeTextIsOne) {
  EXPECT_FLOAT_EQ(ReadDecimal("1.5", 0), 1.5f);
  EXPECT_FLOAT_EQ(ReadDecimal(" 2\n", 0), 2.0f);
  EXPECT_FLOAT_EQ(ReadDecimal("1.2.3", 7), 7.0f);
  EXPECT_FLOAT_EQ(ReadDecimal("abc", 7), 7.0f);
  EXPECT_FLOAT_EQ(ReadDecimal("", 7), 7.0f);
}

}  // namespace
}  // namespace game::testing
