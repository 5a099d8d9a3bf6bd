/*
 * Checks the game's content against what the code expects and appends each problem as one line of
 * text. Fixed rules are functions here; other code adds its own through AddComponentRule,
 * RequireChild, AddPartnerRule and AddCheck, which store them in static lists. A hook registered
 * with the engine calls ContentRules::Check, which runs the fixed checks in order and the added
 * ones last. A problem does not stop the run, so each check must cope with content that an earlier
 * one has reported, such as a null reference or an unknown level id.
 */
#include "game/frame/content/ContentRules.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/AssetBundle.h"
#include "engine/AssetStore.h"
#include "engine/Component.h"
#include "engine/ContentCheck.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/records/AnimalConf.h"
#include "game/frame/records/LevelConf.h"
#include "game/frame/records/LocalDataConf.h"
#include "game/frame/records/RoleAbConf.h"
#include "game/frame/records/SimBuildConf.h"
#include "game/frame/records/SimRoleConf.h"
#include "game/frame/records/WeaponConf.h"

namespace {

// One shape rule: an object at `path` below the root of every template at `where`, with a
// component that `is` accepts, or in first place among its siblings.
struct ShapeRule {
  std::string where;
  std::string path;
  std::string type;  // empty: the object only has to exist
  // Null when `type` is empty; TemplateShapes tests `type` first, because calling an empty
  // std::function throws.
  std::function<bool(const engine::Component&)> is;
  bool first = false;
};

// A function-local static is built on the first call, so rules can be added during static
// initialisation whatever order the source files are initialised in. Partners and Checks work the
// same way.
std::vector<ShapeRule>& Shapes() {
  static std::vector<ShapeRule> r;
  return r;
}

// A character class that calls another character by name.
struct PartnerRule {
  std::string type;
  std::string partner;
  std::function<bool(const engine::Component&)> is;
};

std::vector<PartnerRule>& Partners() {
  static std::vector<PartnerRule> r;
  return r;
}

using Check = std::function<void(engine::AssetStore&, std::vector<std::string>&)>;
std::vector<Check>& Checks() {
  static std::vector<Check> r;
  return r;
}

// Gives "file: object: field: message". Without a known file the content path stands in, and an
// empty object becomes "-": path "Main/LocalData" with no file, no object, field "levelConf" and
// message "no level chosen" gives "Main/LocalData: -: levelConf: no level chosen".
std::string Problem(engine::AssetStore& store, const std::string& path, const std::string& object,
                    const std::string& field, const std::string& msg) {
  std::string file = store.FileOf(path);
  return (file.empty() ? path : file) + ": " + (object.empty() ? "-" : object) + ": " + field + ": " + msg;
}

// Lookups take the first match, so a second asset with the same name would never be found.
template <class T>
void UniqueNames(engine::AssetStore& store, const char* field, std::vector<std::string>& problems) {
  // Maps each name to the first asset that uses it. With three assets of one name the second and
  // third are reported, both pointing at the first.
  std::map<std::string, std::string> seen;
  for (auto& a : store.LoadAll<T>("")) {
    std::string key = a->LookupKey();
    if (key.empty() && std::string(field) != "levelId") {
      problems.push_back(Problem(store, a->assetPath, a->name, field, "empty name"));
      // Unnamed assets are not entered, so two of them give two "empty name" problems and no
      // duplicate.
      continue;
    }
    auto [it, fresh] = seen.emplace(key, a->assetPath);
    if (!fresh)
      problems.push_back(Problem(store, a->assetPath, a->name, field,
                                 "\"" + key + "\" is already used by " + store.FileOf(it->second)));
  }
}

void Waves(engine::AssetStore& store, std::vector<std::string>& problems) {
  for (auto& level : store.LoadAll<LevelConf>("")) {
    if (level->waveList.empty())
      problems.push_back(Problem(store, level->assetPath, level->name, "waveList", "empty: the level could never be won"));
    for (size_t i = 0; i < level->waveList.size(); ++i) {
      const auto& w = level->waveList[i];
      std::string field = "waveList[" + std::to_string(i) + "]";
      // Positions count from 0: a list whose ids run 1, 2 gives two problems, one for each wave.
      if (w.waveId != int(i))
        problems.push_back(Problem(store, level->assetPath, level->name, field + ".waveId",
                                   "is " + std::to_string(w.waveId) + ", must equal its position " + std::to_string(i)));
      // Compared with the wave just before only, and equal times pass. Times 0, 30, 20, 25 give
      // one problem, at 20: the 25 is later than its neighbour.
      if (i > 0 && w.waveTime < level->waveList[i - 1].waveTime)
        problems.push_back(Problem(store, level->assetPath, level->name, field + ".waveTime",
                                   "is " + std::to_string(w.waveTime) + ", earlier than the wave before it (" +
                                       std::to_string(level->waveList[i - 1].waveTime) + ")"));
      for (size_t r = 0; r < w.waveRoleList.size(); ++r)
        if (!w.waveRoleList[r].roleAb)
          problems.push_back(Problem(store, level->assetPath, level->name,
                                     field + ".waveRoleList[" + std::to_string(r) + "].roleAb", "no character"));
    }
  }
}

// Only game content needs the hand-over asset: content with levels or the level-selection scene.
void LocalData(engine::AssetStore& store, std::vector<std::string>& problems) {
  const std::string path = GameResMgr::kLocalDataPath;
  if (store.LoadAll<LevelConf>("").empty() && store.FileOf("Scenes/MainMenu").empty()) return;
  auto local = store.Load<LocalDataConf>(path);
  if (!local) {
    problems.push_back(path + ": -: -: the local-data asset (a LocalDataConf) is missing");
    return;
  }
  // GameMgr::ChargeGameMode takes the mode from this level and does nothing without one.
  if (!local->levelConf) problems.push_back(Problem(store, path, local->name, "levelConf", "no level chosen"));
}

void Buildings(engine::AssetStore& store, std::vector<std::string>& problems) {
  for (auto& b : store.LoadAll<SimBuildConf>(""))
    if (!b->simBuild.buildGo)
      problems.push_back(Problem(store, b->assetPath, b->name, "simBuild.buildGo", "no template"));
}

void Bundle(engine::AssetStore& store, std::vector<std::string>& problems) {
  const std::string file = "roleprefabs.an";
  std::string text;
  if (!store.ReadFile(file, text)) return;  // no bundle: lookups stay in the folders
  engine::Json j;
  if (!engine::ParseJson(text, file, j, &problems)) return;
  if (!j.is_object() || !j.contains("assets") || !j["assets"].is_object()) {
    problems.push_back(file + ": -: assets: expected an object of named assets");
    return;
  }
  for (auto& [name, entry] : j["assets"].items()) {
    engine::Json body = entry;
    // Only the entry itself is loaded; its sub-assets are taken out first and are not checked
    // here.
    if (body.is_object()) body.erase("subAssets");
    auto a = store.LoadFromJson(body, {}, file + "#" + name, &problems);
    auto t = std::dynamic_pointer_cast<engine::Template>(a);
    // Tested on `a` as well, so that an entry that failed to load is not also reported for its
    // type.
    if (a && !t) problems.push_back(file + ": " + name + ": type: a character bundle holds templates");
    // GameResMgr::FromBundle asks for the entry by name and then compares the template's own key
    // with that name, so an entry whose two names differ would not match itself.
    if (t && t->LookupKey() != name)
      problems.push_back(file + ": " + name + ": root.name: is \"" + t->LookupKey() + "\", must equal the entry name");
  }
}

// The referring fields sought, by component type: each field with the set its references go to.
using SoughtFields = std::map<std::string, std::vector<std::pair<std::string, std::set<std::string>*>>>;

// Walks the object and everything below it. Types are matched by their exact name, so a field
// sought under a base class's name is not found on a derived component.
void CollectReferences(const engine::GameObject& g, const SoughtFields& sought) {
  for (auto& c : g.components()) {
    const engine::TypeInfo& t = c->Type();
    auto fields = sought.find(t.name);
    if (fields == sought.end()) continue;
    for (auto& [field, out] : fields->second) {
      const engine::FieldInfo* f = t.FindField(field);
      if (!f) continue;
      engine::DumpCtx ctx;
      // The field is read through its dump: a single reference to an asset appears as an object
      // with a string "asset". A value in any other form, such as a list, adds nothing.
      engine::OJson v = f->dump(t.self(c.get()), ctx);
      if (v.is_object() && v.contains("asset") && v["asset"].is_string()) out->insert(v["asset"].get<std::string>());
    }
  }
  for (auto& ch : g.children()) CollectReferences(*ch, sought);
}

// A `where` naming a component field ("UIMgr.roleCard") rather than a folder or a template.
bool IsFieldWhere(const std::string& where) {
  // "UIMgr.roleCard" has a dot and no slash and is a field; "Weapon/Prefab/" has a slash and is
  // not.
  return where.find('/') == std::string::npos && where.find('.') != std::string::npos;
}

// Every template's root and every scene's objects: the objects whose fields may refer to
// templates. Gathered on first use and shared by all the "Type.field" rules of one check.
class ReferringObjects {
 public:
  explicit ReferringObjects(engine::AssetStore& store) : store_(store) {}

