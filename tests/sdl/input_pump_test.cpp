// Taps reach the game where the player put them: through the bars around the 16:9 view, on
// high-DPI screens, from the mouse or one finger.
#include "platform/sdl/input_pump.h"

#include <gtest/gtest.h>

#include "platform/sdl/letterbox.h"

namespace sdl {
namespace {

TEST(FitView, CentresTheLargest16By9Rectangle) {
  struct Case {
    int w, h;
    SDL_Rect view;
  };
  const Case cases[] = {
      {1280, 720, {0, 0, 1280, 720}},
      {1000, 1000, {0, 218, 1000, 563}},  // bars above and below
      {2400, 900, {400, 0, 1600, 900}},   // bars left and right
      {0, 720, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const SDL_Rect got = FitView(c.w, c.h, 16.0f / 9.0f);
    EXPECT_TRUE(got.x == c.view.x && got.y == c.view.y && got.w == c.view.w && got.h == c.view.h)
        << c.w << "x" << c.h << " gave " << got.x << "," << got.y << " " << got.w << "x" << got.h;
  }
}

class InputPumpTest : public ::testing::Test {
 protected:
  InputPumpTest() {
    engine::GameObject& cam = world.Create("Camera");
    cam.Add<engine::Camera>();
    // A 2 x 2 button in the top-right quarter of the view, centred on (4, 2.5).
    engine::GameObject& b = world.Create("Button");
    b.SetLocalPosition({4, 2.5f, 0});
    auto& button = b.Add<engine::ScreenButton>();
    button.size = {2, 2};
    button.listeners.push_back([this] { ++clicks; });
    // A window of 1000 x 1000 points drawn at twice that in pixels: the view is 2000 x 1125
    // pixels, 437 pixels below the top.
    mapping.view = FitView(2000, 2000, 16.0f / 9.0f);
    mapping.points_to_pixels_x = mapping.points_to_pixels_y = 2;
    mapping.window_w = mapping.window_h = 1000;
    world.SetViewport(mapping.ViewSize());
  }
  // Window points of a world point.
  engine::Vec2 Points(engine::Vec3 p) {
    const engine::Vec2 px = world.WorldToScreen(p);
    return {(px.x + static_cast<float>(mapping.view.x)) / 2, (px.y + static_cast<float>(mapping.view.y)) / 2};
  }
  void Mouse(Uint32 type, engine::Vec2 at, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = static_cast<Sint32>(at.x), e.motion.y = static_cast<Sint32>(at.y);
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<Sint32>(at.x), e.button.y = static_cast<Sint32>(at.y);
    }
    pump.Handle(e, world, mapping);
  }
  void Finger(Uint32 type, SDL_FingerID id, engine::Vec2 points) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = points.x / static_cast<float>(mapping.window_w);
    e.tfinger.y = points.y / static_cast<float>(mapping.window_h);
    pump.Handle(e, world, mapping);
  }
  void Frame() { world.Step(1.0f / 60.0f); }

  engine::World world{engine::Services{}};
  ViewMapping mapping;
  InputPump pump;
  int clicks = 0;
};

TEST_F(InputPumpTest, MouseClickLandsThroughBarsAndHighDpi) {
  Mouse(SDL_MOUSEBUTTONDOWN, Points({4.5f, 3, 0}));
  Mouse(SDL_MOUSEBUTTONUP, Points({4.5f, 3, 0}));
  Frame();
  EXPECT_EQ(clicks, 1);
  // The same spot of the window without the bar offset would be well off the button.
  Mouse(SDL_MOUSEBUTTONDOWN, Points({-4, -2.5f, 0}));
  Mouse(SDL_MOUSEBUTTONUP, Points({-4, -2.5f, 0}));
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputPumpTest, FingerTapClicksAndASecondFingerIsIgnored) {
  Finger(SDL_FINGERDOWN, 7, Points({4, 2.5f, 0}));
  Finger(SDL_FINGERDOWN, 8, Points({-5, -3, 0}));  // another finger, elsewhere
  Finger(SDL_FINGERUP, 8, Points({-5, -3, 0}));
  Frame();
  EXPECT_TRUE(world.input().pressed());
  Finger(SDL_FINGERUP, 7, Points({4, 2.5f, 0}));
  Frame();
  EXPECT_FALSE(world.input().pressed());
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputPumpTest, TouchMadeMouseEventsAreNotCountedTwice) {
  Finger(SDL_FINGERDOWN, 1, Points({4, 2.5f, 0}));
  Mouse(SDL_MOUSEBUTTONDOWN, Points({4, 2.5f, 0}), SDL_TOUCH_MOUSEID);
  Mouse(SDL_MOUSEBUTTONUP, Points({4, 2.5f, 0}), SDL_TOUCH_MOUSEID);
  Finger(SDL_FINGERUP, 1, Points({4, 2.5f, 0}));
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputPumpTest, LosingFocusMidPressReleasesIt) {
  Mouse(SDL_MOUSEBUTTONDOWN, Points({4, 2.5f, 0}));
  Frame();
  ASSERT_TRUE(world.input().pressed());
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  pump.Handle(e, world, mapping);
  Frame();
  EXPECT_FALSE(world.input().pressed());
}

TEST_F(InputPumpTest, QuitEventsStopTheGame) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  EXPECT_FALSE(pump.Handle(e, world, mapping));
  e.type = SDL_KEYDOWN;
  EXPECT_TRUE(pump.Handle(e, world, mapping));
}

}  // namespace
}  // namespace sdl
