#pragma once
/// The object pool: a clone handed back is hidden and parked under a holder named after it, and
/// the next request for the same template name reuses it instead of cloning again. One pool for
/// the whole run, made on first use; its holders belong to the current scene.
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Template.h"

class PoolMgr {
 public:
  /// The pool, created (empty) on first use.
  static PoolMgr& Instance();

  /// The root holder "PoolObj", made on the first return in each scene.
  engine::Ref<engine::GameObject> poolObj;
  /// Idle objects by template name, oldest first.
  std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> poolDataDic;

  /// A live top-level object named like the template: a parked one if any, else a new clone.
  engine::GameObject* GetObj(const engine::Template& original);
  /// The same with a scene object as the original.
  engine::GameObject* GetObj(const engine::GameObject& original);
  /// Hides `obj` and parks it under its current name.
  void Pushobj(engine::GameObject* obj);
  /// Waits for the end of the frame twice, then parks `obj`; start it on the caller's component.
  static engine::Routine PushobjIE(engine::Ref<engine::GameObject> obj);
  /// Forgets every parked object (their holders stay): called before the scene changes.
  void Clear();

 private:
  engine::GameObject* TakeParked(const std::string& key);
  static engine::GameObject* Ready(engine::GameObject* g, const std::string& key);
};
