#pragma once
/// Which animals live in which pasture: adding to a pasture's record, death, and the search for
/// a mate among the ready animals of one pasture.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "game/frame/records/AnimalConf.h"

class AnimalCo;

class AnimalMgr : public engine::Component {
  LH_COMPONENT(AnimalMgr)
 public:
  static inline engine::Ref<AnimalMgr> Instance;

  std::vector<PastureSimAnimal> animalList;  ///< one record per pasture that received an animal
  engine::Ref<engine::GameObject> animalGo;  ///< parent of every animal
  engine::Ref<engine::GameObject> pastureNow;  ///< the pasture clicked last

  void Awake() override;

  /// The record of `pasture`, or null.
  PastureSimAnimal* RecordOf(const engine::GameObject* pasture);
  /// Files a new animal's record under `pasture`.
  void AddAnimal(engine::GameObject* pasture, const std::shared_ptr<SimAnimal>& animal);
  /// Takes the animal out of its pasture's record and returns it to the pool.
  void AnimalDie(engine::GameObject* pasture, AnimalCo& animal);
  /// Pairs `animal` with the first waiting, unpaired, living animal of its pasture.
  void FindMarryAim(engine::GameObject* pasture, AnimalCo& animal);

  static void Fields(engine::FieldList<AnimalMgr>& f);
};
