#pragma once
/// A pasture animal kind (`AnimalConf` holding `SimAnimal`) and the animals of one pasture
/// (`PastureSimAnimal`).
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "game/frame/records/Enums.h"

class AnimalConf;

/// One animal's values. Records of living animals are shared (`std::shared_ptr<SimAnimal>`)
/// between the animal and its pasture's list, so that either can find and remove the other.
struct SimAnimal {
  LH_RECORD(SimAnimal)
  SimAnimal() = default;
  /// Sets those fields; `animalGo` stays empty.
  SimAnimal(std::string animalName, AnimalType animalType, float maxAge, float moveDis, float marryTime, int babbyMax);
  /// Copies the kind's values; `animalGo` stays empty.
  explicit SimAnimal(const AnimalConf& conf);

  std::string animalName;  ///< key of the animal template
  AnimalType animalType{};
  float maxAge = 0;     ///< age in seconds at which it dies
  float moveDis = 0;    ///< how far it wanders
  float marryTime = 0;  ///< seconds between matings
  int babbyMax = 0;
  engine::Ref<engine::GameObject> animalGo;  ///< run time: the animal's scene object

  static void Fields(engine::FieldList<SimAnimal>& f);
};

class AnimalConf : public engine::Asset {
  LH_ASSET(AnimalConf)
 public:
  SimAnimal simAnimal;
  std::shared_ptr<engine::Sprite> animalImg;  ///< picture on the animal card

  std::string LookupKey() const override { return simAnimal.animalName; }
  static void Fields(engine::FieldList<AnimalConf>& f);
};

/// The animals of one pasture.
struct PastureSimAnimal {
  LH_RECORD(PastureSimAnimal)
  PastureSimAnimal() = default;
  /// Sets `pasture` and a new list holding the same records as `animalList`.
  PastureSimAnimal(engine::Ref<engine::GameObject> pasture, const std::vector<std::shared_ptr<SimAnimal>>& animalList)
      : pasture(pasture), animalList(animalList) {}

  engine::Ref<engine::GameObject> pasture;
  std::vector<std::shared_ptr<SimAnimal>> animalList;

  static void Fields(engine::FieldList<PastureSimAnimal>& f);
};
