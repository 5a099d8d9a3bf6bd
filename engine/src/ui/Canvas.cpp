#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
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
    item.screenSpace = root.renderMode() == RenderMode::ScreenSpace;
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
  // Loaded and cloned into new components only, which the layout pass has not marked.
  f("renderMode", &Canvas::renderMode_).Optional();
  f("sortingOrder", &Canvas::sortingOrder).Optional();
  f("sortingLayer", &Canvas::sortingLayer).Optional();
  f("referenceResolution", &Canvas::referenceResolution_).Optional();
  f("matchWidthOrHeight", &Canvas::matchWidthOrHeight_).Optional();
  f.Dumped("scaleFactor", [](const Canvas& c) { return c.scaleFactor(); });
}

void Canvas::SetRenderMode(RenderMode m) {
  if (m == renderMode_) return;
  renderMode_ = m;
  gameObject().ForgetLayout();
}

void Canvas::SetReferenceResolution(Vec2 r) {
  if (SameBits(r, referenceResolution_)) return;
  referenceResolution_ = r;
  gameObject().ForgetLayout();
}

void Canvas::SetMatchWidthOrHeight(float m) {
  if (SameBits(m, matchWidthOrHeight_)) return;
  matchWidthOrHeight_ = m;
  gameObject().ForgetLayout();
}

