// What the lane grid costs per frame as it grows: the cell lookups every unit makes each frame,
// and a whole frame of a world holding the grid (each cell seven objects, as the content builds
// it) with a few dozen units walking over it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/Component.h"
#include "engine/World.h"
#include "game/battle/GridCo.h"
#include "game/battle/GridMgr.h"
#include "game/frame/records/GridConf.h"

namespace {

constexpr int kUnits = 30;

/// Looks up the cells under itself and its two feet each frame, as a moving unit does.
class Walker : public engine::Component {
  LH_COMPONENT(Walker)
 public:
  int found = 0;
  static void Fields(engine::FieldList<Walker>&) {}
  void Update() override {
    engine::Vec3 p = transform().position();
    transform().SetPosition({p.x + 0.05f, p.y, 0});
    for (float foot : {-0.4f, 0.f, 0.4f})
      if (GridMgr::instance->GetGridByPos({p.x + foot, p.y, 0})) ++found;
  }
};
LH_REGISTER_COMPONENT(Walker);

/// A square lane of side × side cells 2 units apart with kUnits walkers spread over its rows.
GridMgr* BuildLane(engine::World& world, int side) {
  auto* root = world.CreateObject("GridGo");
  for (int i = 0; i < side; ++i) {
    auto* row = world.CreateObject("row" + std::to_string(i), root);
    for (int j = 0; j < side; ++j) {
      auto* cell = world.CreateObject("cell" + std::to_string(j), row);
      cell->transform().SetPosition({2.0f * j, 2.0f * i, 0});
      auto* co = cell->AddComponent<GridCo>();
      world.CreateObject("ground", cell);
      co->redBottom = world.CreateObject("redBottom", cell);
      co->greenBottom = world.CreateObject("greenBottom", cell);
      for (const char* mask : {"mask", "maskTemp", "maskBullet"}) world.CreateObject(mask, cell)->SetActive(false);
      co->redBottom->SetActive(false);
      co->greenBottom->SetActive(false);
    }
  }
  auto* grid = world.CreateObject("GridMgr")->AddComponent<GridMgr>();
  grid->GridGo = root;
  grid->gridConfList = {std::make_shared<GridConf>()};
  for (int u = 0; u < kUnits; ++u)
    world.CreateObject("unit")->AddComponent<Walker>()->transform().SetPosition(
        {float(u % side) * 2.0f, float(u % side) * 2.0f, 0});
  world.Step(0.02f);
  return grid;
}

void BM_GridCellLookups(benchmark::State& state) {
  engine::World world;
  GridMgr* grid = BuildLane(world, int(state.range(0)));
  const float far = 2.0f * float(state.range(0));
  int i = 0, hits = 0;
  for (auto _ : state) {
    float t = float(i++ % 997) / 997.0f;
    hits += grid->GetGridByPos({far * t, far * (1 - t), 0}) != nullptr;
    hits += grid->GetGridByGridPos(std::floor(t * 8), std::floor((1 - t) * 8)) != nullptr;
  }
  state.counters["cells"] = double(grid->GridList.size());
  state.counters["hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GridCellLookups)->Arg(9)->Arg(64)->Arg(100)->Arg(316);

void BM_GridFrameWithUnits(benchmark::State& state) {
  engine::World world;
  GridMgr* grid = BuildLane(world, int(state.range(0)));
  for (auto _ : state) world.Step(0.02f);
  state.counters["cells"] = double(grid->GridList.size());
}
BENCHMARK(BM_GridFrameWithUnits)->Arg(9)->Arg(64)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
