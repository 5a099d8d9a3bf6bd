/*
 * Checks the camera's conversions between world, screen and viewport points, and how the main
 * camera is picked. The fixture builds tagged cameras in a world of its own, but the screen size
 * is static state that the conversions depend on, so a test sets it before converting and TearDown
 * puts it back. The last test also goes through the script hook, which must aim through that same
 * main camera.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Script.h"
#include "engine/World.h"

namespace {

using namespace engine;

class Cameras : public ::testing::Test {
 protected:
  void TearDown() override {
    Screen::width = 2560;
    Screen::height = 1440;
  }
  Camera* MakeCamera(const char* name, const char* tag, Vec3 at, float size) {
    GameObject* g = world.CreateObject(name);
    g->tag = tag;
    g->transform().SetPosition(at);
    Camera* c = g->AddComponent<Camera>();
    c->orthographicSize = size;
    return c;
  }
  World world;
};

TEST_F(Cameras, WorldAndScreenRoundTrip) {
  struct Case {
    int w, h;
    Vec3 camAt;
    float size;
    Vec3 world;
  };
  const Case cases[] = {
      {2560, 1440, {0, 0, -10}, 5, {1.5f, -2.25f, 0}},
      {1280, 720, {12, 3, -10}, 8, {20, 9, 0}},         // off screen still maps back
      {1600, 900, {-4, 7, -10}, 17, {-30.5f, 0, 2}},
      {720, 1280, {0, 0, -10}, 3, {0.1f, 2.9f, -1}},    // portrait screen
  };
  for (const auto& c : cases) {
    Screen::width = c.w;
    Screen::height = c.h;
    Camera* cam = MakeCamera("cam", "Untagged", c.camAt, c.size);
    Vec3 s = cam->WorldToScreenPoint(c.world);
    Vec3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    EXPECT_NEAR(back.z, c.world.z, 1e-4f);
    // Screen z is the depth from the camera, not world z: in the first case 0 - (-10) = 10. The
    // way back needs it to recover z.
    EXPECT_FLOAT_EQ(s.z, c.world.z - c.camAt.z);
    Vec3 v = cam->WorldToViewportPoint(c.world);
    Vec3 vb = cam->ViewportToWorldPoint(v);
    EXPECT_NEAR(vb.x, c.world.x, 1e-4f);
    EXPECT_NEAR(vb.y, c.world.y, 1e-4f);
    world.Destroy(&cam->gameObject());
    // Destroyed objects go at the end of a frame, so a step of zero seconds clears this camera
    // away before the next case.
    world.Step(0);
  }
}

TEST_F(Cameras, ViewEdgesFollowSizeAndAspect) {
  Screen::width = 1600;
  Screen::height = 900;
  Camera* cam = MakeCamera("cam", "MainCamera", {2, 1, -10}, 4.5f);
  EXPECT_FLOAT_EQ(cam->aspect(), 16.f / 9);
  Vec3 centre = cam->ScreenToWorldPoint({800, 450, 10});
  EXPECT_FLOAT_EQ(centre.x, 2);
  EXPECT_FLOAT_EQ(centre.y, 1);
  EXPECT_FLOAT_EQ(centre.z, 0);
  Vec3 topRight = cam->ScreenToWorldPoint({1600, 900, 10});
  EXPECT_FLOAT_EQ(topRight.x, 2 + 8);  // 4.5 × 16/9 to the side
  EXPECT_FLOAT_EQ(topRight.y, 1 + 4.5f);
  Vec3 bottomLeft = cam->WorldToScreenPoint({2 - 8, 1 - 4.5f, 0});
  EXPECT_NEAR(bottomLeft.x, 0, 1e-3f);
  EXPECT_NEAR(bottomLeft.y, 0, 1e-3f);
  // The bottom right pixel: 2 + 8 = 10 and 1 - 4.5 = -3.5, with the ray starting at the camera's
  // own depth.
  Ray r = cam->ScreenPointToRay({1600, 0});
  EXPECT_FLOAT_EQ(r.origin.x, 10);
  EXPECT_FLOAT_EQ(r.origin.y, -3.5f);
  EXPECT_FLOAT_EQ(r.origin.z, -10);
}

TEST_F(Cameras, MainIsTheFirstEnabledTaggedCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera("untagged", "Untagged", {}, 5);
  Camera* off = MakeCamera("off", "MainCamera", {}, 5);
  off->SetEnabled(false);
  Camera* hidden = MakeCamera("hidden", "MainCamera", {}, 5);
  hidden->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* on = MakeCamera("on", "MainCamera", {3, 0, -10}, 5);
  MakeCamera("later", "MainCamera", {}, 5);
  EXPECT_EQ(Camera::main(), on);

  // Scripted steps aim world points through it.
  ASSERT_TRUE(ScriptHooks::worldToScreen);
  auto p = ScriptHooks::worldToScreen({3, 0, 0});
  ASSERT_TRUE(p);
  // The point lies straight ahead of the camera at x = 3, so it lands mid-screen; a camera at x =
  // 0 would put it to the right.
  EXPECT_FLOAT_EQ(p->x, Screen::width / 2.f);
  EXPECT_FLOAT_EQ(p->y, Screen::height / 2.f);
}

}  // namespace