float Canvas::scaleFactor() const {
  if (renderMode_ != RenderMode::ScreenSpace || referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
  if (Screen::width <= 0 || Screen::height <= 0) return 1;
  KeptScale& k = keptScale_;
  const std::array<int, 2> screen{Screen::width, Screen::height};
  if (!plainLayoutPass && k.kept && k.screen == screen && SameBits(k.reference, referenceResolution_) &&
      SameBits(k.match, matchWidthOrHeight_))
    return k.value;
  // Blending the logarithms keeps the blend symmetric: half-way between x2 and x0.5 is x1.
  float logW = std::log2(float(Screen::width) / referenceResolution_.x);
  float logH = std::log2(float(Screen::height) / referenceResolution_.y);
  const float value = std::exp2(Lerp(logW, logH, Clamp01(matchWidthOrHeight_)));
  k = {true, screen, referenceResolution_, matchWidthOrHeight_, value};
  return value;
}

Vec2 Canvas::size() const {
  if (renderMode_ == RenderMode::ScreenSpace && isRootCanvas()) {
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
  const Vec3 pos = t.localPosition(), scale = t.localScale(), euler = t.localEulerAngles();
  const Quat rot = t.localRotation();
  float s = scaleFactor();
  Vec3 parentScale{1, 1, 1};
  if (Transform* p = t.parent()) parentScale = p->lossyScale();
  auto div = [](float a, float b) { return b != 0 ? a / b : a; };
  t.SetLocalScale({div(s, parentScale.x), div(s, parentScale.y), div(1, parentScale.z)});
  t.SetRotation(Quat{});
  t.SetPosition({float(Screen::width) / 2, float(Screen::height) / 2, 0});
  if (!SameBits(pos, t.localPosition()) || !SameBits(scale, t.localScale()) ||
      !SameBits(euler, t.localEulerAngles()) || !SameBits(rot, t.localRotation()))
    NoteLayoutWrite();
}

namespace {
// The enabled canvases of active objects (as FindObjectsOfType lists them) with no enabled canvas
// above, in scene order; `covered`: an object above has an enabled first canvas, which is what
// isRootCanvas asks of each object above.
void CollectRootCanvases(const GameObject& g, bool covered, std::vector<Canvas*>& out) {
  if (!g.activeSelf() || !g.SubtreeMayHold(Canvas::kSubtreeKind)) return;
  Canvas* first = nullptr;
  g.ForEachComponent<Canvas>([&](Canvas* canvas) {
    if (!first) first = canvas;
    if (!g.destroyPending() && !covered && !canvas->destroyPending() && canvas->enabled()) out.push_back(canvas);
  });
  if (first && first->enabled()) covered = true;
  for (auto& ch : g.children()) CollectRootCanvases(*ch, covered, out);
}

// The stable order of `keys`, bottom first, as indices.
void OrderKeys(const std::vector<std::uint64_t>& keys, std::vector<std::uint32_t>& order) {
  const std::size_t n = keys.size();
  order.resize(n);
  // As a rule a few keys (one per kind of canvas) are shared by many: each item then goes after
  // those of smaller keys and the earlier ones of its own key, just where a stable sort puts it.
  constexpr std::size_t kFew = 8;
  std::array<std::uint64_t, kFew> distinct;
  thread_local std::vector<std::uint8_t> kindOf;
  kindOf.resize(n);
  std::size_t kinds = 0, kind = 0, i = 0;
  for (; i < n; ++i) {
    const std::uint64_t k = keys[i];
    if (kind == kinds || distinct[kind] != k) {  // most often the key of the item before
      kind = 0;
      while (kind < kinds && distinct[kind] != k) ++kind;
      if (kind == kinds) {
        if (kinds == kFew) break;
        distinct[kinds++] = k;
      }
    }
    kindOf[i] = std::uint8_t(kind);
  }
  if (i == n) {
    std::array<std::size_t, kFew> count{}, start{};  // by kind: its items, where its first one goes
    for (std::size_t j = 0; j < n; ++j) ++count[kindOf[j]];
    for (std::size_t a = 0; a < kinds; ++a)
      for (std::size_t b = 0; b < kinds; ++b)
        if (distinct[b] < distinct[a]) start[a] += count[b];
    for (std::size_t j = 0; j < n; ++j) order[start[kindOf[j]]++] = std::uint32_t(j);
    return;
  }
  for (std::size_t j = 0; j < n; ++j) order[j] = std::uint32_t(j);
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
}

// Sorts canvases (or what `canvasOf` finds one in) bottom first into `out`, keeping the scene
// order of ties. The key (screen-space above world-space, then the layer, then the order) is one
// number: the layer's value is its index (never negative) and screen-space stands above every
// index; the order's sign bit is flipped so that it sorts as an unsigned number. The order is a
// function of the keys alone: the same keys as last time (as a rule) take the same order.
template <class T, class CanvasOf>
void SortCanvases(const T* items, std::size_t n, std::vector<T>& out, CanvasOf canvasOf) {
  thread_local std::vector<std::uint64_t> keys, lastKeys;  // kept to save allocating them again
  thread_local std::vector<std::uint32_t> order;
  keys.resize(n);
  const std::string* lastLayer = nullptr;  // canvases in a row mostly share their layer
  std::uint64_t lastValue = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Canvas* c = canvasOf(items[i]);
    std::uint64_t major = std::uint64_t{1} << 31;
    if (c->renderMode() != RenderMode::ScreenSpace) {
      if (!lastLayer || *lastLayer != c->sortingLayer) {
        lastLayer = &c->sortingLayer;
        lastValue = std::uint32_t(SortingLayer::ValueOf(c->sortingLayer));
      }
      major = lastValue;
    }
    keys[i] = major << 32 | (std::uint32_t(c->sortingOrder) ^ 0x80000000u);
  }
  if (Canvas::plainLayoutPass || keys != lastKeys) {
    OrderKeys(keys, order);
    lastKeys = keys;
  }
  out.resize(n);
  for (std::size_t j = 0; j < n; ++j) out[j] = items[order[j]];
}
}  // namespace

std::vector<Canvas*> Canvas::RootCanvases(const World& w) {
  std::vector<Canvas*> found, out;
  for (auto& root : w.roots()) CollectRootCanvases(*root, false, found);
  SortCanvases(found.data(), found.size(), out, [](const Canvas* c) { return c; });
  return out;
}

namespace {
// The kinds of component the layout pass looks at.
detail::SubtreeKinds LaidOutKinds() {
  static const detail::SubtreeKinds kinds = RectTransform::kSubtreeKind && Canvas::kSubtreeKind && LayoutGroup::kSubtreeKind
                                                ? RectTransform::kSubtreeKind | Canvas::kSubtreeKind | LayoutGroup::kSubtreeKind
                                                : 0;
  return kinds;
}

// What Canvas::Place reads of the parent of a root screen canvas: its world scale and rotation,
// and where the middle of the screen lies in its space.
std::array<float, 10> ParentReads(const GameObject& parent) {
  const Transform& p = parent.transform();
  const Vec3 s = p.lossyScale();
  const Quat r = p.rotation();
  const Vec3 c = p.InverseTransformPoint({float(Screen::width) / 2, float(Screen::height) / 2, 0});
  return {s.x, s.y, s.z, r.x, r.y, r.z, r.w, c.x, c.y, c.z};
}

// Root screen canvases under a parent met by the pass below the top-level object it is in, so
// far (laid out or left), with their world placement versions: the objects above one are walked
// at every pass, so that it is compared, unless nothing above it moved (see WatchedStill).
thread_local std::vector<std::pair<const GameObject*, std::uint64_t>> placedMet;
void MeetPlaced(const GameObject& g) { placedMet.emplace_back(&g, g.transform().WorldPlacementVersion()); }
}  // namespace

// A top-level object laid out clean, with nothing noted as changed below it since: what its
// subtree reads and no change below it forgets is the screen's size and, for each root screen
// canvas under a parent, the world placements above that canvas, all unchanged while its world
// placement version stays. Laying it out again would leave it as it is.
bool Canvas::WatchedStill(const GameObject& g, bool hits) {
  const GameObject::LayoutMark& mark = g.layout_;
  // A change below (a destroyed object too) forgets the marks up to here: then `watched` may
  // name objects that are gone.
  if (g.parent() || !(hits ? mark.notesClean : mark.clean)) return false;
  if (mark.screen[0] != Screen::width || mark.screen[1] != Screen::height) return false;
  for (const auto& [placed, version] : mark.watched)
    if (placed->transform().WorldPlacementVersion() != version) return false;
  return true;
}

// ParentReads of `g`'s parent, kept in `g`'s mark: every pass asks them of each root screen
// canvas under a parent, whose parent moves as a rule only now and then.
std::array<float, 10> Canvas::KeptParentReads(GameObject& g) {
  if (plainLayoutPass) return ParentReads(*g.parent());
  GameObject::LayoutMark& mark = g.layout_;
  const std::uint64_t version = g.transform().WorldPlacementVersion();
  const std::array<int, 2> screen{Screen::width, Screen::height};
  if (!mark.readsKept || mark.keptReadsVersion != version || mark.keptReadsScreen != screen) {
    mark.keptReads = ParentReads(*g.parent());
    mark.keptReadsVersion = version;
    mark.keptReadsScreen = screen;
    mark.readsKept = true;
  }
  return mark.keptReads;
}

// Parents before children, so each rectangle is laid out inside an up-to-date parent. `above`:
// the parent's rect transform and rectangle, and whether an enabled canvas is above `g` (what
// isRootCanvas asks of the objects above), handed down rather than asked up the parents.
//
// The pass is a function of what it reads in the subtree and of `above`; a subtree it laid out
// without changing anything comes out the same again until one of those changes. Every change
// from outside goes through ForgetLayout (the marks are cleared up to the top), and `above` (and
// for a root screen canvas the screen's size, and under a parent what it read of the parent's
// world placement) is compared bit for bit, so such a subtree can be left alone.
bool Canvas::LayOut(GameObject& g, const Above& above, HitPass* hits, bool skip, const NotesAt* lastAt,
                    const NotesAt& nowAt) {
  GameObject::LayoutMark& mark = g.layout_;
  if (!g.activeSelf()) {  // activating it forgets the marks above
    if (hits) mark.notesPlaced = false;  // not among this pass's notes
    return true;
  }
  if (!g.SubtreeMayHold(LaidOutKinds())) return true;  // nothing below to lay out (never marked: the kinds stay)
  const std::array<float, 4> aboveRect{above.rect.x, above.rect.y, above.rect.width, above.rect.height};
  // A top-level screen canvas also reads the screen's size.
  const bool sameScreen = !mark.screenPlaced || (mark.screen[0] == Screen::width && mark.screen[1] == Screen::height);
  // One under a parent also reads the parent's world placement (moved, turned or scaled as a
  // rule without forgetting anything below).
  const bool parentPlaced = mark.screenPlaced && g.parent();
  std::array<float, 10> parentReads{};
  if (parentPlaced) parentReads = KeptParentReads(g);
  const bool sameAbove = skip && mark.parentRect == above.rt && mark.covered == above.covered &&
                         SameBits(mark.rect, aboveRect) && sameScreen &&
                         (!parentPlaced || SameBits(mark.parentReads, parentReads)) &&
                         (!mark.watchBelow || WatchedStill(g, hits != nullptr));
  const NotesAt now = hits ? hits->Size() : NotesAt{};
  const bool onScreen = above.outer && above.outer->renderMode() == RenderMode::ScreenSpace;
  NotesAt lastHere{};  // where this subtree's notes began in the last hit pass
  const bool lastKnown = hits && lastAt && mark.notesPlaced;
  if (lastKnown) lastHere = {(*lastAt)[0] + mark.notesAt[0], (*lastAt)[1] + mark.notesAt[1]};
  if (sameAbove && !hits && mark.clean) {
    if (parentPlaced) MeetPlaced(g);
    return true;
  }
  if (sameAbove && lastKnown && mark.notesClean && mark.raycasts == above.raycasts && mark.outer == above.outer &&
      mark.onScreen == onScreen) {
    CopyNotes(*hits, lastHere, mark.notesCount);
    mark.notesAt = {std::uint32_t(now[0] - nowAt[0]), std::uint32_t(now[1] - nowAt[1])};
    if (parentPlaced) MeetPlaced(g);
    return true;
  }
  const std::uint64_t writesBefore = layoutWrites_;
  const std::size_t metBefore = placedMet.size();
  // The first canvas and rect transform, asking only for the kinds the subtree may hold (this
  // runs for every object with UI below it, twice a frame; the look-ups by type read only the
  // components they find).
  Canvas* canvas = g.SubtreeMayHold(Canvas::kSubtreeKind) ? g.GetComponent<Canvas>() : nullptr;
  RectTransform* rt = g.SubtreeMayHold(RectTransform::kSubtreeKind) ? g.GetComponent<RectTransform>() : nullptr;
  const bool grouped = g.SubtreeMayHold(LayoutGroup::kSubtreeKind) && g.GetComponent<LayoutGroup>();
  const RectTransform::Place place = RectTransform::PlaceUnder(above.rt, above.rect, canvas, above.covered);
  // A root screen canvas is placed by the screen's size and by its own transform; under a parent
  // also by the parent's world placement (read before its place is written: nothing below writes
  // the parent). What it hands down is compared as it is given.
  const bool placedByParent = place.rootScreenCanvas && g.parent();
  if (placedByParent && !parentPlaced) parentReads = KeptParentReads(g);
  bool clean = true;
  if (rt) {
    rt->SyncSelf(place);
  } else if (place.rootScreenCanvas && canvas->enabled()) {
    canvas->Place();
  }
  // A group moves only its children, so the rectangle it is given is the one they are placed in.
  Above below{rt, rt ? rt->RectIn(place) : Rect{}, above.covered || (canvas && canvas->enabled())};
  std::size_t ownCanvases = 0;
  if (hits) ownCanvases = NoteHits(g, above, canvas, rt, below, *hits);
  if (grouped && rt)
    g.ForEachComponent<LayoutGroup>([&](LayoutGroup* lg) {  // places children, adds no components
      if (lg->enabled()) lg->ApplyIn(*rt, below.rect, below.covered);
    });
  for (auto& ch : g.children()) clean = LayOut(*ch, below, hits, skip, lastKnown ? &lastHere : nullptr, now) && clean;
  clean = clean && layoutWrites_ == writesBefore;
  mark.clean = clean;
  mark.readsPlace = (rt && RectTransform::Drives(place)) || place.rootScreenCanvas;
  mark.screenPlaced = place.rootScreenCanvas;
  mark.screen = {Screen::width, Screen::height};
  mark.parentReads = parentReads;
  mark.watchBelow = placedMet.size() != metBefore;
  if (!g.parent()) {  // the top-level object: what its subtree met stays with it
    mark.watched.assign(placedMet.begin() + std::ptrdiff_t(metBefore), placedMet.end());
    placedMet.resize(metBefore);
  }
  if (placedByParent) MeetPlaced(g);  // as its place was just written
  mark.covered = above.covered;
  mark.parentRect = above.rt;
  mark.rect = aboveRect;
  if (!hits) {
    mark.notesClean = false;  // walked: its notes of the last hit pass may no longer be its notes
    return clean;
  }
  const NotesAt size = hits->Size();
  for (std::size_t i = now[0]; i < now[0] + ownCanvases; ++i)  // a root canvas holds its object's subtree
    hits->now.canvases[i].end = size[1];
  mark.notesClean = clean;
  mark.notesPlaced = true;
  mark.raycasts = above.raycasts;
  mark.outer = above.outer;
  mark.onScreen = onScreen;
  mark.notesAt = {std::uint32_t(now[0] - nowAt[0]), std::uint32_t(now[1] - nowAt[1])};
  mark.notesCount = {std::uint32_t(size[0] - now[0]), std::uint32_t(size[1] - now[1])};
  return clean;
}

void Canvas::CopyNotes(HitPass& hits, const NotesAt& from, const std::array<std::uint32_t, 2>& count) {
  if (count[0] == 0 && count[1] == 0) return;
  if (hits.borrowing && from == hits.borrowed) {  // the next ones of the last pass: still borrowed
    hits.borrowed = {from[0] + count[0], from[1] + count[1]};
    return;
  }
  hits.Own();
  const HitNotes& last = *hits.last;
  HitNotes& now = hits.now;
  const std::size_t canvasesAt = now.canvases.size(), graphicsAt = now.graphics.size();
  now.canvases.Append(last.canvases, from[0], count[0]);
  now.graphics.Append(last.graphics, from[1], count[1]);
  for (std::size_t i = canvasesAt; i < canvasesAt + count[0]; ++i) {  // their graphics moved with them
    HitCanvas& h = now.canvases[i];
    h.begin = h.begin - from[1] + graphicsAt;
    h.end = h.end - from[1] + graphicsAt;
  }
}

std::size_t Canvas::NoteHits(const GameObject& g, const Above& above, const Canvas* canvas, RectTransform* rt,
                             Above& below, HitPass& hits) {
  HitNotes& notes = hits.now;
  // The root canvases as CollectRootCanvases finds them; `canvas` is the first on the object.
  std::size_t own = 0;
  if (!above.covered && canvas && !g.destroyPending())
    g.ForEachComponent<Canvas>([&](Canvas* cv) {
      if (cv->destroyPending() || !cv->enabled()) return;
      hits.Own();
      notes.canvases.push_back({cv, notes.graphics.size(), notes.graphics.size()});
      ++own;
    });
  below.outer = above.outer ? above.outer : canvas;
  // CanvasGroup::AllowsRaycasts, from the parent's answer: this object's enabled groups, and
  // those above unless one of them ignores its parents.
  bool groupsAllow = true, ignoresParents = false;
  if (g.SubtreeMayHold(CanvasGroup::kSubtreeKind))
    g.ForEachComponent<CanvasGroup>([&](CanvasGroup* cg) {
      if (!cg->enabled()) return;
      groupsAllow = groupsAllow && cg->blocksRaycasts();
      ignoresParents = ignoresParents || cg->ignoreParentGroups();
    });
  below.raycasts = groupsAllow && (ignoresParents || above.raycasts);
  // Graphic::RaycastHits needs a rectangle and groups that let ray casts through; the rest is
  // asked when the pointer is tested.
  if (rt && below.raycasts && g.SubtreeMayHold(Graphic::kSubtreeKind)) {
    const bool onScreen = below.outer && below.outer->renderMode() == RenderMode::ScreenSpace;
    g.ForEachComponent<Graphic>([&](Graphic* gr) {
      hits.Own();
      notes.graphics.push_back({gr, rt, below.rect, onScreen});
    });
  }
  return own;
}

void Canvas::UpdateAll(const World& w) {
  // A top-level object the world has not noted kept the marks of the last hit pass, which left it
  // clean, inactive or without UI: laying it out would leave it as it is.
  for (auto& root : w.roots()) {
    if (plainLayoutPass) {
      LayOut(*root, {}, nullptr, false, nullptr, {});
      w.layoutForgotten_.Note(root.get());  // walked: its notes may no longer be its notes
    } else if (w.layoutForgotten_.MayHold(root.get())) {
      LayOut(*root, {}, nullptr, true, nullptr, {});
    }
  }
}

void Canvas::LayOutRoots(const World& w, HitPass& pass) {
  thread_local ForgottenRoots still;  // what the next pass must lay out again
  still.Clear();
  const ForgottenRoots& forgotten = w.layoutForgotten_;
  const bool skip = !plainLayoutPass;
  const std::vector<RootNotes>* lastRoots = skip && pass.last ? &pass.last->roots : nullptr;
  HitNotes& now = pass.now;
  std::size_t next = 0;  // the first of the last pass's top-level objects not met yet
  // The last pass's notes of the untouched objects met since the last one laid out, copied in one.
  NotesAt runFrom{}, runTo{};
  auto flush = [&] {
    if (runTo == runFrom) return;
    CopyNotes(pass, runFrom, {std::uint32_t(runTo[0] - runFrom[0]), std::uint32_t(runTo[1] - runFrom[1])});
    runFrom = runTo;
  };
  for (auto& owned : w.roots()) {
    GameObject& root = *owned;
    if (lastRoots && !forgotten.MayHold(&root)) {
      // Untouched since the last pass, which met it: its notes are where that pass put them. The
      // untouched keep their order (a move among the siblings forgets), so it is further on.
      std::size_t k = next;
      while (k < lastRoots->size() && (*lastRoots)[k].root != &root) ++k;
      if (k < lastRoots->size()) {
        const NotesAt from = (*lastRoots)[k].at;
        const NotesAt to = k + 1 < lastRoots->size() ? (*lastRoots)[k + 1].at
                                                     : NotesAt{pass.last->canvases.size(), pass.last->graphics.size()};
        const NotesAt size = pass.Size();
        now.roots.push_back({&root, {size[0] + (runTo[0] - runFrom[0]), size[1] + (runTo[1] - runFrom[1])}});
        if (from != runTo) {
          flush();
          runFrom = from;
        }
        runTo = to;
        next = k + 1;
        continue;
      }
    }
    flush();
    const NotesAt at = pass.Size();
    // Where the last pass put its notes, if close by, and reaching it skips no untouched object
    // (those come later in this pass, in the same order).
    const NotesAt* lastAt = nullptr;
    constexpr std::size_t kLookAhead = 8;
    if (lastRoots)
      for (std::size_t k = next; k < std::min(next + kLookAhead, lastRoots->size()); ++k) {
        if ((*lastRoots)[k].root == &root) {
          lastAt = &(*lastRoots)[k].at;
          next = k + 1;
          break;
        }
        if (!forgotten.MayHold((*lastRoots)[k].root)) break;
      }
    LayOut(root, {}, &pass, skip, lastAt, at);
    now.roots.push_back({&root, at});
    // A root screen canvas is looked at on every pass: the screen's size, and the placement of a
    // parent, are no change noted.
    if (root.activeSelf() && root.SubtreeMayHold(LaidOutKinds()) &&
        (!root.layout_.notesClean || root.layout_.screenPlaced || root.layout_.watchBelow))
      still.Note(&root);
  }
  flush();
  w.layoutForgotten_.Assign(still);
}

Graphic* Canvas::UpdateAllAndHit(const World& w, Vec2 screen) {
  // This pass's notes and the last one's (only the room is kept from one world to another).
  thread_local HitNotes notesA, notesB;
  thread_local HitNotes* last = &notesA;
  thread_local std::vector<HitCanvas> sorted;
  HitNotes& now = last == &notesA ? notesB : notesA;
  now.canvases.clear();
  now.graphics.clear();
  now.roots.clear();
  HitPass pass{now, last->world == &w ? last : nullptr};
  pass.borrowing = pass.last && !plainLayoutPass;
  LayOutRoots(w, pass);
  // All of the last pass's notes, none else: they are this pass's.
  if (pass.borrowing && pass.borrowed == NotesAt{last->canvases.size(), last->graphics.size()}) {
    std::swap(now.canvases, last->canvases);
    std::swap(now.graphics, last->graphics);
    pass.borrowing = false;
  }
  pass.Own();
  now.world = &w;
  last = &now;
  // The notes stay in scene order, to be copied.
  SortCanvases(now.canvases.begin(), now.canvases.size(), sorted, [](const HitCanvas& h) { return h.canvas; });
  // Top canvas first; in a canvas the hierarchy order reversed (a later sibling is on top).
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
    for (std::size_t i = it->end; i-- > it->begin;) {
      const HitGraphic& h = now.graphics[i];
      Graphic* gr = h.graphic;
      if (gr->raycastTarget && gr->isActiveAndEnabled() && h.rt->ContainsIn(h.rect, h.onScreenCanvas, screen)) return gr;
    }
  return nullptr;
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
