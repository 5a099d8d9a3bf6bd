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
}  // namespace

bool ContentChecks::Add(Check c) {
  Checks().push_back(std::move(c));
  return true;
}

std::vector<std::string> ContentChecks::Run(AssetStore& store) {
  std::vector<std::string> problems;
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
  for (auto& path : store.List("")) {
    // The last guard of `check`: an error of the JSON library that no loader caught is still
    // one file's problem, never the end of the check.
    try {
      auto a = store.Load(path, &problems);
      if (auto scene = std::dynamic_pointer_cast<Scene>(a)) scene->Build(&problems);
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
