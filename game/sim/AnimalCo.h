#pragma once
/// A pasture animal: it wanders around its pasture and rests between walks; every `marryTime`
/// seconds it waits for a ready animal of the same pasture, walks to it and mates for 3 seconds
/// (one of the two writes "出生" to the log); it dies at its maximum age.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/frame/records/AnimalConf.h"

class AnimalCo : public engine::Component {
  LH_COMPONENT(AnimalCo)
 public:
  static constexpr float kRestSeconds = 8;
  static constexpr float kMarrySeconds = 3;
  /// World units per second of every walk.
  static constexpr float kSpeed = 1;
  /// Within this distance a walk has arrived.
  static constexpr float kArriveDistance = 0.1f;

  std::shared_ptr<SimAnimal> simAnimal;  ///< its own record, shared with its pasture's list
  engine::Ref<engine::GameObject> pasture;
  AnimalStatus animalStatus = AnimalStatus::休息;
  bool die = false;
  float age = 0;
  float marryTime = 0;  ///< seconds since the last mating (or arrival)
  float restMaxTime = kRestSeconds;
  float restingTime = 0;
  float marryMaxTime = kMarrySeconds;
  float marryingTime = 0;
  bool readyMarry = false;
  engine::Ref<engine::GameObject> marryAim;  ///< its mate
  engine::Vec3 _pos;  ///< the point it walks to
  bool marryBorn = false;
  /// Optional looks: shown while it rests, and while it goes to or is with its mate.
  engine::Ref<engine::GameObject> restGo;
  engine::Ref<engine::GameObject> marryGo;

  void Update() override;

  /// The fresh state of an animal just put into a pasture.
  void Init();
  void CalAge();
  void CalTime();
  void Move1();
  void GoMarry();
  void Marry();
  void MarryBorn();
  void Die();
  void FindMarryAim();
  /// Kills the tweens on its body (the first child) without completing them.
  void StopTween();
  void Shake() {}

  static void Fields(engine::FieldList<AnimalCo>& f);

 private:
  /// One step of at most the frame's distance towards `p`; true once on it or within reach.
  bool StepTowards(engine::Vec3 p);
  void ShowLooks();
};