  const std::vector<const engine::GameObject*>& Roots() {
    if (built_) return roots_;
    built_ = true;
    for (auto& p : store_.List("")) {
      if (store_.IsOfType(p, "Template")) {
        if (auto t = store_.Load<engine::Template>(p); t && t->root) {
          roots_.push_back(t->root.get());
          // Keeps the template loaded for as long as roots_ points into it.
          templates_.push_back(std::move(t));
        }
      } else if (store_.IsOfType(p, "Scene")) {
        if (auto scene = store_.Load<engine::Scene>(p)) {
          // Gives SceneRoots a place for the objects it builds that lasts as long as the raw
          // pointers in roots_.
          sceneRoots_.emplace_back();
          for (auto& root : engine::ContentChecks::SceneRoots(*scene, sceneRoots_.back())) roots_.push_back(root.get());
        }
      }
    }
    return roots_;
  }

  /// The content paths that the field `where` ("Type.field") refers to, in every root. The first
  /// call walks the roots once for every such field the rules name.
  const std::set<std::string>& Referred(const std::string& where) {
    if (!walked_) {
      walked_ = true;
      SoughtFields sought;
      // Gathers every field the rules name before walking, so one pass over all roots fills every
      // set. A field named by several rules is sought once, because its first mention already
      // creates its entry in referred_.
      for (auto& rule : Shapes())
        if (IsFieldWhere(rule.where) && !referred_.contains(rule.where)) {
          size_t dot = rule.where.find('.');
          // "UIMgr.roleCard" splits at index 5 into "UIMgr" and "roleCard". The stored address
          // stays valid while more entries are added, since std::map does not move its elements.
          sought[rule.where.substr(0, dot)].emplace_back(rule.where.substr(dot + 1), &referred_[rule.where]);
        }
      for (const engine::GameObject* root : Roots()) CollectReferences(*root, sought);
    }
    return referred_[where];
  }

