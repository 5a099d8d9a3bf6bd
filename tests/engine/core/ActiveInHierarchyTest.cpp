// An object is active in the hierarchy when it and every object above it are active, however the
// hierarchy was changed: activation, re-parenting, adoption, detached hierarchies.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace {

// The answer worked out from the hierarchy as it stands.
bool ActiveUpwards(const engine::GameObject& g) {
  for (const engine::GameObject* p = &g; p; p = p->parent())
    if (!p->activeSelf()) return false;
  return true;
}

TEST(ActiveInHierarchy, FollowsEveryChangeOfTheHierarchy) {
  struct Case {
    const char* what;
    std::function<void(engine::World&, engine::GameObject* a, engine::GameObject* b, engine::GameObject* c)> act;
  };
  // a > b > c, and a separate root d; each case acts, then every object is compared.
  const std::vector<Case> cases = {
      {"parent off", [](auto&, auto* a, auto*, auto*) { a->SetActive(false); }},
      {"parent off and on", [](auto&, auto* a, auto*, auto*) { a->SetActive(false); a->SetActive(true); }},
      {"middle off, top off, middle on",
       [](auto&, auto* a, auto* b, auto*) {
         b->SetActive(false);
         a->SetActive(false);
         b->SetActive(true);
       }},
      {"moved under an inactive root",
       [](auto& w, auto*, auto*, auto* c) {
         auto* d = w.Find("d");
         d->SetActive(false);
         c->transform().SetParent(&d->transform());
       }},
      {"moved out from under an inactive parent",
       [](auto&, auto*, auto* b, auto* c) {
         b->SetActive(false);
         c->transform().SetParent(nullptr);
       }},
      {"detached hierarchy adopted under an inactive object",
       [](auto&, auto*, auto* b, auto*) {
         b->SetActive(false);
         auto loose = engine::GameObject::CreateDetached("loose");
         loose->AdoptChild(engine::GameObject::CreateDetached("inner"));
         b->AdoptChild(std::move(loose));
       }},
      {"inactive detached hierarchy adopted as a root",
       [](auto& w, auto*, auto*, auto*) {
         auto loose = engine::GameObject::CreateDetached("loose");
         loose->SetActive(false);
         loose->AdoptChild(engine::GameObject::CreateDetached("inner"));
         w.Adopt(std::move(loose));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::World w;
    auto* a = w.CreateObject("a");
    auto* b = w.CreateObject("b", a);
    auto* cc = w.CreateObject("c", b);
    w.CreateObject("d");
    c.act(w, a, b, cc);
    w.ForEachObject([](engine::GameObject& g) { EXPECT_EQ(g.activeInHierarchy(), ActiveUpwards(g)) << g.Path(); },
                    true);
  }
}

}  // namespace
