/*
 * Runs a pasture animal as a state machine driven by `Update`. Each frame it ages, then `CalTime`
 * picks one action: mating comes first, then seeking a mate, then wandering. Pairing and removal
 * go through `AnimalMgr`, and two mates point at each other through `marryAim`. Time stands still
 * for all of this while the game time does not run.
 */
#include "game/sim/AnimalCo.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "game/frame/GameMgr.h"
#include "game/sim/AnimalMgr.h"

void AnimalCo::Fields(engine::FieldList<AnimalCo>& f) {
  f("simAnimal", &AnimalCo::simAnimal).Optional();
  f("pasture", &AnimalCo::pasture).Optional();
  f("animalStatus", &AnimalCo::animalStatus).Optional();
  f("die", &AnimalCo::die).Optional();
  f("age", &AnimalCo::age).Optional();
  f("marryTime", &AnimalCo::marryTime).Optional();
  f("restMaxTime", &AnimalCo::restMaxTime).Optional();
  f("restingTime", &AnimalCo::restingTime).Optional();
  f("marryMaxTime", &AnimalCo::marryMaxTime).Optional();
  f("marryingTime", &AnimalCo::marryingTime).Optional();
  f("readyMarry", &AnimalCo::readyMarry).Optional();
  f("marryAim", &AnimalCo::marryAim).Optional();
  f("_pos", &AnimalCo::_pos).Optional();
  f("marryBorn", &AnimalCo::marryBorn).Optional();
  f("restGo", &AnimalCo::restGo).Optional();
  f("marryGo", &AnimalCo::marryGo).Optional();
}

namespace {
AnimalCo* AnimalOf(engine::GameObject* g) { return g ? g->GetComponent<AnimalCo>() : nullptr; }
}  // namespace

void AnimalCo::Init() {
  animalStatus = AnimalStatus::休息;
  die = false;
  age = 0;
  marryTime = 0;
  restMaxTime = kRestSeconds;
  // The rest counter starts full, so a new animal may walk at once instead of waiting 8 seconds.
  restingTime = kRestSeconds;
  marryMaxTime = kMarrySeconds;
  marryingTime = kMarrySeconds;
  // A pooled animal starts a new life: nothing of its last pairing is kept.
  readyMarry = false;
  marryAim = nullptr;
  marryBorn = false;
  StopTween();
  ShowLooks();
}

void AnimalCo::Update() {
  if (!GameMgr::GameTimeRuns()) return;
  CalAge();
  // An animal that has just died was handed to the manager for pooling, so it must not go on to
  // move or look for a mate.
  if (!die) CalTime();
  ShowLooks();
}

void AnimalCo::CalAge() {
  age += engine::Time::deltaTime;
  if (simAnimal && age >= simAnimal->maxAge) Die();
}

void AnimalCo::Die() {
  die = true;
  // The mate is let go, so that it looks for another instead of waiting for good.
  if (AnimalCo* mate = AnimalOf(marryAim.get()); mate && mate->marryAim.get() == &gameObject()) {
    mate->marryAim = nullptr;
    // A mate still on its way rests and searches again, as its `marryTime` is still due. One
    // already in 交配 keeps that state and finishes its time alone.
    if (mate->animalStatus == AnimalStatus::前往交配) mate->animalStatus = AnimalStatus::休息;
  }
  marryAim = nullptr;
  if (AnimalMgr* am = AnimalMgr::Instance.get()) am->AnimalDie(pasture.get(), *this);
}

void AnimalCo::CalTime() {
  float dt = engine::Time::deltaTime;
  marryTime += dt;
  if (animalStatus == AnimalStatus::休息) restingTime += dt;
  if (animalStatus == AnimalStatus::交配) return Marry();
  if (simAnimal && marryTime >= simAnimal->marryTime) return GoMarry();
  // The rest counter pauses during a walk but stays at its limit, which is what brings `Move1`
  // back each frame until arrival.
  if (restingTime >= restMaxTime) Move1();
}

bool AnimalCo::StepTowards(engine::Vec3 p) {
  engine::Vec3 here = transform().position();
  engine::Vec3 d = p - here;
  float len = d.Length(), step = kSpeed * engine::Time::deltaTime;
  // Landing exactly on a near target prevents overshooting, and it also covers a length of 0,
  // which the other branch would divide by.
  if (len <= step) transform().SetPosition(p);
  else transform().SetPosition(here + d * (step / len));
  return (p - transform().position()).Length() <= kArriveDistance;
}

void AnimalCo::Move1() {
  // The target is drawn once, on entering the walk. With the pasture at (4, 2) and a `moveDis` of
  // 3, x falls between 1 and 7 and y between -1 and 5.
  if (animalStatus != AnimalStatus::移动) {
    StopTween();
    animalStatus = AnimalStatus::移动;
    engine::Vec3 c = pasture ? pasture->transform().position() : transform().position();
    float r = simAnimal ? simAnimal->moveDis : 0;
    float x = engine::Random::Range(c.x - r, c.x + r);
    float y = engine::Random::Range(c.y - r, c.y + r);
    _pos = {x, y, 0};
  }
  if (StepTowards(_pos)) {
    restingTime = 0;
    animalStatus = AnimalStatus::休息;
  }
}

void AnimalCo::GoMarry() {
  AnimalCo* mate = AnimalOf(marryAim.get());
  bool noMate = !mate || mate->die;
  if (animalStatus != AnimalStatus::前往交配 && noMate) {
    StopTween();
    // Set before the search, so that if nobody is ready yet, this animal can be found when a later
    // one searches. A mate found now is approached from the next frame on.
    readyMarry = true;
    FindMarryAim();
    return;
  }
  if (noMate) return;
  animalStatus = AnimalStatus::前往交配;
  if (StepTowards(mate->transform().position())) {
    readyMarry = false;
    marryingTime = 0;
    animalStatus = AnimalStatus::交配;
    marryBorn = true;
  }
}

void AnimalCo::Marry() {
  marryingTime += engine::Time::deltaTime;
  if (marryingTime < marryMaxTime) return;
  marryTime = 0;
  animalStatus = AnimalStatus::休息;
  // A full counter lets it wander off again without an extra rest.
  restingTime = restMaxTime;
  // Both mates set `marryBorn` on arrival. The first to finish clears the other's, so one birth is
  // logged for the pair.
  if (AnimalCo* mate = AnimalOf(marryAim.get())) mate->marryBorn = false;
  marryAim = nullptr;
  MarryBorn();
}

void AnimalCo::MarryBorn() {
  if (marryBorn) engine::Log::Write("出生");
}

void AnimalCo::FindMarryAim() {
  if (AnimalMgr* am = AnimalMgr::Instance.get()) am->FindMarryAim(pasture.get(), *this);
}

void AnimalCo::StopTween() {
  if (transform().childCount() > 0) engine::Tweens::Kill(&transform().GetChild(0)->gameObject());
}

void AnimalCo::ShowLooks() {
  // While it waits for a mate its status can still be 休息, so `readyMarry` is what hides the
  // resting look.
  if (restGo) restGo->SetActive(animalStatus == AnimalStatus::休息 && !readyMarry);
  if (marryGo) marryGo->SetActive(animalStatus == AnimalStatus::前往交配 || animalStatus == AnimalStatus::交配);
}

LH_REGISTER_COMPONENT(AnimalCo);
