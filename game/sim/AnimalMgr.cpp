/*
 * Keeps a list of animal records for each pasture and pairs animals within it. A pasture gets its
 * entry with its first animal and keeps it, possibly empty, after deaths.
 */
#include "game/sim/AnimalMgr.h"

#include <algorithm>

#include "game/frame/SingleInstance.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/sim/AnimalCo.h"

void AnimalMgr::Fields(engine::FieldList<AnimalMgr>& f) {
  f("animalList", &AnimalMgr::animalList).Optional();
  f("animalGo", &AnimalMgr::animalGo);
  f("pastureNow", &AnimalMgr::pastureNow).Optional();
}

void AnimalMgr::Awake() { RegisterInstance(Instance, this); }

// The pointer leads into `animalList`; adding an entry for another pasture can move the elements,
// so don't hold it across `AddAnimal`.
PastureSimAnimal* AnimalMgr::RecordOf(const engine::GameObject* pasture) {
  for (auto& r : animalList)
    if (r.pasture.get() == pasture) return &r;
  return nullptr;
}

void AnimalMgr::AddAnimal(engine::GameObject* pasture, const std::shared_ptr<SimAnimal>& animal) {
  if (PastureSimAnimal* r = RecordOf(pasture)) r->animalList.push_back(animal);
  else animalList.emplace_back(pasture, std::vector<std::shared_ptr<SimAnimal>>{animal});
}

void AnimalMgr::AnimalDie(engine::GameObject* pasture, AnimalCo& animal) {
  if (PastureSimAnimal* r = RecordOf(pasture)) {
    auto& list = r->animalList;
    list.erase(std::remove(list.begin(), list.end(), animal.simAnimal), list.end());
  }
  // Pooled after its record is gone, so a search through the list no longer reaches the object.
  PoolMgr::Instance().Pushobj(&animal.gameObject());
}

void AnimalMgr::FindMarryAim(engine::GameObject* pasture, AnimalCo& animal) {
  PastureSimAnimal* r = RecordOf(pasture);
  if (!r) return;
  for (auto& item : r->animalList) {
    if (animal.marryAim) return;
    if (!item || item == animal.simAnimal || !item->animalGo) continue;
    auto* other = item->animalGo->GetComponent<AnimalCo>();
    if (!other || !other->readyMarry || other->marryAim || other->die) continue;
    // Both sides are linked in one call, so a third animal finds neither free; the test at the top
    // of the loop then ends the search.
    animal.marryAim = &other->gameObject();
    other->marryAim = &animal.gameObject();
  }
}

LH_REGISTER_COMPONENT(AnimalMgr);
