// Rules of the cards that the pointer reaches only in combination: cost entries, choosing within
// the hand's limit, taking a card back out, and a card template without a cooldown overlay.
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Storage.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/battle/EnemyMgr.h"
#include "game/battle/FightMgr.h"
#include "game/battle/GridMgr.h"
#include "game/cards/RoleCardCo.h"
#include "game/cards/RoleChooseCardCo.h"
#include "game/cards/UIMgr.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/save/DataSaveMgr.h"
#include "game/sim/ResMgr.h"
#include "support/Session.h"

namespace {

using engine::GameObject;
using enum SimResType;

// The costs are stored in the order given, repeated types included, because the cost test depends
// on which amount of a type comes first.
std::shared_ptr<RoleAbConf> Conf(const std::string& name, std::initializer_list<std::pair<SimResType, float>> costs,
                                 float cardCD = 5) {
  auto c = std::make_shared<RoleAbConf>();
  c->roleName = name;
  c->cardCD = cardCD;
  for (auto& [t, n] : costs) c->resCostList.push_back(std::make_shared<SimRes>(t, n));
  return c;
}

/// A cost entry: "图标" image and "花费数值" label under a root.
std::unique_ptr<GameObject> CostEntry() {
  // The tree is built outside the world, and each child is moved into the root, which owns it from
  // then on. The child names matter: the tests look the icon up by the same name.
  auto root = GameObject::CreateDetached("ResNum");
  root->AddComponent<engine::RectTransform>();
  auto icon = GameObject::CreateDetached("图标");
  icon->AddComponent<engine::Image>();
  root->AdoptChild(std::move(icon));
  auto label = GameObject::CreateDetached("花费数值");
  label->AddComponent<engine::Text>();
  root->AdoptChild(std::move(label));
  return root;
}

// Builds a small card screen by hand, without scene files. Tests call the card components directly
// where they can and step the world only where a frame is needed. The managers are set up before
// the first step, because that step runs their first frame.
class CardRules : public ::testing::Test {
 protected:
  void SetUp() override {
    costTemplate->root = CostEntry();
    auto* mgr = world.CreateObject("ResMgr")->AddComponent<ResMgr>();
    mgr->simResTypeConf = std::make_shared<SimResTypeConf>();
    SimResTypeClass row;
    row.resType = 食物;
    row.img = foodIcon;
    // Food is the only type with a row, and so with an icon. The cost test uses gold as the type
    // that the table lacks.
    mgr->simResTypeConf->simResTypeList.push_back(row);
    // The managers and screen parts the card screen of every battle holds.
    engine::Storage::SetRoot(testsupport::TempDir("cards"));
    world.CreateObject("GameResMgr")->AddComponent<GameResMgr>();
    world.CreateObject("DataSaveMgr")->AddComponent<DataSaveMgr>();
    world.CreateObject("EnemyMgr")->AddComponent<EnemyMgr>();
    ui = world.CreateObject("UIMgr")->AddComponent<UIMgr>();
    ui->roleCardBar = world.CreateObject("Bar");
    ui->CardGridGo = world.CreateObject("Grid");
    ui->EnemyCardGridGo = world.CreateObject("EnemyGrid");
    ui->roleDetailCard = world.CreateObject("Detail");
    auto cardRoot = GameObject::CreateDetached("RoleCard");
    cardRoot->AddComponent<RoleCardCo>();
    cardTemplate->root = std::move(cardRoot);
    ui->roleCard = cardTemplate;
    auto chooseRoot = GameObject::CreateDetached("ChooseCard");
    chooseRoot->AddComponent<engine::Image>();
    chooseRoot->AddComponent<RoleChooseCardCo>();
    chooseTemplate->root = std::move(chooseRoot);
    ui->chooseCard = chooseTemplate;
    world.Step(0.02f);  // the managers' first frame: the selection screen opens with an empty hand
  }

