// Scene loads replace the scene's objects and keep the survivors; templates load from content.
#include <gtest/gtest.h>

#include "engine/AssetStore.h"
#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Tests how a scene or template gets from JSON into live objects. A load is requested first and
// takes effect during a later step, which removes the old objects, builds the new ones, resolves
// references between them and then wakes their components. Marker records what it can see in
// Awake, so a test can check that order. The last test loads a faulty template and reads the
// problems collected.
class Marker : public Component {
  LH_COMPONENT(Marker)
 public:
  int awakes = 0;
  Ref<GameObject> target;
  static void Fields(FieldList<Marker>& f) { f("target", &Marker::target); }
  void Awake() override {
    ++awakes;
    // Noted here because reading target after the load would not show whether it was already
    // resolved at this point.
    targetAtAwake = target.get();
  }
  GameObject* targetAtAwake = nullptr;
};
LH_REGISTER_COMPONENT(Marker);

TEST(SceneLoad, ReplacesObjectsButKeepsSurvivors) {
  World world;
  auto* keep = world.CreateObject("Keep");
  world.DontDestroyOnLoad(keep);
  // A Ref, unlike a plain pointer, can be asked afterwards whether the object still exists.
  Ref<GameObject> old = world.CreateObject("Old");

  auto scene = std::make_shared<Scene>();
  scene->name = "Next";
  scene->objects = Json::parse(R"([
    {"name": "Canvas", "children": [{"name": "Panel"}]},
    {"name": "Holder", "components": {"Marker": {"target": "Canvas/Panel"}}}
  ])");
  world.LoadScene(scene);
  EXPECT_TRUE(old) << "the swap happens at the end of the frame";
  world.Step(0.02f);
  EXPECT_FALSE(old);
  EXPECT_EQ(world.Find("Keep"), keep);
  EXPECT_EQ(world.sceneName(), "Next");
  auto* m = world.Find("Holder")->GetComponent<Marker>();
  EXPECT_EQ(m->awakes, 1);
  EXPECT_EQ(m->targetAtAwake, world.FindPath("Canvas/Panel")) << "references resolve before Awake";
  // The step that swaps the scenes does not count as a frame of the new one.
  EXPECT_EQ(world.sceneFrames(), 0u);
  world.Step(0.02f);
  EXPECT_EQ(world.sceneFrames(), 1u);
}

TEST(SceneLoad, AsyncLoadCompletesOverLaterFrames) {
  AssetStore store;
  ASSERT_TRUE(store.Open(std::string(LANEHOLD_TEST_DATA) + "/core"));
  World world;
  // Neither the store nor the world is passed in, so both are set up before this call.
  auto op = SceneManager::LoadSceneAsync("Small");
  EXPECT_FALSE(op->isDone);
  world.Step(0.02f);
  // One step is not enough; the load completes in the second.
  EXPECT_FALSE(op->isDone);
  world.Step(0.02f);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(world.sceneName(), "Small");
  ASSERT_NE(world.FindPath("Crate"), nullptr);
  EXPECT_EQ(world.FindPath("Crate")->transform().position(), (Vec3{3, 1, 0}));
  EXPECT_NE(world.FindPath("Crate/Lid"), nullptr) << "children come from the template";
}

TEST(Content, ProblemsNameFileObjectAndField) {
  AssetStore store;
  ASSERT_TRUE(store.Open(std::string(LANEHOLD_TEST_DATA) + "/broken"));
  std::vector<std::string> problems;
  auto t = std::dynamic_pointer_cast<Template>(store.Load("Prefab/broken", &problems));
  // Reading goes on after the first problem, so a single load reports both.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0], "Prefab/broken.json: Broken: layer: unknown layer \"Nowhere\" (declare it in project.json)");
  EXPECT_EQ(problems[1], "Prefab/broken.json: Broken: NoSuchComponent: unknown component type");
}

}  // namespace
