#include "game/cards/UIMgr.h"

#include <algorithm>
#include <climits>
#include <limits>

void UIMgr::Fields(engine::FieldList<UIMgr>& f) {
  f("roleAbConfList", &UIMgr::roleAbConfList).Optional();
  f("roleCard", &UIMgr::roleCard);
  f("roleCardBar", &UIMgr::roleCardBar);
  f("roleDetailCard", &UIMgr::roleDetailCard);
  f("roleDetailCardShow", &UIMgr::roleDetailCardShow).Optional();
  f("SelectCardScreen", &UIMgr::SelectCardScreen);
  f("playerRoleAbConfList", &UIMgr::playerRoleAbConfList).Optional();
  f("chooseCard", &UIMgr::chooseCard);
  f("CardGridGo", &UIMgr::CardGridGo);
  f("EnemyCardGridGo", &UIMgr::EnemyCardGridGo);
}

void UIMgr::Methods(engine::MethodList<UIMgr>& m) { m("FinishSelectStartGame", &UIMgr::FinishSelectStartGame); }

void UIMgr::Awake() { Instance.Reset(this); }

void UIMgr::OnDestroy() {
  if (Instance.get() == this) Instance.Reset();
}

void UIMgr::Update() {}
void UIMgr::InitSelectRoleCard() {}
void UIMgr::GenChooseCard() {}
void UIMgr::GenEnemyChooseCard() {}

/// Sort key 1: food cards first, then wood, then gold; a card paying only in other kinds last.
static int ResKey(const RoleAbConf& c) {
  auto has = [&](SimResType t) {
    return std::any_of(c.resCostList.begin(), c.resCostList.end(), [t](auto& r) { return r && r->simResType == t; });
  };
  if (has(SimResType::黄金)) return 2;
  if (has(SimResType::木头)) return 1;
  if (has(SimResType::食物)) return 0;
  return INT_MAX;
}

/// Sort key 2: the cheapest cost; a card without costs sorts after every card with one.
static float CheapestCost(const RoleAbConf& c) {
  float best = 0;
  bool any = false;
  for (auto& r : c.resCostList)
    if (r && (!any || r->resNum < best)) best = r->resNum, any = true;
  return any ? best : std::numeric_limits<float>::max();
}

std::vector<std::shared_ptr<RoleAbConf>> UIMgr::SortRoleAbConfs(const std::vector<std::shared_ptr<RoleAbConf>>& list) {
  std::vector<std::shared_ptr<RoleAbConf>> out;
  for (auto& c : list)
    if (c) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) {
    int ka = ResKey(*a), kb = ResKey(*b);
    if (ka != kb) return ka < kb;
    return CheapestCost(*a) < CheapestCost(*b);
  });
  return out;
}

void UIMgr::GenRoleCard(const std::shared_ptr<RoleAbConf>&, bool) {}
void UIMgr::GenRoleCard() {}
void UIMgr::RemoveRoleCard(const std::shared_ptr<RoleAbConf>&) {}
void UIMgr::SetRoleDetailCard(const std::shared_ptr<RoleAbConf>&) {}
void UIMgr::ShowRoleDetailCard() {}
void UIMgr::FinishSelectStartGame() {}

bool UIMgr::HandHolds(const std::string& roleName) const {
  return std::any_of(roleAbConfList.begin(), roleAbConfList.end(), [&](auto& c) { return c && c->roleName == roleName; });
}

LH_REGISTER_COMPONENT(UIMgr);