  /// A card of the bar with its costs shown (its first frame has run).
  RoleCardCo* BarCard(const std::shared_ptr<RoleAbConf>& conf, std::vector<RoleCardResCostGo> laidOut = {}) {
    GameObject* go = world.CreateObject("RoleCard", ui->roleCardBar.get());
    // The object stays inactive until its fields are filled, so nothing that runs on activation or
    // in the first frame sees a card without its configuration or cost template.
    go->SetActive(false);
    auto* card = go->AddComponent<RoleCardCo>();
    card->roleAbConf = conf;
    card->ResNumGo = costTemplate;
    card->RoleAbGo = go;
    card->resCostGoList = std::move(laidOut);
    go->SetActive(true);
    world.Step(0.02f);
    return card;
  }

  // Makes a card of the selection grid and calls Init() itself, so its colour can be read without
  // running a frame. The image is added first, since the tests read the chosen state from its
  // colour.
  RoleChooseCardCo* ChooseCard(const std::shared_ptr<RoleAbConf>& conf) {
    GameObject* go = world.CreateObject("ChooseCard", ui->CardGridGo.get());
    go->AddComponent<engine::Image>();
    auto* card = go->AddComponent<RoleChooseCardCo>();
    card->roleAbConf = conf;
    card->canSelect = true;
    card->Init();
    return card;
  }

  // A removed card can still be a child of the bar until its destruction is carried out, so
  // children waiting for it are not counted. This lets a test read the count right after
  // RemoveCard(), with no frame in between.
  int BarCards() {
    int n = 0;
    for (auto& c : ui->roleCardBar->children()) n += !c->destroyPending();
    return n;
  }

