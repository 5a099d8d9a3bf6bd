// Scripted steps of the selection screen and the card bar. Each acts through the pointer on the
// real UI: it finds the card (or control) on screen and clicks or drags it.
//   {"choose": "roleName"}     clicks that character's card in the player's grid
//   {"unchoose": "roleName"}   clicks that character's card in the bar
//   {"startBattle": true}      presses the start control and runs frames until the game started
//   {"place": {"role": "roleName", "cell": [column, row], "cancel": false, "frames": 8}}
//                              drags the bar card to the lane cell's world position; with cancel
//                              the secondary button is pressed before the release
//   {"placeDrop": {"role": "roleName", "cell": [column, row], "frames": 8}}
//                              drags the drop card of that character to the lane cell
// and the named targets of points:
//   {"card": "roleName"}       that character's card in the bar
//   {"cell": [column, row]}    the lane cell's world position, as place aims at it
//   {"dropCard": "roleName"}   the first drop card of that character lying on the field
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Script.h"
#include "engine/World.h"
#include "game/battle/GridMgr.h"
#include "game/cards/RoleCardCo.h"
#include "game/cards/RoleChooseCardCo.h"
#include "game/cards/RoleDropCardCo.h"
#include "game/cards/UIMgr.h"
#include "game/frame/GameMgr.h"

namespace {

using engine::StepError;

UIMgr& Ui() {
  UIMgr* ui = UIMgr::Instance.get();
  if (!ui) throw StepError("no card UI manager in the scene");
  return *ui;
}

std::string NameOf(const engine::Json& v, const char* step) {
  if (!v.is_string()) throw StepError(std::string(step) + " takes a character name");
  return v.get<std::string>();
}

/// The first active child of `parent` carrying a card of type T for `roleName`.
template <class T>
engine::GameObject* CardIn(engine::GameObject* parent, const std::string& roleName) {
  if (parent)
    for (auto& child : parent->children()) {
      auto* card = child->GetComponent<T>();
      if (card && card->roleAbConf && card->roleAbConf->roleName == roleName && child->activeInHierarchy() &&
          !child->destroyPending())
        return child.get();
    }
  return nullptr;
}

/// The button under `root` whose click calls `method`.
engine::GameObject* ButtonCalling(engine::GameObject* root, const std::string& method) {
  if (!root) return nullptr;
  for (auto* b : root->GetComponentsInChildren<engine::Button>())
    for (auto& call : b->onClick.calls)
      if (call.method == method) return &b->gameObject();
  return nullptr;
}

/// Where a card is on screen. Cards of one bar share their name, so the card itself is asked
/// rather than its path.
engine::Vec2 PointOf(engine::GameObject& card) {
  if (engine::ScriptHooks::objectScreenPoint)
    if (auto p = engine::ScriptHooks::objectScreenPoint(card)) return *p;
  throw StepError("card \"" + card.Path() + "\" has no place on screen");
}

/// Where a click on the card lands, refused when something drawn above the card would take it: a
/// player could not click the card there either.
engine::Vec2 ClickablePointOf(engine::GameObject& card) {
  const engine::Vec2 p = PointOf(card);
  if (engine::EventSystem* events = engine::EventSystem::current()) {
    auto hits = events->RaycastAll(p);
    engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
    bool onCard = false;
    for (engine::GameObject* o = top; o && !onCard; o = o->parent()) onCard = o == &card;
    if (top && !onCard) throw StepError("card \"" + card.Path() + "\" is covered by \"" + top->Path() + "\"");
  }
  return p;
}

void Choose(engine::ScriptSession& s, const engine::Json& v, const engine::Json&) {
  std::string name = NameOf(v, "choose");
  engine::GameObject* card = CardIn<RoleChooseCardCo>(Ui().CardGridGo.get(), name);
  if (!card) throw StepError("no card of \"" + name + "\" in the player's grid");
  s.ClickScreen(ClickablePointOf(*card));
}

void Unchoose(engine::ScriptSession& s, const engine::Json& v, const engine::Json&) {
  std::string name = NameOf(v, "unchoose");
  engine::GameObject* card = CardIn<RoleCardCo>(Ui().roleCardBar.get(), name);
  if (!card) throw StepError("no card of \"" + name + "\" in the card bar");
  s.ClickScreen(ClickablePointOf(*card));
}

void StartBattle(engine::ScriptSession& s, const engine::Json&, const engine::Json&) {
  engine::GameObject* start = ButtonCalling(Ui().SelectCardScreen.get(), "FinishSelectStartGame");
  if (!start || !start->activeInHierarchy()) throw StepError("the selection screen has no start control");
  s.ClickScreen(s.ScreenPointOf(start->Path()));
  s.RunUntil([] { return GameMgr::instance && GameMgr::instance->isGameStarted; }, 300, "the game did not start");
}

/// The bar card of a character: {"card": "roleName"} as a point.
engine::GameObject& BarCard(const std::string& name) {
  engine::GameObject* card = CardIn<RoleCardCo>(Ui().roleCardBar.get(), name);
  if (!card) throw StepError("no card of \"" + name + "\" in the card bar");
  return *card;
}

/// The world position of a lane cell; a cell off the grid is aimed at by stepping from cell
/// (0, 0) by the cells' spacing.
engine::Vec3 CellPos(const engine::Json& v) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw StepError("a cell is [column, row]");
  GridMgr* grid = GridMgr::instance.get();
  if (!grid) throw StepError("no lane grid in the scene");
  // Cells are counted in whole numbers; a far-off one is still a mistake of the script.
  auto index = [](const engine::Json& n) {
    double d = n.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 10000) throw StepError("a cell's column and row lie between -10000 and 10000");
    return float(d);
  };
  float column = index(v[0]), row = index(v[1]);
  if (auto cell = grid->GetGridByGridPos(column, row)) return cell->pos;
  auto origin = grid->GetGridByGridPos(0, 0), right = grid->GetGridByGridPos(1, 0), up = grid->GetGridByGridPos(0, 1);
  if (!origin || !right || !up) throw StepError("the lane grid has too few cells to step off it");
  return origin->pos + (right->pos - origin->pos) * column + (up->pos - origin->pos) * row;
}

