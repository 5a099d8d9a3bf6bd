// A kept placement write leaves a transform alone only where the plain write would have left it:
// after every kind of change around it, the kept and the plain twin hold the very same bits.
#include "game/units/KeptPlacement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/World.h"

namespace {

// Two like hierarchies, top/mid/unit: one unit is placed through KeptPlacement, its twin plainly.
struct PlacementTwins {
  engine::World world;
  // The other object is a second possible parent, used to tell a change of parent from a change of
  // placement.
  struct Side {
    engine::GameObject *top, *mid, *other, *unit;
  } kept, plain;
  // One keeper serves all placements of a test, so whatever it remembers from an earlier write is
  // put to the proof by the next.
  KeptPlacement placement;

  PlacementTwins() {
    for (Side* s : {&kept, &plain}) {
      s->top = world.CreateObject("top");
      s->mid = world.CreateObject("mid", s->top);
      s->other = world.CreateObject("other", s->top);
      s->unit = world.CreateObject("unit", s->mid);
      // The turned top and the unevenly scaled mid make the local position differ from the world
      // point, so a wrongly skipped write shows up in the bits.
      s->top->transform().SetPosition({0.3f, -1.7f, 0});
      s->top->transform().SetLocalEulerAngles({0, 0, 33});
      s->mid->transform().SetLocalPosition({1.1f, 0.7f, 0});
      s->mid->transform().SetLocalScale({1.3f, 0.9f, 1});
      s->other->transform().SetLocalPosition({1.1f, 0.7f, 0});  // placed like mid, but another object
      s->other->transform().SetLocalScale({1.3f, 0.9f, 1});
    }
  }
  // Applies a change to both hierarchies, so that the way of placing the unit stays the only
  // difference between them.
  void Both(const std::function<void(Side&)>& change) {
    change(kept);
    change(plain);
  }
  // Sets the same world point on both units, through the keeper on one and directly on the other.
  void Place(engine::Vec3 world) {
    placement.SetPosition(kept.unit->transform(), world);
    plain.unit->transform().SetPosition(world);
  }
};

TEST(KeptPlacement, PositionMatchesThePlainWriteAfterEveryChange) {
  PlacementTwins t;
  using Side = PlacementTwins::Side;
  struct Step {
    std::string what;
    std::function<void(Side&)> change;  // the same on both sides, before the point is set
    engine::Vec3 point;
  };
  // The points differ by only 0.01 in x, so a keeper that treated near points as equal would be
  // caught.
  const engine::Vec3 p{2.37f, 1.19f, 0}, q{2.38f, 1.19f, 0};
  // Each step starts from the state the last one left, so the order is part of the test. Many
  // repeat the point just written after something else has moved, where comparing points alone
  // would wrongly skip the write.
  const Step steps[] = {
      {"first", [](Side&) {}, p},
      {"the same point again", [](Side&) {}, p},
      {"another point", [](Side&) {}, q},
      {"back to the first", [](Side&) {}, p},
      {"parent moved", [](Side& s) { s.mid->transform().SetLocalPosition({1.2f, 0.7f, 0}); }, p},
      {"parent moved back", [](Side& s) { s.mid->transform().SetLocalPosition({1.1f, 0.7f, 0}); }, p},
      {"parent turned", [](Side& s) { s.mid->transform().SetLocalEulerAngles({0, -180, 0}); }, p},
      {"parent scaled", [](Side& s) { s.mid->transform().SetLocalScale({0.7f, 1.9f, 1}); }, p},
      {"top moved", [](Side& s) { s.top->transform().SetLocalPosition({-4.1f, 2.2f, 0}); }, p},
      {"top turned", [](Side& s) { s.top->transform().SetLocalEulerAngles({0, 0, 71}); }, p},
      {"unit moved by another writer", [](Side& s) { s.unit->transform().SetLocalPosition({0.5f, 0.5f, 0}); }, p},
      {"unit moved by another writer to the same world point",
       [](Side& s) { s.unit->transform().SetPosition({2.37f, 1.19f, 0}); }, p},
      {"a new parent placed alike", [](Side& s) { s.unit->transform().SetParent(&s.other->transform()); }, p},
      {"the new parent again", [](Side&) {}, p},
      {"made a root", [](Side& s) { s.unit->transform().SetParent(nullptr); }, p},
      {"a root again", [](Side&) {}, p},
      {"a root at another point", [](Side&) {}, q},
      {"back under the top, local kept", [](Side& s) { s.unit->transform().SetParent(&s.top->transform(), false); }, q},
      {"negative zero", [](Side&) {}, {-0.f, 1.19f, 0}},
      {"positive zero", [](Side&) {}, {0.f, 1.19f, 0}},
  };
  for (auto& step : steps) {
    t.Both(step.change);
    t.Place(step.point);
    auto& a = t.kept.unit->transform();
    auto& b = t.plain.unit->transform();
    // Compared bit by bit, since ordinary float comparison takes -0 and 0 for equal and would hide
    // a skipped write in the last two steps. The local position is what a write stores; the world
    // position also shows that the parents agree.
    EXPECT_TRUE(engine::SameBits(a.localPosition(), b.localPosition())) << step.what;
    EXPECT_TRUE(engine::SameBits(a.position(), b.position())) << step.what;
  }
}

TEST(KeptPlacement, PositionUnderAParentThatDiedIsSetAfresh) {
  // Both units leave, keeping their local positions, for the top or to be roots; then their old
  // parents die, and a dead parent must not pass for none.
  for (bool toRoot : {false, true}) {
    PlacementTwins t;
    t.Place({2.37f, 1.19f, 0});
    // Passing false keeps the local position, so the unit's world point changes while its local
    // numbers look untouched. Only the new parent tells that the next write is needed.
    t.Both([&](PlacementTwins::Side& s) { s.unit->transform().SetParent(toRoot ? nullptr : &s.top->transform(), false); });
    t.Both([&](PlacementTwins::Side& s) { t.world.Destroy(s.mid); });
    // The destroy takes effect in this step, after the units have left, so only the old parents
    // go.
    t.world.Step(0.02f);
    // The same point as before the move. If the remembered dead parent read as null, it would
    // match a root's missing parent, and the write would be skipped with the unit in the wrong
    // place.
    t.Place({2.37f, 1.19f, 0});
    EXPECT_TRUE(engine::SameBits(t.kept.unit->transform().localPosition(), t.plain.unit->transform().localPosition()))
        << (toRoot ? "root" : "under the top");
  }
}

TEST(KeptPlacement, AnglesMatchThePlainWriteFromAnyRotation) {
  engine::World world;
  const engine::Vec3 angles{0, -180, 0};
  // The rotation is worked out once and passed along with its angles; the two must belong
  // together, as the kept call is given both.
  const engine::Quat rotation = engine::Quat::Euler(angles);
  struct Start {
    std::string what;
    std::function<void(engine::Transform&)> set;
  };
  // A transform can already face the right way and still hold other angles: 180 and -180 about y
  // look alike but read back differently. Such starts must end with the same bits as the plain
  // write.
  const Start starts[] = {
      {"fresh", [](engine::Transform&) {}},
      {"already facing", [&](engine::Transform& t) { t.SetLocalEulerAngles(angles); }},
      {"the rotation set directly (its angles read back)", [&](engine::Transform& t) { t.SetLocalRotation(rotation); }},
      {"the other facing", [](engine::Transform& t) { t.SetLocalEulerAngles({0, 0, 0}); }},
      {"the same angles written as 180", [](engine::Transform& t) { t.SetLocalEulerAngles({0, 180, 0}); }},
      {"a turn about z", [](engine::Transform& t) { t.SetLocalEulerAngles({0, -180, 12}); }},
  };
  for (auto& s : starts) {
    auto& kept = world.CreateObject("kept")->transform();
    auto& plain = world.CreateObject("plain")->transform();
    s.set(kept);
    s.set(plain);
    // Static, so it has no memory of earlier writes and can judge only by the transform it is
    // given.
    KeptPlacement::SetLocalEulerAngles(kept, angles, rotation);
    plain.SetLocalEulerAngles(angles);
    EXPECT_TRUE(engine::SameBits(kept.localEulerAngles(), plain.localEulerAngles())) << s.what;
    EXPECT_TRUE(engine::SameBits(kept.localRotation(), plain.localRotation())) << s.what;
  }
}

}  // namespace