  engine::World world;
  std::shared_ptr<engine::Template> costTemplate = std::make_shared<engine::Template>();
  std::shared_ptr<engine::Template> cardTemplate = std::make_shared<engine::Template>();
  std::shared_ptr<engine::Template> chooseTemplate = std::make_shared<engine::Template>();
  std::shared_ptr<engine::Sprite> foodIcon = std::make_shared<engine::Sprite>();
  // Points into world, which owns the component; world is a member too, so the pointer stays valid
  // for the whole test.
  UIMgr* ui = nullptr;
};

TEST_F(CardRules, CostEntriesOnePerTypeWithTheFirstAmountAndTheTableIcon) {
  // A laid-out entry of a type the character does not pay stays hidden; one it pays is reused.
  GameObject* laidWood = world.CreateObject("wood");
  GameObject* laidFood = world.CreateObject("food");
  auto* foodText = laidFood->AddComponent<engine::Text>();
  // Food is listed as 50 then 75, gold as 2.5 then 1. The first amount of each type is the one
  // expected on the label, neither the last nor the sum.
  RoleCardCo* card = BarCard(Conf("a", {{食物, 50}, {黄金, 2.5f}, {食物, 75}, {黄金, 1}}),
                             {{木头, laidWood, nullptr}, {食物, laidFood, foodText}});
  // Two laid-out entries, wood and food, plus one made from the template for gold. Food reuses its
  // laid-out entry, so gold is found at index 2.
  ASSERT_EQ(card->resCostGoList.size(), 3u);
  EXPECT_FALSE(laidWood->activeSelf());
  EXPECT_TRUE(laidFood->activeSelf());
  EXPECT_EQ(foodText->text(), "50");
  const RoleCardResCostGo& gold = card->resCostGoList[2];
  EXPECT_EQ(gold.simResType, 黄金);
  ASSERT_TRUE(gold.resCostText);
  EXPECT_EQ(gold.resCostText->text(), "2.5");
  EXPECT_EQ(gold.resCostGo->parent(), &card->gameObject());
  // Gold has no row in this table: the entry keeps the template's icon.
  EXPECT_EQ(gold.resCostGo->transform().Find("图标")->gameObject().GetComponent<engine::Image>()->sprite, nullptr);

  // Nothing is laid out for this card, so its single entry is made from the template and must take
  // the icon of the food row.
  RoleCardCo* food = BarCard(Conf("b", {{食物, 25}}));
  ASSERT_EQ(food->resCostGoList.size(), 1u);
  EXPECT_EQ(food->resCostGoList[0].resCostGo->transform().Find("图标")->gameObject().GetComponent<engine::Image>()->sprite,
            foodIcon);
}

TEST_F(CardRules, ChoosingAddsEachNameOnceUpToFourteenAndColoursTheCards) {
  auto slime = Conf("slime", {{食物, 50}});
  RoleChooseCardCo* card = ChooseCard(slime);
  card->Selected();
  // The second call must change nothing: still one name in the hand and one card in the bar.
  card->Selected();
  EXPECT_EQ(ui->roleAbConfList.size(), 1u);
  EXPECT_EQ(BarCards(), 1);
  EXPECT_EQ(card->gameObject().GetComponent<engine::Image>()->color, (engine::Color{0, 1, 0, 1}));
  // Another configuration of the same name counts as the same character.
  RoleChooseCardCo* twin = ChooseCard(Conf("slime", {{食物, 10}}));
  // The twin is green straight after Init(), before it is ever selected, because its name is
  // already in the hand.
  EXPECT_EQ(twin->gameObject().GetComponent<engine::Image>()->color, (engine::Color{0, 1, 0, 1}));
  twin->Selected();
  EXPECT_EQ(ui->roleAbConfList.size(), 1u);

  // Slime is already in the hand, so r1 to r13 bring it to exactly 14.
  for (int i = 1; i < 14; ++i) ChooseCard(Conf("r" + std::to_string(i), {{食物, 1}}))->Selected();
  EXPECT_EQ(ui->roleAbConfList.size(), 14u);
  RoleChooseCardCo* fifteenth = ChooseCard(Conf("r15", {{食物, 1}}));
  fifteenth->Selected();
  EXPECT_EQ(ui->roleAbConfList.size(), 14u);
  // The refused card stays white, so the colour shows membership of the hand and not that the card
  // was clicked.
  EXPECT_EQ(fifteenth->gameObject().GetComponent<engine::Image>()->color, (engine::Color{1, 1, 1, 1}));

  // A banned card shows its overlay and cannot be selected.
  auto* banned = world.CreateObject("Banned", ui->CardGridGo.get());
  banned->AddComponent<engine::Image>();
  auto* ban = banned->AddComponent<RoleChooseCardCo>();
  ban->banImg = world.CreateObject("BanOverlay", banned);
  ban->banImg->SetActive(false);
  ban->roleAbConf = Conf("banned", {});
  // Set to true on purpose, so that the false read below must come from Init() handling the ban.
  ban->canSelect = true;
  ban->isBan = true;
  ban->Init();
  EXPECT_FALSE(ban->canSelect);
  EXPECT_TRUE(ban->banImg->activeSelf());
}

TEST_F(CardRules, RemovingTakesTheFirstOfTheNameRecoloursAndDestroysTheBarCard) {
  auto slime = Conf("slime", {{食物, 50}});
  RoleChooseCardCo* choose = ChooseCard(slime);
  choose->Selected();
  world.Step(0.02f);
  ASSERT_EQ(BarCards(), 1);
  // The bar card made by Selected() is fetched from the bar itself, since Selected() is called
  // here without using a result.
  auto* bar = ui->roleCardBar->children()[0]->GetComponent<RoleCardCo>();
  bar->cantUnSelect = true;
  bar->RemoveCard();
  EXPECT_EQ(ui->roleAbConfList.size(), 1u) << "a mandatory card stays";
  bar->cantUnSelect = false;
  // Set by hand, as if the detail card were open, to show that taking the card out also closes it.
  ui->roleDetailCardShow = true;
  bar->RemoveCard();
  EXPECT_TRUE(ui->roleAbConfList.empty());
  EXPECT_FALSE(ui->roleDetailCardShow);
  // The grid card turns white again although only the bar card was told of the removal.
  EXPECT_EQ(choose->gameObject().GetComponent<engine::Image>()->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(BarCards(), 0);
}

TEST_F(CardRules, CooldownCountsOnlyWithAnOverlayAndStopsJustBelowZero) {
  RoleCardCo* card = BarCard(Conf("a", {}, 2));
  card->cd = 2;
  // CalCD() is called directly and the world is not stepped in between, so each call that counts
  // takes off exactly half a second.
  engine::Time::deltaTime = 0.5f;
  card->CalCD();
  EXPECT_EQ(card->cd, 2) << "without a cooldown overlay the card never counts down";

  GameObject* overlay = world.CreateObject("CDMask", &card->gameObject());
  auto* fill = overlay->AddComponent<engine::Image>();
  overlay->SetActive(false);
  card->CDMask = overlay;
  card->CalCD();
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_EQ(card->cd, 1.5f);
  // The fill is the share of the cooldown still left: 1.5 of 2 seconds gives 0.75.
  EXPECT_EQ(fill->fillAmount, 0.75f);
  // From 1.5 the calls give 1, 0.5, 0 and -0.5, and the last two change nothing. Counting still
  // happens at exactly 0, which is why the value ends below it.
  for (int i = 0; i < 6; ++i) card->CalCD();
  EXPECT_EQ(card->cd, -0.5f) << "counting stops once below zero";
  EXPECT_LE(fill->fillAmount, 0);
}

// The unplayable mask follows the stock every frame once the game has started, a pause included;
// the cooldown stands still while paused.
TEST_F(CardRules, MaskFollowsTheStockEvenWhilePausedAndCooldownWaits) {
  auto* game = world.CreateObject("GameMgr")->AddComponent<GameMgr>();
  auto* grid = world.CreateObject("GridMgr")->AddComponent<GridMgr>();
  grid->GridGo = world.CreateObject("GridGo");
  world.CreateObject("FightMgr")->AddComponent<FightMgr>();
  // The stock equals the price of 50, the boundary case for being affordable.
  ResMgr::Instance->resList = {std::make_shared<SimRes>(食物, 50)};
  RoleCardCo* card = BarCard(Conf("a", {{食物, 50}}));
  GameObject* mask = world.CreateObject("Mask", &card->gameObject());
  card->mask = mask;
  GameObject* overlay = world.CreateObject("CDMask", &card->gameObject());
  overlay->AddComponent<engine::Image>();
  card->CDMask = overlay;

  world.Step(0.1f);
  // The stock already covers the price here, so only the battle not having started keeps the card
  // unplayable.
  EXPECT_FALSE(card->canPlace) << "not judged before the start";
  EXPECT_TRUE(mask->activeSelf());
  game->isGameStarted = true;
  world.Step(0.1f);
  EXPECT_TRUE(card->canPlace) << "equal amounts are affordable";
  EXPECT_FALSE(mask->activeSelf());

  game->isGamePaused = true;
  card->cd = 1;
  // One below the price. The mask must come back although the game is paused, while cd keeps its
  // value of 1.
  ResMgr::Instance->resList[0]->resNum = 49;
  world.Step(0.1f);
  EXPECT_FALSE(card->canPlace);
  EXPECT_TRUE(mask->activeSelf());
  EXPECT_EQ(card->cd, 1) << "no cooldown while paused";

  game->isGamePaused = false;
  // Enough food again, so the cooldown is the only reason left to refuse. One step of 0.1 takes cd
  // from 1 to 0.9.
  ResMgr::Instance->resList[0]->resNum = 60;
  world.Step(0.1f);
  EXPECT_FLOAT_EQ(card->cd, 0.9f);
  EXPECT_FALSE(card->canPlace) << "still cooling down";
  EXPECT_TRUE(mask->activeSelf());
}

}  // namespace