engine::Vec2 CellPoint(engine::ScriptSession& s, const engine::Json& v) {
  engine::Vec3 target = CellPos(v);
  return s.ScreenPointOf(engine::Json::array({target.x, target.y}));
}

void Place(engine::ScriptSession& s, const engine::Json& v, const engine::Json&) {
  if (!v.is_object() || !v.contains("role") || !v.contains("cell"))
    throw StepError("place takes {\"role\": name, \"cell\": [column, row]}");
  int frames = v.contains("frames") ? std::max(2, engine::StepFrames(v["frames"], "frames", 1)) : 8;
  bool cancel = v.contains("cancel") && engine::StepFlag(v["cancel"], "cancel");
  std::string role = NameOf(v["role"], "place");
  engine::Vec2 to = CellPoint(s, v["cell"]);
  engine::GameObject& card = BarCard(role);
  s.DragScreen(PointOf(card), to, frames, cancel);
}

/// The first drop card of a character on the field: {"dropCard": "roleName"} as a point.
engine::GameObject& DropCard(const std::string& name) {
  GameMgr* gm = GameMgr::instance.get();
  engine::GameObject* card = CardIn<RoleDropCardCo>(gm ? gm->tempGo.get() : nullptr, name);
  if (!card) throw StepError("no drop card of \"" + name + "\" on the field");
  return *card;
}

void PlaceDrop(engine::ScriptSession& s, const engine::Json& v, const engine::Json&) {
  if (!v.is_object() || !v.contains("role") || !v.contains("cell"))
    throw StepError("placeDrop takes {\"role\": name, \"cell\": [column, row]}");
  int frames = v.contains("frames") ? std::max(2, engine::StepFrames(v["frames"], "frames", 1)) : 8;
  engine::Vec2 to = CellPoint(s, v["cell"]);
  engine::GameObject& card = DropCard(NameOf(v["role"], "placeDrop"));
  s.MovePointer(PointOf(card));
  s.Press(engine::Input::Primary);
  s.MovePointerOver(to, frames);
  s.Release(engine::Input::Primary);
}

}  // namespace

LH_REGISTER_STEP("placeDrop", PlaceDrop);
LH_REGISTER_STEP("choose", Choose);
LH_REGISTER_STEP("unchoose", Unchoose);
LH_REGISTER_STEP("startBattle", StartBattle);
LH_REGISTER_STEP("place", Place);
static const bool kCardPoint = engine::ScriptHooks::RegisterPoint(
    "card", [](engine::ScriptSession&, const engine::Json& v) { return PointOf(BarCard(NameOf(v, "card"))); });
static const bool kDropCardPoint = engine::ScriptHooks::RegisterPoint(
    "dropCard", [](engine::ScriptSession&, const engine::Json& v) { return PointOf(DropCard(NameOf(v, "dropCard"))); });
static const bool kCellPoint = engine::ScriptHooks::RegisterPoint("cell", CellPoint);
