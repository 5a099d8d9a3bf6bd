#pragma once
// A world with one screen-space canvas on a 2560x1440 screen, and helpers to build elements and
// drive the pointer through engine::Input, one frame per call.
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Script.h"
#include "engine/World.h"

namespace uitest {

/// An element with an image under `parent`, centred at `pos` in it (canvas units), `size` large.
inline engine::GameObject* Box(engine::World& w, const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                               engine::Vec2 size) {
  auto* g = w.CreateObject(name, parent);
  auto* rt = g->AddComponent<engine::RectTransform>();
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  g->AddComponent<engine::Image>();
  return g;
}

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Input::Reset();
    engine::Screen::width = 2560;
    engine::Screen::height = 1440;
    canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Screen::width = 2560;
    engine::Screen::height = 1440;
  }

  /// An element with an image, centred at `pos` (canvas units from the canvas centre).
  engine::GameObject* Element(const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                              engine::GameObject* parent = nullptr) {
    return Box(world, name, parent ? parent : canvas, pos, size);
  }

  /// One frame with the pointer at `screen` and the primary button as given.
  void Frame(engine::Vec2 screen, bool primaryDown = false) {
    engine::Input::FeedPointer(screen);
    engine::Input::FeedButton(engine::Input::Primary, primaryDown);
    world.Step(1.f / 60);
  }

  engine::World world;
  engine::GameObject* canvas = nullptr;
};

/// UiFixture with a camera for world-space canvases: one world unit is 100 pixels, the world's
/// origin at the screen's centre.
class WorldUiFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    savedWorldToScreen_ = engine::ScriptHooks::worldToScreen;
    engine::ScriptHooks::worldToScreen = [](engine::Vec3 w) -> std::optional<engine::Vec2> {
      return engine::Vec2{w.x * 100 + 1280, w.y * 100 + 720};
    };
  }
  void TearDown() override {
    engine::ScriptHooks::worldToScreen = savedWorldToScreen_;
    UiFixture::TearDown();
  }

 private:
  std::function<std::optional<engine::Vec2>(engine::Vec3)> savedWorldToScreen_;
};

/// Screen point of the canvas centre plus an offset (the canvas is at scale 1).
inline engine::Vec2 At(float dx, float dy) { return {1280 + dx, 720 + dy}; }

}  // namespace uitest
