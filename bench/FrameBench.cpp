// Cost of a frame with many live components, and of cloning a template hierarchy.
#include <benchmark/benchmark.h>

#include "engine/Component.h"
#include "engine/Template.h"
#include "engine/World.h"

namespace {

// Update does a single addition, so the frame times measured here are nearly all the engine's own
// cost per component.
class Spinner : public engine::Component {
  LH_COMPONENT(Spinner)
 public:
  float angle = 0;
  engine::Ref<engine::GameObject> buddy;
  static void Fields(engine::FieldList<Spinner>& f) {
    f("angle", &Spinner::angle);
    f("buddy", &Spinner::buddy);
  }
  void Update() override { angle += 1; }
};
LH_REGISTER_COMPONENT(Spinner);

void BM_FrameWithComponents(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < state.range(0); ++i) world.CreateObject("o")->AddComponent<Spinner>();
  // Untimed, so work done only on the first frame stays out of the measurement.
  world.Step(0.02f);
  for (auto _ : state) world.Step(0.02f);
  // Counts one item per object per frame: 50 iterations over 1000 objects give 50000, which makes
  // the rates of the three sizes comparable.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(100)->Arg(1000)->Arg(10000);

void BM_CloneHierarchy(benchmark::State& state) {
  auto root = engine::GameObject::CreateDetached("unit");
  for (int i = 0; i < 20; ++i) {
    auto child = engine::GameObject::CreateDetached("part");
    // Each of the 20 parts refers back to the root, so the template holds references within
    // itself. This must precede the move below, which gives child away.
    child->AddComponent<Spinner>()->buddy = root.get();
    root->AdoptChild(std::move(child));
  }
  for (auto _ : state) benchmark::DoNotOptimize(engine::CloneHierarchy(*root));
}
BENCHMARK(BM_CloneHierarchy);

}  // namespace

BENCHMARK_MAIN();
