/*
 * Drives a hired worker as a small loop that takes one step a frame. RoleMove lets FindTargetBuild
 * choose job and building, then GoWork or GoHome walks, waits, picks or delivers. The two halves
 * meet in carryResWeight and goHome: GetCarry raises the load and can call the worker home,
 * SubmitCarry clears both. SetUp has to run before the first pick, because it creates the load
 * records that GetCarry adds to.
 */
#include "game/sim/SimRoleCo.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "game/frame/GameMgr.h"
#include "game/sim/ResMgr.h"
#include "game/sim/ResStock.h"
#include "game/sim/SimBuildCo.h"
#include "game/sim/SimMgr.h"

// The private targetBuild_ is left out: FindTargetBuild sets it again on each run.
void SimRoleCo::Fields(engine::FieldList<SimRoleCo>& f) {
  f("simRole", &SimRoleCo::simRole);
  f("home", &SimRoleCo::home).Optional();
  f("simWork", &SimRoleCo::simWork).Optional();
  f("appointTarget", &SimRoleCo::appointTarget).Optional();
  f("target", &SimRoleCo::target).Optional();
  f("carryResWeight", &SimRoleCo::carryResWeight).Optional();
  f("resCarryNumList", &SimRoleCo::resCarryNumList).Optional();
  f("workTime", &SimRoleCo::workTime).Optional();
  f("workMaxTime", &SimRoleCo::workMaxTime).Optional();
  f("goHome", &SimRoleCo::goHome).Optional();
  f("carryGo", &SimRoleCo::carryGo).Optional();
  f("bodyGo", &SimRoleCo::bodyGo).Optional();
}

void SimRoleCo::Start() { SetUp(); }

void SimRoleCo::SetUp() {
  // The worker gets its own values, so a job switched off on this worker does not reach the shared
  // kind or its other workers.
  if (auto own = engine::Instantiate(simRole.simRoleConf)) simRole.simRoleAb = own->simRoleAb;
  resCarryNumList.clear();
  if (ResMgr* res = ResMgr::Instance.get(); res && res->simResTypeConf)
    for (auto& row : res->simResTypeConf->simResTypeList)
      resCarryNumList.push_back(
          std::make_shared<SimRes>(row.simResConf ? row.simResConf->simRes.simResType : row.resType, 0.f));
  carryResWeight = 0;
  SimMgr* sm = SimMgr::Instance.get();
  home = sm ? sm->MainBuilding() : nullptr;
  // Stays off until FindTargetBuild finds an enabled job; with none enabled, RoleMove stops at
  // this flag.
  simWork.disable = true;
  workTime = 0;
  goHome = false;
  ShowLoad();
}

void SimRoleCo::DistributeWorker() {
  if (simWork.disable) workTime = 0;
}

void SimRoleCo::Update() {
  // While game time stands still the worker neither walks nor gains pick time.
  if (GameMgr::GameTimeRuns()) RoleMove();
}

float SimRoleCo::WeightOfRes(SimResType type) {
  ResMgr* res = ResMgr::Instance.get();
  if (!res || !res->simResTypeConf) return 0;
  for (auto& row : res->simResTypeConf->simResTypeList)
    if (row.simResConf && row.simResConf->simRes.simResType == type) return row.simResConf->simResWeight;
  return 0;
}

float SimRoleCo::WeightOfJob() const {
  ResMgr* res = ResMgr::Instance.get();
  if (!res || !res->simResTypeConf) return 0;
  for (auto& row : res->simResTypeConf->simResTypeList)
    if (row.simWorkType == simWork.simWorkType) return row.simResConf ? row.simResConf->simResWeight : 0;
  return 0;
}

// Tries the jobs in list order and returns the nearest active building of the first enabled job
// that has one. An appointed building with hp left wins outright and leaves simWork as it was.
engine::GameObject* SimRoleCo::FindTargetBuild() {
  targetBuild_ = nullptr;
  if (appointTarget && appointTarget->activeInHierarchy())
    if (auto* b = appointTarget->GetComponent<SimBuildCo>(); b && b->simBuild && b->simBuild->buildHp > 0) {
      targetBuild_ = b->simBuild;
      return appointTarget.get();
    }
  SimMgr* sm = SimMgr::Instance.get();
  if (!sm) return nullptr;
  engine::Vec3 me = transform().position();
  for (auto& e : simRole.simRoleAb.workLevelList) {
    if (e.disable) continue;
    // Written before the search, so if no enabled job has a building, simWork ends as the last
    // enabled one and RoleMove sends the worker home.
    simWork = SimWork(e.simWorkType, e.workNum);
    workMaxTime = 0;
    for (auto& t : simRole.simRoleAb.workTimeist)
      if (t.simWorkType == e.simWorkType) {
        workMaxTime = t.workNum;
        break;
      }
    const auto& kinds = sm->WorkToBuild(e.simWorkType);
    std::shared_ptr<SimBuild> best;
    float bestDistance = 0;
    for (auto& b : sm->buildList) {
      if (!b || !b->placedGo || !b->placedGo->activeInHierarchy()) continue;
      if (std::find(kinds.begin(), kinds.end(), b->buildType) == kinds.end()) continue;
      engine::Vec3 p = b->placedGo->transform().position();
      float dx = p.x - me.x, dy = p.y - me.y, d = dx * dx + dy * dy;
      // Squared distances give the same order as real ones and save the root: offsets 3 and 4
      // compare as 25. The strict comparison keeps the earlier building on a tie.
      if (!best || d < bestDistance) {
        best = b;
        bestDistance = d;
      }
    }
    if (best) {
      targetBuild_ = best;
      return best->placedGo.get();
    }
  }
  return nullptr;
}

