#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/LayoutGroup.h"
#include "engine/Project.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/World.h"

namespace engine {

namespace {
void Collect(GameObject& g, const std::map<const Graphic*, Color>& tints, const Canvas& root,
             std::vector<UIDrawItem>& out) {
  if (!g.activeSelf()) return;
  float groupAlpha = CanvasGroup::AlphaOf(g);
  for (auto* gr : g.GetComponents<Graphic>()) {
    auto* rt = gr->rectTransform();
    if (!gr->enabled() || !rt) continue;
    UIDrawItem item;
    item.graphic = gr;
    item.corners = rt->LaidOutWorldCorners();
    item.screenSpace = root.renderMode == RenderMode::ScreenSpace;
    item.color = gr->color;
    if (auto it = tints.find(gr); it != tints.end())
      item.color = {item.color.r * it->second.r, item.color.g * it->second.g, item.color.b * it->second.b,
                    item.color.a * it->second.a};
    item.color.a *= groupAlpha;
    item.sortingLayer = root.sortingLayer;
    item.sortingOrder = root.sortingOrder;
    if (item.color.a > 0) out.push_back(item);
  }
  for (auto& ch : g.children()) Collect(*ch, tints, root, out);
}
}  // namespace

void Canvas::Fields(FieldList<Canvas>& f) {
  f("renderMode", &Canvas::renderMode).Optional();
  f("sortingOrder", &Canvas::sortingOrder).Optional();
  f("sortingLayer", &Canvas::sortingLayer).Optional();
  f("referenceResolution", &Canvas::referenceResolution).Optional();
  f("matchWidthOrHeight", &Canvas::matchWidthOrHeight).Optional();
  f.Dumped("scaleFactor", [](const Canvas& c) { return c.scaleFactor(); });
}

float Canvas::scaleFactor() const {
  if (renderMode != RenderMode::ScreenSpace || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  if (Screen::width <= 0 || Screen::height <= 0) return 1;
  // Blending the logarithms keeps the blend symmetric: half-way between x2 and x0.5 is x1.
  float logW = std::log2(float(Screen::width) / referenceResolution.x);
  float logH = std::log2(float(Screen::height) / referenceResolution.y);
  return std::exp2(Lerp(logW, logH, Clamp01(matchWidthOrHeight)));
}

Vec2 Canvas::size() const {
  if (renderMode == RenderMode::ScreenSpace && isRootCanvas()) {
    float s = scaleFactor();
    return {float(Screen::width) / s, float(Screen::height) / s};
  }
  auto* rt = gameObject().GetComponent<RectTransform>();
  return rt ? rt->rect().size() : Vec2{};
}

bool Canvas::isRootCanvas() const {
  for (GameObject* g = gameObject().parent(); g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

void Canvas::Awake() {
  if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::Place() {
  Transform& t = transform();
  float s = scaleFactor();
  Vec3 parentScale{1, 1, 1};
  if (Transform* p = t.parent()) parentScale = p->lossyScale();
  auto div = [](float a, float b) { return b != 0 ? a / b : a; };
  t.SetLocalScale({div(s, parentScale.x), div(s, parentScale.y), div(1, parentScale.z)});
  t.SetRotation(Quat{});
  t.SetPosition({float(Screen::width) / 2, float(Screen::height) / 2, 0});
}

namespace {
// The enabled canvases of active objects (as FindObjectsOfType lists them) with no enabled canvas
// above, in scene order; `covered`: an object above has an enabled first canvas, which is what
// isRootCanvas asks of each object above.
void CollectRootCanvases(const GameObject& g, bool covered, std::vector<Canvas*>& out) {
  if (!g.activeSelf() || !g.SubtreeMayHold(Canvas::kSubtreeKind)) return;
  Canvas* first = nullptr;
  for (auto& c : g.components())
    if (auto* canvas = detail::ComponentCast<Canvas>(c.get())) {
      if (!first) first = canvas;
      if (!g.destroyPending() && !covered && !c->destroyPending() && c->enabled()) out.push_back(canvas);
    }
  if (first && first->enabled()) covered = true;
  for (auto& ch : g.children()) CollectRootCanvases(*ch, covered, out);
}
}  // namespace

std::vector<Canvas*> Canvas::RootCanvases(const World& w) {
  std::vector<Canvas*> out;
  for (auto& root : w.roots()) CollectRootCanvases(*root, false, out);
  // Each key once (the layer is looked up by name), then a stable sort on the keys alone.
  using Key = std::tuple<int, int, int>;
  std::vector<std::pair<Key, Canvas*>> keyed;
  keyed.reserve(out.size());
  const std::string* lastLayer = nullptr;  // canvases in a row mostly share their layer
  int lastValue = 0;
  for (Canvas* c : out) {
    bool screen = c->renderMode == RenderMode::ScreenSpace;
    int layer = 0;
    if (!screen) {
      if (!lastLayer || *lastLayer != c->sortingLayer) {
        lastLayer = &c->sortingLayer;
        lastValue = SortingLayer::ValueOf(c->sortingLayer);
      }
      layer = lastValue;
    }
    keyed.emplace_back(Key(screen ? 1 : 0, layer, c->sortingOrder), c);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < out.size(); ++i) out[i] = keyed[i].second;
  return out;
}

// Parents before children, so each rectangle is laid out inside an up-to-date parent. `above`:
// the parent's rect transform and rectangle, and whether an enabled canvas is above `g` (what
// isRootCanvas asks of the objects above), handed down rather than asked up the parents.
void Canvas::LayOut(GameObject& g, const Above& above) {
  if (!g.activeSelf()) return;
  static const detail::SubtreeKinds laidOut = RectTransform::kSubtreeKind && Canvas::kSubtreeKind && LayoutGroup::kSubtreeKind
                                                 ? RectTransform::kSubtreeKind | Canvas::kSubtreeKind | LayoutGroup::kSubtreeKind
                                                 : 0;
  if (!g.SubtreeMayHold(laidOut)) return;  // nothing below to lay out
  // The first canvas and rect transform, in one look at the components (this runs for every
  // object with UI below it, twice a frame), asking only for the kinds the subtree may hold.
  Canvas* canvas = nullptr;
  RectTransform* rt = nullptr;
  bool grouped = false;
  const bool seekCanvas = g.SubtreeMayHold(Canvas::kSubtreeKind);
  const bool seekRt = g.SubtreeMayHold(RectTransform::kSubtreeKind);
  const bool seekGroup = g.SubtreeMayHold(LayoutGroup::kSubtreeKind);
  for (auto& c : g.components()) {
    if (seekCanvas && !canvas) canvas = detail::ComponentCast<Canvas>(c.get());
    if (seekRt && !rt) rt = detail::ComponentCast<RectTransform>(c.get());
    if (seekGroup && !grouped) grouped = detail::ComponentCast<LayoutGroup>(c.get());
    if ((canvas || !seekCanvas) && (rt || !seekRt) && (grouped || !seekGroup)) break;
  }
  const bool screenRoot = canvas && canvas->renderMode == RenderMode::ScreenSpace && !above.covered;
  RectTransform::Place place{above.rt, {}, screenRoot};
  if (RectTransform::Drives(place)) place.parentRect = above.rect;
  if (rt) {
    rt->SyncSelf(place);
  } else if (screenRoot && canvas->enabled()) {
    canvas->Place();
  }
  // A group moves only its children, so the rectangle it is given is the one they are placed in.
  Above below{rt, rt ? rt->RectIn(place) : Rect{}, above.covered || (canvas && canvas->enabled())};
  if (grouped && rt)
    for (auto& c : g.components())  // a group places children and leaves the components alone
      if (auto* lg = detail::ComponentCast<LayoutGroup>(c.get()); lg && lg->enabled())
        lg->ApplyIn(*rt, below.rect, below.covered);
  for (auto& ch : g.children()) LayOut(*ch, below);
}

namespace {
// Whether a graphic is among the active objects of `g`'s subtree (else no ray cast can hit one).
bool HoldsGraphic(const GameObject& g) {
  if (!g.activeSelf() || !g.SubtreeMayHold(Graphic::kSubtreeKind)) return false;
  for (auto& c : g.components())
    if (detail::ComponentCast<Graphic>(c.get())) return true;
  for (auto& ch : g.children())
    if (HoldsGraphic(*ch)) return true;
  return false;
}
}  // namespace

Graphic* Canvas::TopHit(Vec2 screen) const {
  GameObject& g = gameObject();
  if (!HoldsGraphic(g)) return nullptr;
  // The walk hands each object's place down; only the start is asked up the parents.
  HitAbove above;
  if (GameObject* p = g.parent()) {
    if (RectTransform* prt = p->GetComponent<RectTransform>()) above.layout = {prt, prt->rect(), false};
    for (const GameObject* o = p; o && !above.layout.covered; o = o->parent())
      if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) above.layout.covered = true;
    above.raycasts = CanvasGroup::AllowsRaycasts(*p);
  }
  // Every object below has the same outermost canvas as this one (RectTransform::rootCanvas).
  const Canvas* outer = nullptr;
  for (const GameObject* o = &g; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) outer = c;
  above.onScreenCanvas = outer && outer->renderMode == RenderMode::ScreenSpace;
  return TopHitIn(g, screen, above);
}

Graphic* Canvas::TopHitIn(GameObject& g, Vec2 screen, const HitAbove& above) {
  if (!g.activeSelf() || !g.SubtreeMayHold(Graphic::kSubtreeKind)) return nullptr;
  Canvas* canvas = nullptr;
  RectTransform* rt = nullptr;
  // CanvasGroup::AllowsRaycasts, from the parent's answer: this object's enabled groups, and
  // those above unless one of them ignores its parents.
  bool groupsAllow = true, ignoresParents = false;
  const bool seekCanvas = g.SubtreeMayHold(Canvas::kSubtreeKind);
  const bool seekRt = g.SubtreeMayHold(RectTransform::kSubtreeKind);
  const bool seekGroups = g.SubtreeMayHold(CanvasGroup::kSubtreeKind);
  for (auto& c : g.components()) {
    if (seekCanvas && !canvas) canvas = detail::ComponentCast<Canvas>(c.get());
    if (seekRt && !rt) rt = detail::ComponentCast<RectTransform>(c.get());
    if (seekGroups)
      if (auto* cg = detail::ComponentCast<CanvasGroup>(c.get()); cg && cg->enabled()) {
        groupsAllow = groupsAllow && cg->blocksRaycasts;
        ignoresParents = ignoresParents || cg->ignoreParentGroups;
      }
    if ((canvas || !seekCanvas) && (rt || !seekRt) && !seekGroups) break;
  }
  const bool screenRoot = canvas && canvas->renderMode == RenderMode::ScreenSpace && !above.layout.covered;
  RectTransform::Place place{above.layout.rt, {}, screenRoot};
  if (RectTransform::Drives(place)) place.parentRect = above.layout.rect;
  HitAbove below{{rt, rt ? rt->RectIn(place) : Rect{}, above.layout.covered || (canvas && canvas->enabled())},
                 groupsAllow && (ignoresParents || above.raycasts), above.onScreenCanvas};
  auto& children = g.children();
  for (auto ch = children.rbegin(); ch != children.rend(); ++ch)
    if (Graphic* hit = TopHitIn(**ch, screen, below)) return hit;
  // Graphic::RaycastHits: a graphic needs a rectangle, and groups that let ray casts through.
  if (!rt || !below.raycasts) return nullptr;
  auto& components = g.components();
  for (auto c = components.rbegin(); c != components.rend(); ++c)
    if (auto* gr = detail::ComponentCast<Graphic>(c->get()); gr && gr->raycastTarget && gr->isActiveAndEnabled() &&
                                                             rt->ContainsIn(below.layout.rect, below.onScreenCanvas, screen))
      return gr;
  return nullptr;
}

void Canvas::UpdateAll(const World& w) {
  for (auto& root : w.roots()) LayOut(*root, {});
}

std::vector<UIDrawItem> Canvas::DrawList(const World& w) {
  UpdateAll(w);
  std::vector<UIDrawItem> out;
  for (Canvas* c : RootCanvases(w)) {
    std::map<const Graphic*, Color> tints;
    for (auto* s : c->gameObject().GetComponentsInChildren<Selectable>())
      if (Graphic* g = s->tintedGraphic()) tints[g] = s->tint();
    Collect(c->gameObject(), tints, *c, out);
  }
  return out;
}

LH_REGISTER_COMPONENT(Canvas);
const detail::SubtreeKinds Canvas::kSubtreeKind =
    detail::RegisterSubtreeKind([](const Component& c) { return dynamic_cast<const Canvas*>(&c) != nullptr; });

}  // namespace engine
