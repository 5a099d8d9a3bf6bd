/*
 * Runs a settlement level's hiring, worker groups and cards. The first update creates the owned
 * cards and wires the group buttons; each update then redraws the group labels, the price slots
 * and the two detail cards from plain fields, so closing a card or moving a worker only has to
 * change state. A hire passes JudgeGenWorker, takes an object from the pool, joins workerList and
 * the idle group, and is then paid for. ChangeWorkerNum later moves workers between groups,
 * changing a group's groupNum and workerList together.
 */
#include "game/sim/SimMgr.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/World.h"
#include "game/frame/SingleInstance.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/frame/save/DataSaveMgr.h"
#include "game/frame/scene/CanvasSetting.h"
#include "game/frame/scene/CanvasUI.h"
#include "game/sim/SimCardSlots.h"
#include "game/sim/CanvasSimUI.h"
#include "game/sim/ResMgr.h"
#include "game/sim/ResStock.h"
#include "game/sim/SimBuildDetailCardCo.h"
#include "game/sim/SimResMapping.h"
#include "game/sim/SimRoleCo.h"
#include "game/sim/SimRoleDetailCardCo.h"
#include "game/sim/SimRoleWorkCo.h"

void SimRoleGroup::Fields(engine::FieldList<SimRoleGroup>& f) {
  f("roleType", &SimRoleGroup::roleType);
  f("groupNum", &SimRoleGroup::groupNum).Optional();
  f("ui", &SimRoleGroup::ui);
  f("workerList", &SimRoleGroup::workerList).Optional();
}

void SimMgr::Fields(engine::FieldList<SimMgr>& f) {
  f("BuildGo", &SimMgr::BuildGo);
  f("SimRoleGo", &SimMgr::SimRoleGo);
  f("simRoleConf", &SimMgr::simRoleConf).Optional();
  f("workerNumMax", &SimMgr::workerNumMax).Optional();
  f("workerList", &SimMgr::workerList).Optional();
  f("workerGroupList", &SimMgr::workerGroupList);
  f("buildList", &SimMgr::buildList).Optional();
  f("canGen", &SimMgr::canGen).Optional();
  f("genWorkerMask", &SimMgr::genWorkerMask).Optional();
  f("workerNumText", &SimMgr::workerNumText);
  f("workerUIList", &SimMgr::workerUIList);
  f("workerUIGo", &SimMgr::workerUIGo);
  f("workerImg", &SimMgr::workerImg);
  f("workerNameText", &SimMgr::workerNameText);
  f("workerCostList", &SimMgr::workerCostList);
  f("simBuildConfList", &SimMgr::simBuildConfList).Optional();
  f("buildCard", &SimMgr::buildCard);
  f("buildCardGrid", &SimMgr::buildCardGrid);
  f("buildDetailCard", &SimMgr::buildDetailCard);
  f("buildDetailCardShow", &SimMgr::buildDetailCardShow).Optional();
  f("simRoleConfList", &SimMgr::simRoleConfList).Optional();
  f("simRoleCard", &SimMgr::simRoleCard);
  f("simRoleCardGrid", &SimMgr::simRoleCardGrid);
  f("simRoleDetailCard", &SimMgr::simRoleDetailCard);
  f("simRoleDetailCardShow", &SimMgr::simRoleDetailCardShow).Optional();
}

void SimMgr::Methods(engine::MethodList<SimMgr>& m) {
  m("GenWorker", &SimMgr::GenWorker);
  m("CloseDetailCard", &SimMgr::CloseDetailCard);
  m("CloseSimUIGo", &SimMgr::CloseSimUIGo);
}

void SimMgr::Awake() { RegisterInstance(Instance, this); }

// The limit is set here, before the building manager's first frame places the starting houses.
void SimMgr::Start() { workerNumMax = kBaseWorkerLimit; }