void SimRoleCo::RoleMove() {
  // Must come first: it sets simWork, which WeightOfJob and the disable test below read.
  target = FindTargetBuild();
  // Goes home once one more unit would reach the limit: with limit 10, load 8 and unit weight 2,
  // 10 <= 10 holds. goHome then stays set until SubmitCarry, even if the job changes on the way.
  if (simRole.simRoleAb.carryResWeight <= carryResWeight + WeightOfJob()) goHome = true;
  if (simWork.disable) return;
  if (target && targetBuild_ && targetBuild_->buildHp > 0 && !goHome) GoWork();
  else GoHome();
}

void SimRoleCo::WalkTowards(engine::Vec3 p) {
  engine::Vec3 d = p - transform().position();
  float len = d.Length();
  // A worker standing on the point gets a zero direction instead of a division by zero, and keeps
  // its facing.
  engine::Vec3 dir = len > 0.00001f ? d * (1.f / len) : engine::Vec3{};
  transform().Translate(dir * (engine::Time::deltaTime * simRole.simRoleAb.moveSpeed));
  if (bodyGo && dir.x != 0) {
    engine::Vec3 s = bodyGo->transform().localScale();
    // The sign alone changes, so the authored size survives: a scale of -2 becomes 2 when walking
    // right.
    s.x = std::fabs(s.x) * (dir.x < 0 ? -1.f : 1.f);
    bodyGo->transform().SetLocalScale(s);
  }
}

// Needs a non-null target, which RoleMove has checked. Pick time grows only within arrival
// distance, and the pick falls on the first frame after kPickSeconds is reached.
void SimRoleCo::GoWork() {
  if ((target->transform().position() - transform().position()).Length() > kArriveDistance) {
    WalkTowards(target->transform().position());
  } else if (workTime < kPickSeconds) {
    workTime += engine::Time::deltaTime;
  } else {
    GetCarry();
    workTime = 0;
  }
}

void SimRoleCo::GetCarry() {
  auto* b = target ? target->GetComponent<SimBuildCo>() : nullptr;
  if (!b) return;
  SimResList picks = b->Carryed();
  if (picks.empty()) return;
  const std::shared_ptr<SimRes>& r = picks.front();
  float w = WeightOfRes(r->simResType);
  SimMgr* sm = SimMgr::Instance.get();
  float q = 0;
  for (auto& n : simRole.simRoleAb.workNumList)
    if (sm && sm->WorkToRes(n.simWorkType) == r->simResType) {
      q = n.workNum;
      break;
    }
  SimRes* load = FindRes(resCarryNumList, r->simResType);
  // The bound shrinks while k grows: with resNum 5, q 2 and room to spare, the rounds see 5 > 0
  // and 3 > 1, then stop at 1 > 2, having taken 4.
  for (float k = 0; r->resNum > k; k += 1) {
    if (w + carryResWeight > simRole.simRoleAb.carryResWeight) {
      goHome = true;
      break;
    }
    float amount = std::min(q, r->resNum);
    // Nothing more can be taken: further rounds would change nothing.
    if (!(amount > 0)) break;
    carryResWeight += w * amount;
    if (load) load->resNum += amount;
    r->resNum -= amount;
  }
  ShowLoad();
}

void SimRoleCo::GoHome() {
  if (!home) return;
  if ((home->transform().position() - transform().position()).Length() <= kArriveDistance) SubmitCarry();
  else WalkTowards(home->transform().position());
}

void SimRoleCo::SubmitCarry() {
  ResMgr* res = ResMgr::Instance.get();
  for (auto& load : resCarryNumList) {
    if (!load) continue;
    if (res && load->resNum != 0) {
      res->Gain(load->simResType, load->resNum);
      // A token shows the load going to the bar; the stock has it already, so the token carries 0.
      res->SpawnToken(std::make_shared<SimRes>(load->simResType, 0.f), transform().position());
    }
    // Cleared even when there is no ResMgr to take the load, so the records always agree with the
    // zero weight set below.
    load->resNum = 0;
  }
  carryResWeight = 0;
  goHome = false;
  ShowLoad();
}

void SimRoleCo::ShowLoad() {
  if (carryGo) carryGo->SetActive(carryResWeight > 0);
}

LH_REGISTER_COMPONENT(SimRoleCo);
