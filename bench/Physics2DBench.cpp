// Trigger contacts and ray casts with many colliders: a crowded lane battle has a few hundred.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Physics2D.h"
#include "engine/World.h"

namespace {

using namespace engine;

// Colliders scattered over a 9-lane field, half of them triggers, boxes and circles mixed.
void Populate(World& w, int n) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-20, 20), y(-10, 10);
  for (int i = 0; i < n; ++i) {
    GameObject* g = w.CreateObject("c");
    g->transform().SetPosition({x(rng), y(rng), 0});
    Collider2D* c = (i % 2) ? static_cast<Collider2D*>(g->AddComponent<CircleCollider2D>())
                            : static_cast<Collider2D*>(g->AddComponent<BoxCollider2D>());
    c->isTrigger = i % 4 < 2;
  }
}

void BM_TriggerContactsStep(benchmark::State& state) {
  World w;
  Populate(w, int(state.range(0)));
  std::vector<GameObject*> movers;
  for (auto& r : w.roots()) movers.push_back(r.get());
  float dx = 0.05f;
  for (auto _ : state) {
    for (std::size_t i = 0; i < movers.size(); i += 8) movers[i]->transform().Translate({dx, 0, 0});
    dx = -dx;
    w.Step(1.f / 60);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TriggerContactsStep)->Arg(100)->Arg(1000)->Arg(4000);

void BM_RaycastAllAcrossTheField(benchmark::State& state) {
  World w;
  Populate(w, int(state.range(0)));
  w.Step(1.f / 60);
  float y = -10;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Physics2D::RaycastAll({-21, y}, {1, 0}, 42));
    y = y > 10 ? -10 : y + 0.37f;
  }
}
BENCHMARK(BM_RaycastAllAcrossTheField)->Arg(100)->Arg(1000)->Arg(4000);

}  // namespace