namespace {
/// Shows `go` with its canvas group fading in over half a second.
void FadeInCard(engine::GameObject& go) {
  // A card without a canvas group gets one here. Alpha has to be 0 before the fade toward 1
  // begins, or the card would show at its old opacity first.
  auto* group = go.GetComponent<engine::CanvasGroup>();
  if (!group) group = go.AddComponent<engine::CanvasGroup>();
  group->alpha = 0;
  CanvasUI::Fade(group, 1);
}

// A hidden card is not moved. A shown one is placed anew on each call, 1 off the pointer on both
// axes: a pointer at (200, 300) puts it at (201, 299).
void FollowPointer(engine::GameObject* card, bool show) {
  if (!card) return;
  card->SetActive(show);
  if (!show) return;
  engine::Vec2 p = engine::Input::mousePosition();
  card->transform().SetPosition({p.x + 1, p.y - 1, 0});
}

// Gives null when the row, the child or its text component is missing, so callers test one result
// and skip the label.
engine::Text* LabelOf(engine::GameObject* row, const char* child) {
  engine::Transform* t = row ? row->transform().Find(child) : nullptr;
  return t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
}
}  // namespace

void SimMgr::Update() {
  // Cards wait for the first frame's update: the save is read on the save manager's first frame.
  if (!groupsWired_) {
    // Guards the three calls below so they run once. A second InitWorkerGroup would add another
    // listener to each button, and one click would then move two workers.
    groupsWired_ = true;
    GenBuildCard();
    GenSimRoleCard();
    InitWorkerGroup();
  }
  // The flags decide visibility on every frame, so activating a card's object elsewhere without
  // setting its flag lasts only until this point.
  FollowPointer(buildDetailCard.get(), buildDetailCardShow);
  FollowPointer(simRoleDetailCard.get(), simRoleDetailCardShow);
  UpdateWorkerInfo();
  UpdateWorkerGroup();
}

void SimMgr::UpdateWorkerInfo() {
  if (!simRoleConf) return;
  const SimRoleAb& ab = simRoleConf->simRoleAb;
  if (workerImg) workerImg->sprite = ab.roleImg;
  if (workerNameText) workerNameText->SetText(ab.roleName);
  // Each slot stands for one resource type. A type missing from the chosen kind's price gives null
  // and hides its slot; the slot comes back when a kind that costs it is chosen.
  for (auto& slot : workerCostList) {
    const SimRes* price = FindRes(ab.resCostList, slot.simResType);
    if (slot.resCostGo) slot.resCostGo->SetActive(price != nullptr);
    if (price && slot.resCostText) slot.resCostText->SetText(engine::NumberText(price->resNum));
  }
}

// The result points into workerGroupList, so it must not be kept across a change to that list's
// size.
SimRoleGroup* SimMgr::Group(const std::string& roleName) {
  for (auto& g : workerGroupList)
    if (engine::EnumName(g.roleType) == roleName) return &g;
  return nullptr;
}

// Besides checking, this writes the "hired/limit" label, before the new worker is counted: the
// third hire under a limit of 5 writes "2/5".
bool SimMgr::JudgeGenWorker(const SimRoleConf& conf) {
  int hired = int(workerList.size());
  if (workerNumText) workerNumText->SetText(engine::NumberText(hired) + "/" + engine::NumberText(workerNumMax));
  CanvasSetting* dialogs = CanvasSetting::Instance.get();
  // Reaching the limit already refuses: with 5 hired and a limit of 5 no sixth is taken, and the
  // price is not looked at.
  if (hired >= workerNumMax) {
    if (dialogs)
      dialogs->OpenTipsUI("目前最大只能拥有" + engine::NumberText(workerNumMax) + "名工人，购买房屋可以增加工人容纳量");
    return false;
  }
  ResMgr* res = ResMgr::Instance.get();
  for (auto& price : conf.simRoleAb.resCostList) {
    if (!price) continue;
    const SimRes* have = res ? FindRes(res->resList, price->simResType) : nullptr;
    // A resource absent from the stock, or a missing stock, counts as 0. Having exactly the price
    // is enough: 10 in stock pays a price of 10. The first resource that falls short ends the
    // check, so one message is shown.
    if (price->resNum > (have ? have->resNum : 0.f)) {
      if (dialogs) dialogs->OpenTipsUI("还买不起哦");
      return false;
    }
  }
  return true;
}