 private:
  engine::AssetStore& store_;
  bool built_ = false;
  std::vector<std::shared_ptr<engine::Template>> templates_;
  std::vector<engine::ContentChecks::Roots> sceneRoots_;  // scenes built here, outside a check
  std::vector<const engine::GameObject*> roots_;
  bool walked_ = false;
  std::map<std::string, std::set<std::string>> referred_;  // by "Type.field"
};

// `where` is "Type.field" (the templates that field refers to, in every template and scene), a
// folder ending in "/", or one template's path.
std::vector<std::shared_ptr<engine::Template>> TemplatesAt(engine::AssetStore& store, ReferringObjects& referring,
                                                           const std::string& where) {
  if (where.ends_with("/")) return store.LoadAll<engine::Template>(where);
  const std::set<std::string> paths = IsFieldWhere(where) ? referring.Referred(where) : std::set<std::string>{where};
  std::vector<std::shared_ptr<engine::Template>> out;
  for (auto& p : paths)
    if (store.IsOfType(p, "Template"))
      if (auto t = store.Load<engine::Template>(p)) out.push_back(t);
  return out;
}

// Runs each shape rule on each template its `where` leads to, and asks in order: does the object
// exist, is it first among its siblings, does it have the component. Templates without a root are
// skipped.
void TemplateShapes(engine::AssetStore& store, std::vector<std::string>& problems) {
  std::set<std::pair<std::string, std::string>> missing;  // (template, path) reported once
  ReferringObjects referring(store);
  // Many rules share a `where`; a second look-up would find the very templates again (loads are cached).
  std::map<std::string, std::vector<std::shared_ptr<engine::Template>>> at;
  for (auto& rule : Shapes()) {
    auto found = at.find(rule.where);
    if (found == at.end()) found = at.emplace(rule.where, TemplatesAt(store, referring, rule.where)).first;
    for (auto& t : found->second) {
      if (!t->root) continue;
      engine::GameObject* g = engine::FindBelow(t->root.get(), rule.path);
      const std::string& root = t->root->name;
      if (!g) {
        // Two rules on one path, say one for each of two components, report a missing object once.
        if (missing.emplace(t->assetPath, rule.path).second)
          problems.push_back(Problem(store, t->assetPath, root, rule.path, "missing"));
        continue;
      }
      if (rule.first && g->parent() && g->parent()->children().front().get() != g)
        problems.push_back(Problem(store, t->assetPath, root, rule.path,
                                   "must be the first child of its parent (the code finds it by position)"));
      // Rules from RequireChild end here; their `is` is null and must not be called.
      if (rule.type.empty()) continue;
      bool has = false;
      for (auto& c : g->components()) has |= rule.is(*c);
      if (!has)
        problems.push_back(Problem(store, t->assetPath, rule.path.empty() ? root : root + "/" + rule.path,
                                   "components", "needs a " + rule.type));
    }
  }
}

// The names of the character templates the catalogue can find: its folder, then the bundle.
std::set<std::string> CharacterTemplates(engine::AssetStore& store) {
  std::set<std::string> names;
  for (auto& t : store.LoadAll<engine::Template>(GameResMgr::kRolePrefabFolder)) names.insert(t->LookupKey());
  std::string text;
  engine::Json j;
  // The null argument drops the parse problems: Bundle already reports them for the same file.
  if (store.ReadFile("roleprefabs.an", text) && engine::ParseJson(text, "roleprefabs.an", j, nullptr) &&
      j.is_object() && j.contains("assets") && j["assets"].is_object())
    for (auto& [name, entry] : j["assets"].items()) names.insert(name);
  return names;
}

// A level's characters must exist, and those the battle clones must have a template; unlocked
// levels must exist.
void LevelReferences(engine::AssetStore& store, std::vector<std::string>& problems) {
  auto levels = store.LoadAll<LevelConf>("");
  if (levels.empty()) return;
  std::set<std::string> templates = CharacterTemplates(store);
  std::set<int> ids;
  // All ids are gathered first, since a level can unlock one that comes later in the list.
  for (auto& l : levels) ids.insert(l->levelId);
  for (auto& level : levels) {
    auto report = [&](const std::string& field, const std::string& msg) {
      problems.push_back(Problem(store, level->assetPath, level->name, field, msg));
    };
    // A missing character ends the test at once; without that the template test would read its
    // name through null.
    auto placed = [&](const std::shared_ptr<RoleAbConf>& r, const std::string& field) {
      if (!r) return report(field, "no character");
      if (!templates.contains(r->roleName))
        report(field, "\"" + r->roleName + "\" has no template in " + GameResMgr::kRolePrefabFolder);
    };
    // Null characters in waves are passed over because Waves has reported them.
    for (size_t i = 0; i < level->waveList.size(); ++i)
      for (size_t r = 0; r < level->waveList[i].waveRoleList.size(); ++r)
        if (auto& ab = level->waveList[i].waveRoleList[r].roleAb)
          placed(ab, "waveList[" + std::to_string(i) + "].waveRoleList[" + std::to_string(r) + "].roleAb");
    for (size_t i = 0; i < level->initRoleConf.size(); ++i)
      placed(level->initRoleConf[i].roleAbConf, "initRoleConf[" + std::to_string(i) + "].roleAbConf");
    // With needsTemplate an entry must exist and have a template; without it, as for banRoleList,
    // it only has to exist.
    auto each = [&](const std::vector<std::shared_ptr<RoleAbConf>>& list, const std::string& field, bool needsTemplate) {
      for (size_t i = 0; i < list.size(); ++i) {
        std::string at = field + "[" + std::to_string(i) + "]";
        if (needsTemplate) placed(list[i], at);
        else if (!list[i]) report(at, "no character");
      }
    };
    each(level->onlyCanChooseRoleList, "onlyCanChooseRoleList", true);
    each(level->mustUseRoleList, "mustUseRoleList", true);
    each(level->levelRewardRole, "levelRewardRole", true);
    each(level->banRoleList, "banRoleList", false);
    for (size_t i = 0; i < level->levelRewardSimBuild.size(); ++i)
      if (!level->levelRewardSimBuild[i]) report("levelRewardSimBuild[" + std::to_string(i) + "]", "no building");
    for (size_t i = 0; i < level->levelRewardSimRole.size(); ++i)
      if (!level->levelRewardSimRole[i]) report("levelRewardSimRole[" + std::to_string(i) + "]", "no worker kind");
    for (size_t i = 0; i < level->unlockLevelIdList.size(); ++i)
      if (!ids.contains(level->unlockLevelIdList[i]))
        report("unlockLevelIdList[" + std::to_string(i) + "]",
               "no level has levelId " + std::to_string(level->unlockLevelIdList[i]));
    // Kept as int: compared with an unsigned size, a hint's waveId of -1 would become a huge
    // number and be reported.
    const int waves = int(level->waveList.size());
    for (size_t i = 0; i < level->dropCardList.size(); ++i) {
      const auto& drop = level->dropCardList[i];
      std::string at = "dropCardList[" + std::to_string(i) + "]";
      if (drop.waveId < 0 || drop.waveId >= waves)
        report(at + ".waveId", "is " + std::to_string(drop.waveId) + ", the level has waves 0 to " + std::to_string(waves - 1));
      placed(drop.roleAbConf, at + ".roleAbConf");
    }
    for (size_t i = 0; i < level->hintList.size(); ++i) {
      const auto& hint = level->hintList[i];
      std::string at = "hintList[" + std::to_string(i) + "]";
      // With 3 waves, -1 to 2 pass and 3 is reported.
      if (hint.waveId < -1 || hint.waveId >= waves)
        report(at + ".waveId", "is " + std::to_string(hint.waveId) + ", must be -1 (the start) or a wave, 0 to " +
                                   std::to_string(waves - 1));
      if (hint.text.empty()) report(at + ".text", "empty");
    }
    // Waves whose every enemy is missing spawn nothing: the battle would have no foe to beat.
    bool anyEnemy = false;
    // One group in any wave is enough, if it has a character with a template and a count above 0.
    for (auto& w : level->waveList)
      for (auto& group : w.waveRoleList) anyEnemy |= group.roleAb && group.roleNum > 0 && templates.contains(group.roleAb->roleName);
    // An empty wave list is left to Waves, which reports it.
    if (waves > 0 && !anyEnemy) report("waveList", "no wave spawns an enemy with a template: the level could never be won");
  }
}

// Every shown level must be reachable from level 0 through the unlock lists, or no player could
// ever play it.
void Campaign(engine::AssetStore& store, std::vector<std::string>& problems) {
  auto levels = store.LoadAll<LevelConf>("");
  std::map<int, std::shared_ptr<LevelConf>> byId;
  for (auto& l : levels) byId.emplace(l->levelId, l);
  // Without a level 0 there is no start to search from.
  if (!byId.contains(0)) return;
  std::set<int> reached{0};
  std::vector<int> todo{0};
  while (!todo.empty()) {
    int id = todo.back();
    todo.pop_back();
    for (int next : byId[id]->unlockLevelIdList)
      if (byId.contains(next) && reached.insert(next).second) todo.push_back(next);
  }
  // The search does not look at `disable`: a disabled level is not reported itself, but a chain
  // through it still counts.
  for (auto& l : levels)
    if (!l->disable && !reached.contains(l->levelId))
      problems.push_back(Problem(store, l->assetPath, l->name, "levelId",
                                 "\"" + l->levelName + "\" (level " + std::to_string(l->levelId) +
                                     ") can never be unlocked: no chain of unlockLevelIdList leads to it from level 0"));
}

// A summoner's partner must be a character the catalogue can clone and configure.
void PartnerCharacters(engine::AssetStore& store, std::vector<std::string>& problems) {
  if (Partners().empty()) return;
  std::set<std::string> templates = CharacterTemplates(store);
  std::set<std::string> confs;
  // Read from the folder that GameResMgr::RoleAbConf loads, because GetRoleAbConf searches that
  // list.
  for (auto& c : store.LoadAll<RoleAbConf>(GameResMgr::kRoleConfFolder)) confs.insert(c->roleName);
  // Only templates of the folder are examined as callers, and only the components on their root;
  // the partner itself may come from the bundle.
  for (auto& t : store.LoadAll<engine::Template>(GameResMgr::kRolePrefabFolder)) {
    if (!t->root) continue;
    for (auto& rule : Partners()) {
      bool has = false;
      for (auto& c : t->root->components()) has |= rule.is(*c);
      if (!has) continue;
      const std::string field = "components." + rule.type;
      if (!templates.contains(rule.partner))
        problems.push_back(Problem(store, t->assetPath, t->root->name, field,
                                   "calls \"" + rule.partner + "\", which has no template in " +
                                       GameResMgr::kRolePrefabFolder));
      if (!confs.contains(rule.partner))
        problems.push_back(Problem(store, t->assetPath, t->root->name, field,
                                   "calls \"" + rule.partner + "\", which has no configuration (RoleAbConf.roleName)"));
    }
  }
}

// Registers the checks as a side effect of initialising this constant; its value is not used here.
const bool kContentRulesRegistered = engine::ContentChecks::Add([](engine::AssetStore& store, std::vector<std::string>& p) {
  ContentRules::Check(store, p);
});

}  // namespace

