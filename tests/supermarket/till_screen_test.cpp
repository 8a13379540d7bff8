// What shows of the checkout under the payment question, in both supermarkets, drawn as a
// headless run draws it: the question's shade covers the till, numbers and all, and the labels.
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "platform/engine/screen_widgets.h"
#include "platform/engine/world.h"
#include "platform/sdl/offscreen_view.h"
#include "tests/supermarket/shop_scene.h"

namespace game::testing {
namespace {

struct Shop {
  const char* scene;
  int till_mode;
  const char* label;  // the first item's weight label on the belt
};
void PrintTo(const Shop& shop, std::ostream* out) { *out << shop.scene; }

class TillUnderThePayment : public ShopScene, public ::testing::WithParamInterface<Shop> {
 protected:
  TillUnderThePayment() : ShopScene(GetParam().scene) {}
};

// The largest difference of any channel between two draws over a box around a point.
int Difference(sdl::OffscreenView& view, const engine::World& world, engine::Vec2 centre, const std::vector<bool>& shown,
               const std::vector<engine::Text*>& texts) {
  int most = 0;
  SDL_Color before[41][41];
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < texts.size(); ++i) texts[i]->enabled = pass == 0 && shown[i];
    view.Draw(world);
    for (int dy = -20; dy <= 20; ++dy)
      for (int dx = -20; dx <= 20; ++dx) {
        const SDL_Color c = view.PixelAt(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
        SDL_Color& b = before[dy + 20][dx + 20];
        if (pass == 0) b = c;
        else most = std::max({most, std::abs(c.r - b.r), std::abs(c.g - b.g), std::abs(c.b - b.b)});
      }
  }
  return most;
}

TEST_P(TillUnderThePayment, TheTillsNumbersAndTheLabelsDoNotShowThroughTheShade) {
  const std::string till = "Supermarket/Checkout/Till";
  if (GetParam().till_mode == kTillMode) {
    ShowMode(kTillMode);
  } else {
    Do({{"cmd", "call"}, {"object", "Supermarket"}, {"method", "ShowMode"}, {"arg", GetParam().till_mode}});
    Do({{"cmd", "step"}, {"frames", 2}});
  }
  Do({{"cmd", "show"}, {"object", "Supermarket/PayPopup"}});
  Do({{"cmd", "step"}, {"frames", 2}});
  Do({{"cmd", "show"}, {"object", till}});  // the scene takes it away; the drawing must not need that
  ASSERT_TRUE(Live(till));
  ASSERT_TRUE(Live(GetParam().label));
  std::vector<engine::Text*> texts;
  for (const std::string& path : {till + "/Price", till + "/Total", till + "/Cash", std::string(GetParam().label)}) {
    engine::Text* t = Object(path).Get<engine::Text>();
    ASSERT_NE(t, nullptr) << path;
    t->text = "888$";  // wide, bright letters whatever the bill says
    texts.push_back(t);
  }
  engine::World& world = runtime.world();
  sdl::OffscreenView view(runtime.catalog(), static_cast<int>(world.viewport().x), static_cast<int>(world.viewport().y));
  ASSERT_TRUE(view.ok()) << view.error();
  for (size_t i = 0; i < texts.size(); ++i) {
    std::vector<bool> shown(texts.size());
    shown[i] = true;
    const engine::Vec2 at = world.WorldToScreen(texts[i]->owner->position());
    // The shade lets a faint trace through; letters drawn over it would stand out by far more.
    EXPECT_LT(Difference(view, world, at, shown, texts), 40) << texts[i]->owner->name() << " at " << at.x << "," << at.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Shops, TillUnderThePayment,
                         ::testing::Values(Shop{"09_IceCreamShopping", kTillMode, "Supermarket/Checkout/Strawberry/Label/Weight"},
                                           Shop{"10_PanCakeShopping", 2, "Supermarket/Checkout/Items/Strawberry/Label/Weight"}),
                         [](const auto& info) { return std::string(info.param.scene).substr(3); });

}  // namespace
}  // namespace game::testing