// Entries whose scene object is gone are passed over, so a later main building can still be found.
engine::GameObject* SimMgr::MainBuilding() const {
  for (auto& b : buildList)
    if (b && b->buildType == SimBuildType::主城 && b->placedGo) return b->placedGo.get();
  return nullptr;
}

// The steps run from what can fail to what changes the level: check, template, pooled object,
// component, and only then the lists and the payment. A return before the lists leaves the stock
// and the counts as they were.
void SimMgr::GenWorker() {
  if (!simRoleConf) return;
  canGen = JudgeGenWorker(*simRoleConf);
  if (!canGen) return;
  GameResMgr* cat = GameResMgr::Instance.get();
  auto tmpl = cat ? cat->SimRolePrefabList(simRoleConf->simRoleAb.roleName) : nullptr;
  if (!LH_CHECK(tmpl && tmpl->root, "no worker template named " + simRoleConf->simRoleAb.roleName)) return;
  engine::GameObject* worker = PoolMgr::Instance().GetObj(*tmpl);
  if (!worker) return;
  worker->transform().SetParent(SimRoleGo ? &SimRoleGo->transform() : nullptr);
  engine::GameObject* home = MainBuilding();
  // New workers appear at the main building, or at the workers' parent when there is none, or at
  // the origin when that is missing too.
  engine::Vec3 at = home ? home->transform().position() : (SimRoleGo ? SimRoleGo->transform().position() : engine::Vec3{});
  worker->transform().SetPosition(at);
  worker->name = tmpl->root->name;
  auto* co = worker->GetComponent<SimRoleCo>();
  if (!LH_CHECK_OBJ(worker, co, "a worker template without SimRoleCo")) return;
  // The role is set before SetUp so that SetUp runs on a worker already marked idle, whatever role
  // the template or an earlier use left in it.
  co->simRole.roleType = SimRoleType::空闲;
  co->SetUp();
  workerList.emplace_back(worker);
  // Count and list must grow together, since ChangeWorkerNum tests both before it moves anyone.
  if (SimRoleGroup* idle = Group("空闲")) {
    idle->groupNum += 1;
    idle->workerList.emplace_back(worker);
  }
  if (ResMgr* res = ResMgr::Instance.get()) res->Spend(simRoleConf->simRoleAb.resCostList);
  if (workerUIGo && workerUIGo->root) {
    engine::GameObject* panel = gameObject().world()->Instantiate(*workerUIGo, workerUIList.get());
    panel->transform().SetLocalScale({1, 1, 1});
    if (auto* work = panel->GetComponent<SimRoleWorkCo>()) {
      // The panel needs its worker and kind before Init is called, so these assignments stay ahead
      // of it.
      work->simRoleGo = worker;
      work->simRole.simRoleConf = co->simRole.simRoleConf;
      work->Init();
    }
  }
}

void SimMgr::InitWorkerGroup() {
  for (auto& g : workerGroupList) {
    std::string role = engine::EnumName(g.roleType);
    if (role == "空闲" || !g.ui) continue;
    // The listener holds a Ref, not a bare this, and tests it on each click, because the button
    // may outlive this manager. The step and role name are captured by value, as both are gone
    // once the loop moves on.
    engine::Ref<SimMgr> self = this;
    auto wire = [&](const char* child, int num) {
      engine::Transform* t = g.ui->transform().Find(child);
      auto* b = t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
      if (b) b->onClick.AddListener([self, num, role] { if (self) self->ChangeWorkerNum(num, role); });
    };
    wire("减", -1);
    wire("加", +1);
  }
}

void SimMgr::UpdateWorkerGroup() {
  for (auto& g : workerGroupList) {
    if (!g.ui) continue;
    std::string role = engine::EnumName(g.roleType);
    // The idle group's ui object carries the count text itself, while the other groups have a name
    // label and a count label as children.
    if (role != "空闲") {
      if (auto* name = LabelOf(g.ui.get(), "工人种类名")) name->SetText(role);
      if (auto* count = LabelOf(g.ui.get(), "人数")) count->SetText(engine::NumberText(g.groupNum));
    } else if (auto* count = g.ui->GetComponent<engine::Text>()) {
      count->SetText(engine::NumberText(g.groupNum));
    }
  }
}

