// The resource bar as the player sees it, and a pickup's flight into the stock.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "game/battle/EnemyMgr.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/frame/records/SimResTypeConf.h"
#include "game/sim/ResCo.h"
#include "game/sim/ResMgr.h"
#include "game/sim/ResUICo.h"

namespace {

using enum SimResType;

// Sets up a bar with slots for 黄金, 食物 and 石头 over a stock that holds only the first two. Slot and
// stock indexes therefore agree for 0 and 1, while slot 2 has no record behind it and must be
// hidden.
class ResBar : public ::testing::Test {
 protected:
  void SetUp() override {
    world.CreateObject("EnemyMgr")->AddComponent<EnemyMgr>();
    mgr = world.CreateObject("ResMgr")->AddComponent<ResMgr>();
    mgr->simResTypeConf = std::make_shared<SimResTypeConf>();
    for (SimResType t : {黄金, 食物, 石头}) {
      engine::GameObject* slot = world.CreateObject("slot");
      auto* label = slot->AddComponent<engine::Text>();
      mgr->resCostGoList.emplace_back(t, slot, label);
    }
    world.Step(kDt);  // first frame: no running level, so the stock stays empty
    mgr->resList = {std::make_shared<SimRes>(黄金, 10), std::make_shared<SimRes>(食物, 7)};
    // The displayed 黄金 starts at 0 against a stock of 10 and the displayed 食物 already matches its
    // stock, so only the first slot has to count.
    mgr->resListTemp = {std::make_shared<SimRes>(黄金, 0), std::make_shared<SimRes>(食物, 7)};
  }
  std::string Bar(int i) { return mgr->resCostGoList[i].resCostText->text(); }
  bool Shown(int i) { return mgr->resCostGoList[i].resCostGo->activeSelf(); }

  static constexpr float kDt = 1.f / 60;
  engine::World world;
  ResMgr* mgr = nullptr;
};

TEST_F(ResBar, CountsTowardsTheStockAtATenthPerFrameAndHidesTypesNotInStock) {
  std::vector<std::string> gold;
  // At 0.1 per frame the way from 0 to 10 takes about 100 frames, so 120 leave room for the bar to
  // arrive and stay there.
  for (int i = 0; i < 120; ++i) {
    world.Step(kDt);
    gold.push_back(Bar(0));
  }
  EXPECT_EQ(gold[0], "0");
  // The text is set before the count of the same frame, so index 11 shows eleven counts, about
  // 1.1. That lies clear of 1.0, where float rounding could tip the truncated text either way.
  EXPECT_EQ(gold[11], "1") << "the bar shows the displayed value of the frame before, truncated";
  EXPECT_EQ(gold.back(), "10");
  EXPECT_EQ(mgr->resListTemp[0]->resNum, 10.f);
  EXPECT_EQ(Bar(1), "7");
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(2)) << "no stone in this level's stock";

  // Spending 3 drops the stock to 7 while the display still stands at 10. The first step counts to
  // 9.9, the second shows that as 9 and counts on to 9.8.
  mgr->Spend({std::make_shared<SimRes>(黄金, 3)});
  world.Step(kDt);
  world.Step(kDt);
  EXPECT_EQ(Bar(0), "9");
  EXPECT_FLOAT_EQ(mgr->resListTemp[0]->resNum, 9.8f);
}

TEST_F(ResBar, APickupFliesItsArcAndAddsItsAmountOnLanding) {
  engine::GameObject* go = world.CreateObject("ResPickup");
  auto* pickup = go->AddComponent<ResCo>();
  pickup->startPos = {0, 0, 0};
  pickup->endPos = {4, 0, 0};
  pickup->simRes = std::make_shared<SimRes>(食物, 25);
  pickup->Init();
  EXPECT_EQ(go->transform().position(), (engine::Vec3{0, 0, 0}));
  // Each frame draws the point of the time counted so far, then counts the frame.
  float top = 0;
  int frames = 0;
  // The landing is noticed through the stock, which leaves 7 only when the amount is added: 7 + 25
  // = 32. The limit of 100 frames makes a pickup that never lands fail the checks below instead of
  // looping forever.
  while (mgr->resList[1]->resNum == 7 && frames < 100) {
    world.Step(0.05f);
    top = std::max(top, go->transform().position().y);
    ++frames;
  }
  EXPECT_EQ(mgr->resList[1]->resNum, 32);
  // With both ends at height 0 and one control point at 4, the curve peaks halfway at 2 * 0.5 *
  // 0.5 * 4 = 2. Steps of 0.05 s hit 0.4 s, the middle of the flight, so the sampled top comes
  // that close.
  EXPECT_NEAR(top, 2, 0.01) << "the arc's control point is 4 above the start";
  EXPECT_EQ(frames, 17) << "0.8 s of frames counted, then the landing step";
  EXPECT_EQ(go->transform().position(), (engine::Vec3{4, 0, 0}));
  EXPECT_FALSE(go->activeSelf()) << "back in the pool";
}

// A token starts at its pickup's place on screen, whether it is a fresh clone or a reused one.
TEST_F(ResBar, ATokenStartsAtItsPickupsScreenPoint) {
  // The pool is not a member of the fixture, so it could still hold objects from an earlier test.
  // Emptying it makes the first token a fresh clone.
  PoolMgr::Instance().Clear();
  auto* game = world.CreateObject("GameMgr")->AddComponent<GameMgr>();
  engine::GameObject* cam = world.CreateObject("Main Camera");
  cam->transform().SetLocalPosition({0, 0, -10});
  game->MainCamera = cam->AddComponent<engine::Camera>();
  engine::GameObject* canvas = world.CreateObject("CardCanvas");
  canvas->AddComponent<engine::Canvas>();
  game->tempUIGo = world.CreateObject("tempUIGo", canvas);
  game->tempUIGo->AddComponent<engine::RectTransform>();
  auto token = std::make_shared<engine::Template>();
  token->root = engine::GameObject::CreateDetached("ResToken");
  token->root->AddComponent<engine::RectTransform>()->SetSizeDelta({56, 56});
  token->root->AddComponent<ResUICo>();
  mgr->resUIGo = token;

  auto* pickup = world.CreateObject("ResPickup")->AddComponent<ResCo>();
  pickup->simRes = std::make_shared<SimRes>(食物, 5);
  struct Case {
    const char* what;
    engine::Vec3 at;
  } cases[] = {{"a fresh token", {3, 2, 0}}, {"a reused token", {-4, -1, 0}}};
  engine::GameObject* first = nullptr;
  for (auto& c : cases) {
    pickup->transform().SetPosition(c.at);
    pickup->GenUIGo();
    world.Step(kDt);
    engine::GameObject* shown = game->tempUIGo->children().back().get();
    if (!first) first = shown;
    engine::Vec3 expected = game->MainCamera->WorldToScreenPoint(c.at);
    engine::Vec2 centre = shown->GetComponent<engine::RectTransform>()->screenRect().center();
    EXPECT_NEAR(centre.x, expected.x, 0.01) << c.what;
    EXPECT_NEAR(centre.y, expected.y, 0.01) << c.what;
    // The token has to be parked before the next round, or the pool would have nothing to hand out
    // and the second case would test another fresh clone.
    for (int i = 0; i < 120 && shown->activeSelf(); ++i) world.Step(kDt);  // it lands and is parked
    EXPECT_FALSE(shown->activeSelf()) << c.what;
    EXPECT_EQ(shown, first) << c.what << ": one token, made once and then reused";
  }
  // Drops the parked token, so that no later test is handed an object made for this world.
  PoolMgr::Instance().Clear();
}

}  // namespace
