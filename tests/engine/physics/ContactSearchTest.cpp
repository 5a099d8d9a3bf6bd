#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Physics2D.h"
#include "engine/World.h"

namespace {

using namespace engine;

std::vector<std::string> gSearchLog;

// Writes "<object> enter|exit <other object or null>" for every contact it hears.
class ContactEar : public Component {
  LH_COMPONENT(ContactEar)
 public:
  void OnTriggerEnter2D(Collider2D* other) override { Note("enter", other); }
  void OnTriggerExit2D(Collider2D* other) override { Note("exit", other); }

 private:
  void Note(const char* what, Collider2D* other) {
    gSearchLog.push_back(name() + " " + what + " " + (other ? other->name() : "null"));
  }
};

LH_REGISTER_COMPONENT(ContactEar);

// A seeded crowd of colliders that move, come and go, and start to listen while they touch.
struct Crowd {
  const char* what;
  int colliders;
  float width, rows;     // the field, and the number of rows the colliders keep to (0: anywhere)
  float farX;            // where the field starts along x
  float listeners;       // the share of colliders whose objects hear from the start
  int giants;            // listeners as large as the field
  bool pointWide;        // some circles as wide as a point, level with the edge of a box
  int idleSteps = 0;     // steps with nothing changed after each step that changes things
};

std::vector<std::string> Play(const Crowd& c, bool plainSweep) {
  Physics2D::plainContactSweep = plainSweep;
  gSearchLog.clear();
  {
    World w;
    std::mt19937 rng(23);
    std::uniform_real_distribution<float> unit(0, 1);
    auto at = [&] {
      float y = c.rows > 0 ? float(int(unit(rng) * c.rows)) * 1.25f : unit(rng) * 6;
      return Vec3{c.farX + unit(rng) * c.width, y, 0};
    };
    GameObject* lane = w.CreateObject("lane");
    lane->transform().SetLocalPosition({0.25f, -0.5f, 0});
    std::vector<GameObject*> all;
    for (int i = 0; i < c.colliders; ++i) {
      GameObject* g = w.CreateObject("o" + std::to_string(i), i % 3 ? lane : nullptr);
      g->transform().SetLocalPosition(at());
      if (i % 5 == 0) g->transform().SetLocalEulerAngles({0, 0, unit(rng) * 90});
      if (i % 7 == 0) g->transform().SetLocalScale({-1.5f, 0.75f, 1});
      Collider2D* col;
      if (i % 2) {
        auto* circle = g->AddComponent<CircleCollider2D>();
        circle->radius = 0.1f + unit(rng) * 0.3f;
        col = circle;
      } else {
        auto* box = g->AddComponent<BoxCollider2D>();
        box->size = {0.3f + unit(rng), 0.5f + unit(rng)};
        col = box;
      }
      col->offset = {0, unit(rng) * 0.5f};
      col->isTrigger = unit(rng) < 0.7f;
      if (unit(rng) < c.listeners) g->AddComponent<ContactEar>();
      all.push_back(g);
    }
    for (int i = 0; i < c.giants; ++i) {
      GameObject* g = w.CreateObject("giant" + std::to_string(i));
      g->transform().SetLocalPosition({c.farX + c.width * 0.5f, 2, 0});
      auto* box = g->AddComponent<BoxCollider2D>();
      box->size = {c.width * (i ? 1.2f : 0.3f), 8};
      box->isTrigger = true;
      g->AddComponent<ContactEar>();
    }
    if (c.pointWide) {
      for (int i = 0; i < 6; ++i) {
        const float edge = c.farX + float(i);
        GameObject* box = w.CreateObject("edgeBox" + std::to_string(i));
        box->transform().SetLocalPosition({edge + 0.5f, 0, 0});
        box->AddComponent<BoxCollider2D>()->isTrigger = true;
        GameObject* dot = w.CreateObject("dot" + std::to_string(i));
        dot->transform().SetLocalPosition({edge, 0, 0});
        dot->AddComponent<CircleCollider2D>()->radius = 0.01f;
        (i % 2 ? box : dot)->AddComponent<ContactEar>();
      }
    }

    for (int step = 0; step < 40; ++step) {
      for (GameObject* g : all)
        if (g && unit(rng) < 0.4f) {
          Vec3 p = g->transform().localPosition();
          p.x += (unit(rng) - 0.5f) * 0.6f;
          g->transform().SetLocalPosition(p);
        }
      GameObject* picked = all[std::size_t(unit(rng) * float(all.size())) % all.size()];
      if (picked) switch (step % 5) {
          case 0: picked->AddComponent<ContactEar>(); break;  // may already touch something
          case 1: picked->SetActive(!picked->activeSelf()); break;
          case 2: picked->GetComponent<Collider2D>()->isTrigger ^= true; break;
          case 3: picked->transform().SetLocalScale({0, 1, 1}); break;  // an outline with no area
          case 4:
            w.Destroy(picked);
            for (GameObject*& g : all)
              if (g == picked) g = nullptr;
            break;
        }
      w.Step(1.f / 60);
      for (int idle = 0; idle < c.idleSteps; ++idle) {
        // Placed again where it is: a new placement version, the same outline.
        if (idle == 1 && all[0]) all[0]->transform().SetLocalPosition(all[0]->transform().localPosition());
        w.Step(1.f / 60);
      }
    }
  }
  Physics2D::plainContactSweep = false;
  return gSearchLog;
}

// The grid of listeners, and the contacts kept over steps that change nothing, must give exactly
// the contacts of the plain sweep along x at every step, in the same order, however the
// colliders lie.
TEST(ContactSearch, GridFindsWhatThePlainSweepFinds) {
  const std::vector<Crowd> crowds = {
      {"scattered", 300, 30, 0, 0, 0.2f, 0, false},
      {"on five rows, dense", 400, 12, 5, 0, 0.15f, 2, false},
      {"few listeners, one giant", 250, 20, 5, -40, 0.02f, 1, false},
      // Few enough that each is tried against every collider, until more come to listen.
      {"a handful of listeners", 60, 4, 5, 0, 0.08f, 0, false},
      // Few enough colliders that a step reads them one by one rather than in passes.
      {"a few dozen colliders", 30, 3, 5, 0, 0.3f, 0, false},
      // Steps that change nothing keep every contact; the next change is seen.
      {"idle between changes", 150, 10, 5, 0, 0.2f, 1, false, 2},
      {"a few dozen, idle between changes", 30, 3, 5, 0, 0.3f, 0, false, 3},
      {"everyone listens", 150, 10, 3, 0, 1.f, 0, false},
      {"far from the origin", 200, 15, 5, 1e6f, 0.2f, 1, false},
      {"small circles on box edges", 100, 8, 5, 0, 0.2f, 0, true},
      // There a circle is as wide as a point: which of two equal left edges the sweep meets
      // first decides whether it touches the box.
      {"point-wide circles on box edges", 100, 8, 5, 1e6f, 0.2f, 0, true},
  };
  for (const Crowd& c : crowds) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> plain = Play(c, true);
    std::vector<std::string> grid = Play(c, false);
    ASSERT_GT(plain.size(), 20u);
    EXPECT_EQ(grid, plain);
  }
}

}  // namespace
