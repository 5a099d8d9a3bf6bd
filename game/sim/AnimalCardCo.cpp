/*
 * Puts a new animal into the current pasture when its card is clicked. A pooled object of the
 * right kind receives a fresh record and the pasture, is reset, and is then filed with the animal
 * manager, so the object and the manager's list share one record.
 */
#include "game/sim/AnimalCardCo.h"

#include "engine/Input.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/sim/AnimalCo.h"
#include "game/sim/AnimalMgr.h"

void AnimalCardCo::Fields(engine::FieldList<AnimalCardCo>& f) {
  f("animalConf", &AnimalCardCo::animalConf);
  f("animalText", &AnimalCardCo::animalText);
  f("animalImg", &AnimalCardCo::animalImg);
  f("owner", &AnimalCardCo::owner).Optional();
  f("isDragging", &AnimalCardCo::isDragging).Optional();
}

void AnimalCardCo::Start() {
  if (!animalConf) return;
  if (animalText) animalText->SetText(animalConf->simAnimal.animalName);
  if (animalImg) animalImg->sprite = animalConf->animalImg;
}

void AnimalCardCo::Selected() {
  AnimalMgr* am = AnimalMgr::Instance.get();
  GameResMgr* cat = GameResMgr::Instance.get();
  if (!am || !am->pastureNow || !animalConf || !cat) return;
  // A new record for each click, because the manager tells animals apart by record pointer when it
  // pairs them or removes a dead one.
  auto record = std::make_shared<SimAnimal>(*animalConf);
  auto tmpl = cat->SimAnimalPrefabList(record->animalName);
  if (!LH_CHECK(tmpl && tmpl->root, "no animal template named " + record->animalName)) return;
  engine::GameObject* go = PoolMgr::Instance().GetObj(*tmpl);
  if (!go) return;
  go->transform().SetParent(am->animalGo ? &am->animalGo->transform() : nullptr);
  go->transform().SetPosition(am->pastureNow->transform().position() + engine::Vec3{0, 0, -1});
  auto* animal = go->GetComponent<AnimalCo>();
  if (!LH_CHECK_OBJ(go, animal, "an animal template without AnimalCo")) return;
  animal->simAnimal = record;
  animal->pasture = am->pastureNow;
  // The search for a mate gets from a record to its object through this link and passes over
  // records without one.
  record->animalGo = go;
  // A pooled object may carry the state of an earlier life, so it is reset before the manager can
  // offer it as a mate.
  animal->Init();
  am->AddAnimal(am->pastureNow.get(), record);
}

void AnimalCardCo::OnPointerClick(engine::PointerEventData& e) {
  if (e.button != engine::Input::Primary || !GameMgr::InputRuns()) return;
  Selected();
  isDragging = true;
}

void AnimalCardCo::OnEndDrag(engine::PointerEventData&) { isDragging = false; }

LH_REGISTER_COMPONENT(AnimalCardCo);