// The sign of num picks the direction and the source group must hold enough: with -1 and a group
// of 3, 3 >= 1 passes, its oldest worker goes to idle and the group keeps 2. A num of 0, an
// unknown type or the idle group itself changes nothing.
void SimMgr::ChangeWorkerNum(int num, const std::string& type) {
  SimRoleGroup* g = Group(type);
  SimRoleGroup* idle = Group("空闲");
  if (!g || !idle || g == idle) return;
  engine::GameObject* moved = nullptr;
  if (num < 0 && g->groupNum >= -num && !g->workerList.empty()) {
    // Taken before the move, because afterwards the front of the list is a different worker.
    moved = g->workerList.front().get();
    RestWorker(num, *g, *idle);
  } else if (num > 0 && idle->groupNum >= num && !idle->workerList.empty()) {
    moved = idle->workerList.front().get();
    DistributeWorker(num, *g, *idle);
  }
  // Called after the move, so the worker's component already has its new role when it is told.
  if (moved)
    if (auto* co = moved->GetComponent<SimRoleCo>()) co->DistributeWorker();
}

namespace {
/// Moves the oldest worker of `from` to the end of `to`, giving it `to`'s role.
void MoveOldest(SimRoleGroup& from, SimRoleGroup& to) {
  // The caller makes sure that `from` is not empty; front and erase below are undefined on an
  // empty list.
  from.groupNum -= 1;
  to.groupNum += 1;
  // Copied out first, since erase destroys the list's own element. A worker whose object is gone
  // still changes lists, and only the role assignment is skipped.
  engine::Ref<engine::GameObject> w = from.workerList.front();
  from.workerList.erase(from.workerList.begin());
  to.workerList.push_back(w);
  if (auto* co = w ? w->GetComponent<SimRoleCo>() : nullptr) co->simRole.roleType = to.roleType;
}
}  // namespace

// The number is unused: one call moves one worker, from the second group into the first.
// RestWorker takes its groups in the same order but moves the other way.
void SimMgr::DistributeWorker(int, SimRoleGroup& simRoleGroup, SimRoleGroup& simRoleGroupXian) {
  if (!simRoleGroupXian.workerList.empty()) MoveOldest(simRoleGroupXian, simRoleGroup);
}

void SimMgr::RestWorker(int, SimRoleGroup& simRoleGroup, SimRoleGroup& simRoleGroupXian) {
  if (!simRoleGroup.workerList.empty()) MoveOldest(simRoleGroup, simRoleGroupXian);
}

std::vector<SimResType> SimMgr::BuildToRes(SimBuildType simBuildType) const {
  ResMgr* res = ResMgr::Instance.get();
  // The leading :: selects the free function; without it the name would resolve to this member. A
  // missing table gives an empty list.
  return res && res->simResTypeConf ? ::BuildToRes(*res->simResTypeConf, simBuildType) : std::vector<SimResType>{};
}

const std::vector<SimBuildType>& SimMgr::WorkToBuild(SimWorkType simWorkType) {
  static const std::vector<SimBuildType> kNone;
  auto i = std::size_t(simWorkType);
  if (i >= workToBuild_.size()) return kNone;
  // An empty optional means "not looked up yet", which differs from a stored empty list. A missing
  // table is not cached, so a later call tries again. The returned reference points into the cache
  // and lives as long as this manager.
  if (!workToBuild_[i]) {
    ResMgr* res = ResMgr::Instance.get();
    if (!res || !res->simResTypeConf) return kNone;
    workToBuild_[i] = ::WorkToBuild(*res->simResTypeConf, simWorkType);
  }
  return *workToBuild_[i];
}

