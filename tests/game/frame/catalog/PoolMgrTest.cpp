// The pool hands back parked objects oldest first, under the template's name, until cleared.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/Script.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "game/frame/catalog/PoolMgr.h"

namespace {

// Takes objects from the pool and returns them, checking which object comes back and where parked
// ones hang in the scene. GetObj reuses the longest-parked object under the template's name or
// clones a new one, and Pushobj hides an object beneath PoolObj and a holder of that name. The
// pool is one instance for the process while each test has its own world, so it must be cleared
// between them. PoolOwner exists only to run the delayed return as a coroutine.
class PoolOwner : public engine::Component {
  LH_COMPONENT(PoolOwner)
};
LH_REGISTER_COMPONENT(PoolOwner);

class Pool : public ::testing::Test {
 protected:
  void SetUp() override {
    PoolMgr::Instance().Clear();
    // The template's root is made outside the world, so finding or listing scene objects never
    // meets it.
    bolt.root = engine::GameObject::CreateDetached("Bolt");
  }
  void TearDown() override { PoolMgr::Instance().Clear(); }
  engine::World world;
  engine::Template bolt;
  PoolMgr& pool = PoolMgr::Instance();
};

TEST_F(Pool, ReusesParkedObjectsInReturnOrder) {
  auto* a = pool.GetObj(bolt);
  auto* b = pool.GetObj(bolt);
  EXPECT_EQ(a->name, "Bolt") << "a fresh clone carries the template's name";
  EXPECT_NE(a, b);
  pool.Pushobj(a);
  pool.Pushobj(b);
  EXPECT_FALSE(a->activeSelf());
  ASSERT_NE(world.Find("PoolObj"), nullptr);
  EXPECT_EQ(a->parent()->name, "Bolt");
  EXPECT_EQ(a->parent()->parent()->name, "PoolObj");

  EXPECT_EQ(pool.GetObj(bolt), a);
  EXPECT_EQ(pool.GetObj(bolt), b);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->parent(), nullptr) << "taken objects are top level";
  // Both parked objects are out again by now, so this third request has nothing to reuse.
  EXPECT_NE(pool.GetObj(bolt), a) << "an empty list clones again";
}

TEST_F(Pool, ClearForgetsParkedObjectsButLeavesHolders) {
  auto* a = pool.GetObj(bolt);
  pool.Pushobj(a);
  // Clearing drops the pool's record only; the object stays in the scene, hidden, and will not be
  // handed out again.
  pool.Clear();
  auto* c = pool.GetObj(bolt);
  EXPECT_NE(c, a);
  EXPECT_EQ(a->parent()->name, "Bolt") << "the hidden object still hangs under its holder";
}

TEST_F(Pool, HolderIsRemadeInANewScene) {
  auto* a = pool.GetObj(bolt);
  pool.Pushobj(a);
  // Destroying the top holder takes the parked object with it once the step has run. The next
  // return must then build a new holder instead of using the one that is gone.
  world.Destroy(world.Find("PoolObj"));
  world.Step(0.02f);
  pool.Clear();
  auto* b = pool.GetObj(bolt);
  pool.Pushobj(b);
  ASSERT_NE(world.Find("PoolObj"), nullptr);
  EXPECT_EQ(b->parent()->parent()->name, "PoolObj");
}

TEST_F(Pool, DelayedReturnWaitsTwoFrameEnds) {
  auto* holder = world.CreateObject("Shooter");
  auto* owner = holder->AddComponent<PoolOwner>();
  auto* a = pool.GetObj(bolt);
  owner->StartCoroutine(PoolMgr::PushobjIE(a));
  world.Step(0.02f);
  EXPECT_TRUE(a->activeSelf());
  world.Step(0.02f);
  EXPECT_FALSE(a->activeSelf());
}

// {"dump": "pool"} lists what the next requests will take, key by key, first taken first.
TEST_F(Pool, DumpListsParkedObjectsInReuseOrder) {
  std::ostringstream out;
  engine::ScriptSession session(world, 0.02f, out);
  auto parked = [&] {
    // Empties the stream first, so the parser sees one dump and not all of them in a row.
    out.str("");
    session.Dump("pool");
    return nlohmann::ordered_json::parse(out.str());
  };
  auto positions = [](const nlohmann::ordered_json& objects) {
    std::vector<float> xs;
    for (auto& o : objects) xs.push_back(o["pos"][0]);
    return xs;
  };
  engine::Template arrow;
  arrow.root = engine::GameObject::CreateDetached("Arrow");
  auto* a = pool.GetObj(bolt);
  auto* b = pool.GetObj(bolt);
  auto* c = pool.GetObj(arrow);
  // The x positions serve as labels in the dump: 1 is `a` and 2 is `b`. Returning `b` before `a`
  // must therefore list 2, then 1.
  a->transform().SetPosition({1, 0, 0});
  b->transform().SetPosition({2, 0, 0});
  pool.Pushobj(b);
  pool.Pushobj(a);
  pool.Pushobj(c);

  nlohmann::ordered_json d = parked();
  EXPECT_EQ(d["dump"], "pool");
  ASSERT_EQ(d["parked"].size(), 2u);
  EXPECT_EQ(d["parked"].begin().key(), "Arrow") << "keys in name order";
  EXPECT_EQ(positions(d["parked"]["Bolt"]), (std::vector<float>{2, 1})) << "returned first, reused first";
  EXPECT_EQ(d["parked"]["Bolt"][0]["path"], "PoolObj/Bolt/Bolt");

  EXPECT_EQ(pool.GetObj(bolt), b);
  // This object is destroyed while still parked, so the pool holds an entry for something that no
  // longer exists, and the dump has to pass over it.
  world.Destroy(a);
  world.Step(0.02f);
  d = parked();
  EXPECT_TRUE(d["parked"]["Bolt"].empty()) << "taken and gone objects are not listed";
  EXPECT_EQ(d["parked"]["Arrow"].size(), 1u);
}

}  // namespace
