/*
 * Checks what the renderers hand on for drawing: the sorted draw list with its sprite masks,
 * material values with per-renderer overrides, skeleton skins and slots, and the life of particle
 * systems. The tests read lists and state rather than pixels. SetUp loads a project with four
 * sorting layers, which the draw order test depends on, and each test fills a new world. Particle
 * time moves only through the world's steps, so the number of steps decides which state is seen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Project.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonPartsRenderer.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace {

using namespace engine;

class RenderModel : public ::testing::Test {
 protected:
  void SetUp() override {
    // A layer ranks by its place in this list, before any order within it: Ground at 1000 is still
    // drawn before Role at -5.
    Project::Load(Json::parse(R"({"sortingLayers": ["Default", "Ground", "Role", "Temp"]})"));
  }
  World world;
};

TEST_F(RenderModel, DrawOrderAndMaskRanges) {
  auto sprite = [&](const char* name, const char* layer, int order, float z = 0) {
    GameObject* g = world.CreateObject(name);
    g->transform().SetPosition({0, 0, z});
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    // All sprites here respond to masks, so an empty mask list in the result comes from the mask's
    // range and not from a sprite that ignores masks.
    r->maskInteraction = MaskInteraction::VisibleOutside;
    return r;
  };
  sprite("temp", "Temp", -100);
  sprite("role-5", "Role", -5);
  sprite("role-5far", "Role", -5, 1);  // same place, further back: drawn first
  sprite("role10", "Role", 10);
  sprite("unknownLayer", "Nowhere", 0);  // sorts as Default
  sprite("ground", "Ground", 1000);
  // A disabled renderer is left out of the list. At order 0 it would otherwise fall between role-5
  // and role10, inside the mask's range.
  sprite("hidden", "Role", 0)->SetEnabled(false);

  // A mask acting after Role -5 up to and including Role 10.
  GameObject* m = world.CreateObject("mask");
  auto* mask = m->AddComponent<SpriteMask>();
  mask->backSortingLayerName = mask->frontSortingLayerName = "Role";
  mask->backSortingOrder = -5;
  mask->frontSortingOrder = 10;

  std::vector<std::string> order, masked;
  for (auto& item : DrawList::Build(world)) {
    order.push_back(item.renderer->name());
    if (!item.masks.empty()) masked.push_back(item.renderer->name());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"unknownLayer", "ground", "role-5far", "role-5", "role10", "temp"}));
  // The back bound is exclusive and the front bound inclusive, so the sprites at -5 miss the mask
  // and the one at 10 gets it. The temp sprite is out by its layer, whatever its order.
  EXPECT_EQ(masked, (std::vector<std::string>{"role10"}));
}

TEST_F(RenderModel, PropertyBlockOverridesTheSharedMaterial) {
  auto mat = std::make_shared<Material>();
  mat->colors["_FillColor"] = {1, 0, 0, 1};
  mat->floats["_FillPhase"] = 0.2f;
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b");
  auto* ra = a->AddComponent<MeshRenderer>();
  auto* rb = b->AddComponent<MeshRenderer>();
  ra->material = rb->material = mat;

  MaterialPropertyBlock block;
  ra->GetPropertyBlock(block);
  block.SetColor("_FillColor", {1, 1, 1, 1});
  block.SetFloat("_FillPhase", 0.4f);
  ra->SetPropertyBlock(block);
  EXPECT_EQ(ra->GetColor("_FillColor"), (Color{1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(ra->GetFloat("_FillPhase"), 0.4f);
  EXPECT_EQ(rb->GetColor("_FillColor"), (Color{1, 0, 0, 1}));  // the other renderer keeps the material's
  EXPECT_FLOAT_EQ(rb->GetFloat("_FillPhase"), 0.2f);
  // This renderer has no block and the material lacks the name, so the caller's fallback of 7
  // comes back.
  EXPECT_FLOAT_EQ(rb->GetFloat("_Missing", 7), 7);
}

TEST_F(RenderModel, SkeletonSkinsSlotsAndReinitialise) {
  auto head = std::make_shared<Sprite>();
  auto headS2 = std::make_shared<Sprite>();
  auto data = std::make_shared<SkeletonData>();
  // The head slot has a picture of its own, s1 is an empty skin and s2 replaces the head, so each
  // lookup below shows which source won.
  data->slots = {{"body", {0.5f, 0.5f, 0.5f, 1}, {0, 0}, nullptr}, {"head", {}, {0, 1}, head}};
  data->skins = {{"s1", {}}, {"s2", {{"head", headS2}}}};
  data->defaultSkin = "s1";

  GameObject* g = world.CreateObject("body");
  auto* sk = g->AddComponent<Skeleton>();
  sk->skeletonData = data;
  sk->initialSkinName = "s2";
  sk->Initialize();
  EXPECT_EQ(sk->skin, "s2");
  EXPECT_EQ(sk->AttachmentOf("head"), headS2);

  // An unknown skin is refused and the current one stays in place.
  EXPECT_FALSE(sk->SetSkin("s9"));
  EXPECT_EQ(sk->skin, "s2");
  ASSERT_TRUE(sk->SetSkin("s1"));
  EXPECT_EQ(sk->AttachmentOf("head"), head);  // s1 has no picture for it: the slot's own

  sk->FindSlot("body")->color = {1, 0, 0, 1};
  sk->color.a = 0.25f;
  // The setup pose resets the slots' colours only; the tint of the skeleton as a whole keeps its
  // alpha of 0.25.
  sk->SetSlotsToSetupPose();
  EXPECT_EQ(sk->FindSlot("body")->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_FLOAT_EQ(sk->color.a, 0.25f);

  // Changing the initial skin and re-initialising replaces the whole skeleton.
  sk->FindSlot("body")->color = {1, 0, 0, 1};
  sk->initialSkinName = "nope";
  // Unlike SetSkin, initialising with an unknown name falls back to the data's default skin. It
  // also drops run-time changes, so alpha goes from 0.25 back to 1.
  sk->Initialize();
  EXPECT_EQ(sk->skin, "s1");
  EXPECT_EQ(sk->FindSlot("body")->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_FLOAT_EQ(sk->color.a, 1);
  EXPECT_EQ(sk->FindSlot("tail"), nullptr);

  // A parts renderer below takes the slots it names out of the body's drawing.
  GameObject* arm = world.CreateObject("arm", g);
  arm->AddComponent<SkeletonPartsRenderer>()->slotNames = {"head"};
  EXPECT_TRUE(sk->SlotDrawnByParts("head"));
  EXPECT_FALSE(sk->SlotDrawnByParts("body"));
  arm->SetActive(false);
  // The parts renderer claims its slots only while its object is active; after that the head
  // belongs to the body's drawing again.
  EXPECT_FALSE(sk->SlotDrawnByParts("head"));
}

TEST_F(RenderModel, ParticlesPauseResumeAndRunOut) {
  auto effect = [&](const char* name, bool looping) {
    GameObject* g = world.CreateObject(name);
    auto* p = g->AddComponent<ParticleSystem>();
    p->looping = looping;
    return p;
  };
  ParticleSystem* loop = effect("loop", true);
  ParticleSystem* once = effect("once", false);  // 1 s of emission, particles live 1 s
  ParticleSystem* idle = effect("idle", true);
  idle->Stop();
  EXPECT_TRUE(loop->isPlaying);  // played on becoming active

  // Stopping everything twice and resuming once plays again all that played before.
  std::vector<ParticleSystem*> paused;
  // Paused systems no longer count as playing, so the second round finds none and the list holds
  // each system once. The stopped one is never collected, and so is not started by the resume.
  for (int stop = 0; stop < 2; ++stop)
    for (ParticleSystem* p : ParticleSystem::FindAllPlaying(world)) {
      p->Pause();
      paused.push_back(p);
    }
  EXPECT_EQ(paused, (std::vector<ParticleSystem*>{loop, once}));
  world.Step(0.5f);
  EXPECT_FLOAT_EQ(once->time, 0);  // frozen while paused
  EXPECT_TRUE(once->isPaused);
  for (ParticleSystem* p : paused) p->Play();
  EXPECT_EQ(ParticleSystem::FindAllPlaying(world), (std::vector<ParticleSystem*>{loop, once}));

  // Ten steps make 1 s: emission is over, but the system counts as playing while particles are
  // still alive.
  for (int i = 0; i < 10; ++i) world.Step(0.1f);
  EXPECT_TRUE(once->isPlaying);
  EXPECT_FALSE(once->LiveParticles().empty());
  // 2.1 s in all. Particles emitted near the end of the first second die by about 2 s, and the
  // extra step leaves room for rounding in the sum of 0.1 s steps.
  for (int i = 0; i < 11; ++i) world.Step(0.1f);
  EXPECT_TRUE(once->isStopped());  // its last particle has died
  EXPECT_TRUE(once->LiveParticles().empty());
  EXPECT_TRUE(loop->isPlaying);
  EXPECT_EQ(loop->LiveParticles().size(), 10u);  // 10 a second, each living 1 s

  // Hiding an effect stops it; showing it again plays it from the start.
  loop->gameObject().SetActive(false);
  EXPECT_TRUE(loop->isStopped());
  loop->gameObject().SetActive(true);
  EXPECT_TRUE(loop->isPlaying);
  EXPECT_FLOAT_EQ(loop->time, 0);
}

}  // namespace