// The fixed return value lets a call initialise a constant outside any function, so the rule can
// be in place before the check runs.
bool ContentRules::AddComponentRule(const std::string& where, const std::string& path, const std::string& type,
                                    std::function<bool(const engine::Component&)> is) {
  Shapes().push_back({where, path, type, std::move(is)});
  return true;
}

bool ContentRules::AddPartnerRule(const std::string& type, const std::string& partner,
                                  std::function<bool(const engine::Component&)> is) {
  Partners().push_back({type, partner, std::move(is)});
  return true;
}

bool ContentRules::AddCheck(std::function<void(engine::AssetStore&, std::vector<std::string>&)> check) {
  Checks().push_back(std::move(check));
  return true;
}

std::string ContentRules::Problem(engine::AssetStore& store, const std::string& path, const std::string& object,
                                  const std::string& field, const std::string& msg) {
  // The :: selects the file's own function; the plain name would mean this member and call itself
  // without end.
  return ::Problem(store, path, object, field, msg);
}

bool ContentRules::RequireChild(const std::string& where, const std::string& path, bool first) {
  // No type and no test: the object only has to exist, and with `first` also stand first among its
  // siblings.
  Shapes().push_back({where, path, "", nullptr, first});
  return true;
}

// Each check appends to the same list, so the problems come out in this order.
void ContentRules::Check(engine::AssetStore& store, std::vector<std::string>& problems) {
  UniqueNames<RoleAbConf>(store, "roleName", problems);
  UniqueNames<SimBuildConf>(store, "simBuild.buildName", problems);
  UniqueNames<SimRoleConf>(store, "simRoleAb.roleName", problems);
  UniqueNames<LevelConf>(store, "levelId", problems);
  UniqueNames<WeaponConf>(store, "weapon.weaponName", problems);
  UniqueNames<AnimalConf>(store, "simAnimal.animalName", problems);
  Waves(store, problems);
  LocalData(store, problems);
  Buildings(store, problems);
  Bundle(store, problems);
  LevelReferences(store, problems);
  Campaign(store, problems);
  TemplateShapes(store, problems);
  PartnerCharacters(store, problems);
  for (auto& check : Checks()) check(store, problems);
}
