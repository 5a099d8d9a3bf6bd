/*
 * Maps the animal records to named content fields and registers the animal kind as an asset type.
 * A kind keeps its values in a nested record, from which the second constructor builds a separate
 * record for one living animal.
 */
#include "game/frame/records/AnimalConf.h"

#include <utility>

SimAnimal::SimAnimal(std::string animalName, AnimalType animalType, float maxAge, float moveDis, float marryTime,
                     int babbyMax)
    : animalName(std::move(animalName)),
      animalType(animalType),
      maxAge(maxAge),
      moveDis(moveDis),
      marryTime(marryTime),
      babbyMax(babbyMax) {}

// Delegates value by value instead of copying the nested record whole, so an `animalGo` set there
// never reaches the new record.
SimAnimal::SimAnimal(const AnimalConf& conf)
    : SimAnimal(conf.simAnimal.animalName, conf.simAnimal.animalType, conf.simAnimal.maxAge, conf.simAnimal.moveDis,
                conf.simAnimal.marryTime, conf.simAnimal.babbyMax) {}

void SimAnimal::Fields(engine::FieldList<SimAnimal>& f) {
  f("animalName", &SimAnimal::animalName);
  f("animalType", &SimAnimal::animalType).Optional();
  f("maxAge", &SimAnimal::maxAge);
  f("moveDis", &SimAnimal::moveDis);
  f("marryTime", &SimAnimal::marryTime);
  f("babbyMax", &SimAnimal::babbyMax).Optional();
  f("animalGo", &SimAnimal::animalGo).Optional();
}

void AnimalConf::Fields(engine::FieldList<AnimalConf>& f) {
  f("simAnimal", &AnimalConf::simAnimal);
  f("animalImg", &AnimalConf::animalImg);
}

void PastureSimAnimal::Fields(engine::FieldList<PastureSimAnimal>& f) {
  f("pasture", &PastureSimAnimal::pasture);
  f("animalList", &PastureSimAnimal::animalList);
}

LH_REGISTER_ASSET(AnimalConf);