SimResType SimMgr::WorkToRes(SimWorkType simWorkType) const {
  ResMgr* res = ResMgr::Instance.get();
  // 黄金 is also what the free function gives for a work without a row, so callers cannot tell a
  // missing table from a missing row.
  return res && res->simResTypeConf ? ::WorkToRes(*res->simResTypeConf, simWorkType) : SimResType::黄金;
}

void SimMgr::GenBuildCard() {
  // The list is refilled from the save even when there is no card template, so simBuildConfList is
  // usable without cards. Names keep the save's order, and a name saved twice gives two cards.
  simBuildConfList.clear();
  DataSaveMgr* save = DataSaveMgr::Instance.get();
  GameResMgr* cat = GameResMgr::Instance.get();
  if (!save || !cat) return;
  for (auto& name : save->playerData.buildList) {
    auto conf = cat->GetSimBuildConf(name);
    // The save keeps the name: a later version of the content may know it again.
    if (!conf) {
      engine::Log::Write("save: buildList: unknown building \"" + name + "\" skipped");
      continue;
    }
    simBuildConfList.push_back(conf);
  }
  if (!buildCard || !buildCard->root) return;
  for (auto& conf : simBuildConfList) {
    engine::GameObject* card = gameObject().world()->Instantiate(*buildCard, buildCardGrid.get());
    if (auto* slot = card->GetComponent<BuildCardSlot>()) slot->SetSimBuildConf(conf);
    FadeInCard(*card);
  }
}

// Works like GenBuildCard, with the save's worker names and the worker card's slot.
void SimMgr::GenSimRoleCard() {
  simRoleConfList.clear();
  DataSaveMgr* save = DataSaveMgr::Instance.get();
  GameResMgr* cat = GameResMgr::Instance.get();
  if (!save || !cat) return;
  for (auto& name : save->playerData.simRoleList) {
    auto conf = cat->GetSimRoleConf(name);
    if (!conf) {
      engine::Log::Write("save: simRoleList: unknown worker \"" + name + "\" skipped");
      continue;
    }
    simRoleConfList.push_back(conf);
  }
  if (!simRoleCard || !simRoleCard->root) return;
  for (auto& conf : simRoleConfList) {
    engine::GameObject* card = gameObject().world()->Instantiate(*simRoleCard, simRoleCardGrid.get());
    if (auto* slot = card->GetComponent<SimRoleCardSlot>()) slot->SetSimRoleConf(conf);
    FadeInCard(*card);
  }
}

void SimMgr::SetBuildDetailCard(const std::shared_ptr<SimBuildConf>& conf) {
  // Only the flag is set here; the card itself appears at the next update, already filled by
  // SetData, which needs the kind assigned first.
  buildDetailCardShow = true;
  if (!LH_CHECK(buildDetailCard, "buildDetailCard is not set")) return;
  if (auto* detail = buildDetailCard->GetComponent<SimBuildDetailCardCo>()) {
    detail->simBuildConf = conf;
    detail->SetData();
  }
}

void SimMgr::SetSimRoleDetailCard(const std::shared_ptr<SimRoleConf>& conf) {
  simRoleDetailCardShow = true;
  if (!LH_CHECK(simRoleDetailCard, "simRoleDetailCard is not set")) return;
  if (auto* detail = simRoleDetailCard->GetComponent<SimRoleDetailCardCo>()) {
    detail->simRoleConf = conf;
    detail->SetData();
  }
}

void SimMgr::CloseDetailCard() {
  buildDetailCardShow = false;
  simRoleDetailCardShow = false;
}

void SimMgr::CloseSimUIGo() {
  CanvasSimUI* ui = CanvasSimUI::Find(*gameObject().world());
  if (!ui || !ui->SimMgrUIGo) return;
  engine::Ref<SimMgr> self = this;
  // The detail cards are closed by the callback handed to CloseUI; the Ref covers this manager
  // being gone when it runs.
  ui->CloseUI(ui->SimMgrUIGo.get(), [self] { if (self) self->CloseDetailCard(); });
}

// Before the building manager: the worker limit must stand before the starting houses raise it.
LH_REGISTER_COMPONENT(SimMgr, -84);
