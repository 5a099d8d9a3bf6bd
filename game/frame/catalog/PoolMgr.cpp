/*
 * Lends objects out by name and takes them back. GetObj tries TakeParked first, clones only when
 * that finds nothing, and passes either result through Ready; Pushobj does the reverse. The
 * object's name is the key both ways, so a borrower that renames an object returns it to another
 * list.
 */
#include "game/frame/catalog/PoolMgr.h"

#include "engine/Animator.h"
#include "engine/World.h"

PoolMgr& PoolMgr::Instance() {
  static PoolMgr* pool = new PoolMgr();  // lives for the run, like the scene-independent state it is
  return *pool;
}

engine::GameObject* PoolMgr::TakeParked(const std::string& key) {
  auto it = poolDataDic.find(key);
  if (it == poolDataDic.end()) return nullptr;
  auto& list = it->second;
  while (!list.empty()) {
    engine::GameObject* g = list.front().get();
    // Erased before the test, so a reference to a destroyed object also leaves the list for good.
    list.erase(list.begin());
    if (g) return g;  // skip objects that went away with something else
  }
  return nullptr;
}

engine::GameObject* PoolMgr::Ready(engine::GameObject* g, const std::string& key) {
  g->SetActive(true);
  g->transform().SetParent(nullptr);
  // Show the start state at once, not one frame late.
  if (auto* a = g->GetComponent<engine::Animator>()) a->Update(0.f);
  // Pushobj files the object under this name, so the next request for the same template finds it.
  g->name = key;
  return g;
}

engine::GameObject* PoolMgr::GetObj(const engine::Template& original) {
  const std::string key = original.LookupKey();
  engine::GameObject* g = TakeParked(key);
  if (!g) g = engine::World::Current().Instantiate(original);
  return g ? Ready(g, key) : nullptr;
}

engine::GameObject* PoolMgr::GetObj(const engine::GameObject& original) {
  const std::string key = original.name;
  engine::GameObject* g = TakeParked(key);
  if (!g) g = engine::World::Current().Instantiate(original);
  return g ? Ready(g, key) : nullptr;
}

void PoolMgr::Pushobj(engine::GameObject* obj) {
  if (!obj) return;
  const std::string key = obj->name;
  if (!poolObj) poolObj = engine::GameObject::Create("PoolObj");
  poolDataDic[key].push_back(obj);
  engine::GameObject* holder = nullptr;
  // Holders are found by name, one for each key; a new one is made when the scene has none.
  for (auto& child : poolObj->children())
    if (child->name == key) { holder = child.get(); break; }
  if (!holder) holder = engine::GameObject::Create(key, poolObj.get());
  obj->SetActive(false);
  obj->transform().SetParent(&holder->transform());
}

engine::Routine PoolMgr::PushobjIE(engine::Ref<engine::GameObject> obj) {
  co_await engine::EndOfFrame{};
  co_await engine::EndOfFrame{};
  if (obj) Instance().Pushobj(obj.get());
}

void PoolMgr::Clear() { poolDataDic.clear(); }
