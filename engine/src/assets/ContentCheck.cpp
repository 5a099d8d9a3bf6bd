#include "engine/ContentCheck.h"

#include <map>
#include <set>

#include "engine/AssetStore.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace engine {

namespace {
std::vector<ContentChecks::Check>& Checks() {
  static std::vector<ContentChecks::Check> c;
  return c;
}

// The scenes the running check has built, by the (cached, kept alive) scene.
struct BuiltScene {
  std::shared_ptr<const Scene> scene;
  ContentChecks::Roots roots;
};
thread_local std::map<const Scene*, BuiltScene>* gBuiltScenes = nullptr;

class BuiltScenesDuringRun {
 public:
  BuiltScenesDuringRun() : previous_(gBuiltScenes) { gBuiltScenes = &built_; }
  ~BuiltScenesDuringRun() { gBuiltScenes = previous_; }
  BuiltScenesDuringRun(const BuiltScenesDuringRun&) = delete;
  BuiltScenesDuringRun& operator=(const BuiltScenesDuringRun&) = delete;

 private:
  std::map<const Scene*, BuiltScene> built_;
  std::map<const Scene*, BuiltScene>* previous_;
};
}  // namespace

const ContentChecks::Roots& ContentChecks::SceneRoots(const Scene& scene, Roots& fresh) {
  if (gBuiltScenes)
    if (auto it = gBuiltScenes->find(&scene); it != gBuiltScenes->end()) return it->second.roots;
  std::vector<std::string> reported;
  fresh = scene.Build(&reported);
  return fresh;
}

bool ContentChecks::Add(Check c) {
  Checks().push_back(std::move(c));
  return true;
}

std::vector<std::string> ContentChecks::Run(AssetStore& store) {
  std::vector<std::string> problems;
  BuiltScenesDuringRun built;
  // Two files with one content path ("a.json" and "a.png") make lookups ambiguous.
  std::map<std::string, std::string> seen;
  for (auto& f : store.files()) {
    auto dot = f.rfind('.');
    auto slash = f.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) continue;
    std::string path = f.substr(0, dot), ext = f.substr(dot + 1);
    if (ext != "json" && ext != "png" && ext != "ogg" && ext != "wav") continue;
    auto [it, fresh] = seen.emplace(path, f);
    if (!fresh) problems.push_back(f + ": -: -: same content path as " + it->second);
  }
  store.ClearCache();
  // The game loads afresh after the check: what it loads again it takes from the check's parses.
  struct KeepingParses {
    AssetStore& store;
    explicit KeepingParses(AssetStore& s) : store(s) { store.KeepParses(true); }
    ~KeepingParses() { store.KeepParses(false); }
    KeepingParses(const KeepingParses&) = delete;
    KeepingParses& operator=(const KeepingParses&) = delete;
  } keeping(store);
  for (auto& path : store.List("")) {
    // The last guard of `check`: an error of the JSON library that no loader caught is still
    // one file's problem, never the end of the check.
    try {
      auto a = store.Load(path, &problems);
      if (auto scene = std::dynamic_pointer_cast<const Scene>(a)) {
        auto roots = scene->Build(&problems);
        (*gBuiltScenes)[scene.get()] = {scene, std::move(roots)};
      }
    } catch (const Json::exception& e) {
      problems.push_back(store.FileOf(path) + ": -: -: " + e.what());
    }
  }
  std::set<std::string> present(store.files().begin(), store.files().end());
  for (auto& sprite : store.LoadAll<Sprite>(""))
    if (!sprite->file.empty() && !present.contains(sprite->file))
      problems.push_back(store.FileOf(sprite->assetPath) + ": " + sprite->name + ": file: no picture \"" +
                         sprite->file + "\"");
  for (auto& c : Checks()) {
    try {
      c(store, problems);
    } catch (const Json::exception& e) {
      problems.push_back(std::string("-: -: -: a content rule stopped: ") + e.what());
    }
  }
  return problems;
}

}  // namespace engine
