// A kept component is always the one GetComponent would give, whatever happened to the object's
// components since it was kept.
#include <gtest/gtest.h>

#include <functional>

#include "engine/MeshRenderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/units/KeptComponent.h"

// Drives one KeptComponent through additions, removals and changes of object, and after each
// compares it with a fresh GetComponent on the same object.
TEST(KeptComponent, GivesWhatGetComponentGivesAsComponentsComeAndGo) {
  engine::World world;
  auto* a = world.CreateObject("a");
  auto* b = world.CreateObject("b");
  // Destroy only asks for the removal; the step carries it out.
  auto gone = [&](engine::Component* c) {
    world.Destroy(c);
    world.Step(0.02f);
  };
  struct Case {
    const char* change;
    engine::GameObject* asked;
    std::function<void()> apply;
  };
  // The rows share one world and one keeper and build on each other, so their order matters: a
  // destroy is asked in one row and done in the next.
  const Case cases[] = {
      {"none there yet", a, [] {}},
      {"one added", a, [&] { a->AddComponent<engine::SpriteRenderer>(); }},
      {"a second added after it", a, [&] { a->AddComponent<engine::MeshRenderer>(); }},
      {"destroy asked, not yet done", a, [&] { world.Destroy(a->GetComponent<engine::Renderer>()); }},
      {"the first gone", a, [&] { world.Step(0.02f); }},
      {"another object", b, [&] { b->AddComponent<engine::MeshRenderer>(); }},
      {"back to the first object", a, [] {}},
      {"the last one gone", a, [&] { gone(a->GetComponent<engine::Renderer>()); }},
      {"one added again", a, [&] { a->AddComponent<engine::SpriteRenderer>(); }},
      {"no object", nullptr, [] {}},
  };
  KeptComponent<engine::Renderer> kept;
  for (auto& c : cases) {
    c.apply();
    engine::Renderer* expected = c.asked ? c.asked->GetComponent<engine::Renderer>() : nullptr;
    // Asked twice, because the second answer may come from what the first one kept.
    EXPECT_EQ(kept.Of(c.asked), expected) << c.change;
    EXPECT_EQ(kept.Of(c.asked), expected) << c.change << ", asked again";
  }
}
