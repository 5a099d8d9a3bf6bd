// `lanehold check`: every authored call of a button or toggle must name a method that a component
// of its target declares, so a misspelt method is reported instead of doing nothing in the game.
#include <string>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/Button.h"
#include "engine/ContentCheck.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/Toggle.h"

namespace engine {

namespace {
bool Declares(const MethodCall& call) {
  GameObject* g = call.target.get();
  if (!g) return true;  // an unresolved target is reported by the loader
  for (auto& c : g->components())
    if ((call.component.empty() || c->Type().name == call.component) && c->Type().FindMethod(call.method)) return true;
  return call.method == "SetActive" && call.component.empty();
}

void CheckCalls(const std::vector<MethodCall>& calls, const std::string& where, std::vector<std::string>& problems) {
  for (size_t i = 0; i < calls.size(); ++i) {
    const MethodCall& c = calls[i];
    if (Declares(c)) continue;
    std::string what = c.component.empty() ? "no component" : "no " + c.component;
    problems.push_back(where + ".calls[" + std::to_string(i) + "].method: " + what + " of \"" + c.target->Path() +
                       "\" declares \"" + c.method + "\"");
  }
}

void CheckTree(const GameObject& g, const std::string& file, std::vector<std::string>& problems) {
  auto buttons = g.GetComponents<Button>();
  auto toggles = g.GetComponents<Toggle>();
  if (!buttons.empty() || !toggles.empty()) {  // the object's path only for the objects with calls
    std::string at = file + ": " + g.Path() + ": ";
    for (auto* b : buttons) CheckCalls(b->onClick.calls, at + "Button.onClick", problems);
    for (auto* t : toggles) CheckCalls(t->onValueChanged.calls, at + "Toggle.onValueChanged", problems);
  }
  for (auto& ch : g.children()) CheckTree(*ch, file, problems);
}

const bool kRegistered = ContentChecks::Add([](AssetStore& store, std::vector<std::string>& problems) {
  for (auto& path : store.List("")) {
    std::string type = store.TypeOfPath(path);
    if (type == "Template") {
      if (auto t = store.Load<Template>(path); t && t->root) CheckTree(*t->root, store.FileOf(path), problems);
    } else if (type == "Scene") {
      auto scene = store.Load<Scene>(path);
      if (!scene) continue;
      ContentChecks::Roots fresh;
      for (auto& root : ContentChecks::SceneRoots(*scene, fresh)) CheckTree(*root, store.FileOf(path), problems);
    }
  }
});
}  // namespace

}  // namespace engine
