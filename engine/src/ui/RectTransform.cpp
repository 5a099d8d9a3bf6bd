#include "engine/RectTransform.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/LayoutGroup.h"
#include "engine/Script.h"

namespace engine {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Inside a convex quad of either winding (edges included); a collapsed quad holds nothing.
bool QuadContains(const std::array<Vec2, 4>& q, Vec2 p) {
  if (Cross(q[0], q[1], q[2]) == 0 && Cross(q[0], q[2], q[3]) == 0) return false;
  bool neg = false, pos = false;
  for (size_t i = 0; i < 4; ++i) {
    float c = Cross(q[i], q[(i + 1) % 4], p);
    neg |= c < 0;
    pos |= c > 0;
  }
  return !(neg && pos);
}
}  // namespace

Rect Rect::Bounds(const std::vector<Vec2>& points) {
  if (points.empty()) return {};
  Vec2 mn = points[0], mx = points[0];
  for (Vec2 p : points) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  return MinMax(mn, mx);
}

Vec2 AnchorFraction(TextAnchor a) {
  int i = static_cast<int>(a);
  return {float(i % 3) * 0.5f, 1.f - float(i / 3) * 0.5f};
}

void RectTransform::Fields(FieldList<RectTransform>& f) {
  // Loaded and cloned into new components only, which the layout pass has not marked.
  f("anchorMin", &RectTransform::anchorMin_).Optional();
  f("anchorMax", &RectTransform::anchorMax_).Optional();
  f("pivot", &RectTransform::pivot_).Optional();
  f("anchoredPosition", &RectTransform::anchoredPosition_).Optional();
  f("sizeDelta", &RectTransform::sizeDelta_).Optional();
  // Where the element is on screen as [x, y, width, height]; empty when it has no place there.
  f.Dumped("screenRect", [](const RectTransform& r) {
    auto corners = r.LaidOutScreenCorners();
    if (corners.empty()) return std::vector<float>{};
    Rect b = Rect::Bounds(corners);
    return std::vector<float>{b.x, b.y, b.width, b.height};
  });
}

RectTransform* RectTransform::parentRect() const {
  GameObject* p = gameObject().parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  for (GameObject* g = &gameObject(); g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>()) found = c;
  return found;
}

bool RectTransform::isRootScreenCanvas() const {
  // Most elements hold no canvas, nor anything below them: then no look-up.
  if (!gameObject().SubtreeMayHold(Canvas::kSubtreeKind)) return false;
  auto* c = gameObject().GetComponent<Canvas>();
  return c && c->renderMode() == RenderMode::ScreenSpace && c->isRootCanvas();
}

bool RectTransform::drivesTransform() const { return parentRect() && !isRootScreenCanvas(); }

RectTransform::Place RectTransform::PlaceNow() const {
  Place p{parentRect(), {}, isRootScreenCanvas()};
  if (Drives(p)) p.parentRect = p.parent->rect();
  return p;
}

RectTransform::Place RectTransform::PlaceUnder(const RectTransform* parent, const Rect& parentRect, const Canvas* canvas,
                                               bool covered) {
  Place p{parent, {}, canvas && canvas->renderMode() == RenderMode::ScreenSpace && !covered};
  if (Drives(p)) p.parentRect = parentRect;
  return p;
}

Rect RectTransform::RectIn(const Place& p) const {
  Vec2 size = sizeDelta_;
  if (p.rootScreenCanvas) {
    size = gameObject().GetComponent<Canvas>()->size();
  } else if (p.parent) {
    size = Mul(anchorMax_ - anchorMin_, p.parentRect.size()) + sizeDelta_;
  }
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return RectIn(PlaceNow()); }

Vec2 RectTransform::PivotIn(const Place& p) const {
  const Rect& pr = p.parentRect;
  Vec2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
  return pr.min() + Mul(anchor, pr.size()) + anchoredPosition_;
}

void RectTransform::TakeOverMove(const Place& p) {
  if (!hasWritten_ || !Drives(p)) return;
  // The transform was placed (or re-parented keeping its world place) since the last write: the
  // element stays where it was put, measured from its anchors in its parent as they are now.
  Vec3 lp = transform().localPosition();
  if (lp.x != written_.x || lp.y != written_.y) SetAnchoredPosition(anchoredPosition_ + (lp.xy() - PivotIn(p)));
}

void RectTransform::WriteTransform(const Place& place) {
  if (place.rootScreenCanvas) {
    auto* c = gameObject().GetComponent<Canvas>();
    c->Place();
    SetSizeDelta(c->size());
    SetPivot({0.5f, 0.5f});
    ForgetWritten();
    return;
  }
  if (!Drives(place)) {
    ForgetWritten();
    return;
  }
  Vec2 p = PivotIn(place);
  Vec3 was = transform().localPosition(), lp = was;
  lp.x = p.x;
  lp.y = p.y;
  if (!hasWritten_ || !SameBits(p, written_) || !SameBits(lp, was)) {
    transform().SetLocalPosition(lp);
    written_ = p;
    hasWritten_ = true;
    Changed();
  }
}

void RectTransform::ForgetWritten() {
  if (!hasWritten_) return;
  hasWritten_ = false;
  Changed();
}

void RectTransform::Write(Vec2& field, Vec2 v) {
  if (SameBits(field, v)) return;
  field = v;
  Changed();
}

void RectTransform::Changed() {
  Canvas::NoteLayoutWrite();
  gameObject().ForgetLayout();
}

void RectTransform::Sync() {
  // Every waking element syncs: the chain's room is kept for the next (taken, so that a sync
  // within would find none and make its own).
  thread_local std::vector<RectTransform*> kept;
  std::vector<RectTransform*> chain = std::move(kept);
  chain.clear();
  for (RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
  // Each element's place is handed down from its parent's rather than asked up the parents again
  // (which makes every rectangle cost the whole way up): what is written on the way down never
  // reaches a rectangle above, since an element's layout groups and its own sync write only it and
  // its children, and its place is made of the rectangles and canvases above it.
  Place place;
  for (size_t i = chain.size(); i-- > 0;) {
    RectTransform* r = chain[i];
    RectTransform* p = i + 1 < chain.size() ? chain[i + 1] : nullptr;
    if (p)
      p->gameObject().ForEachComponent<LayoutGroup>([](LayoutGroup* g) {
        if (g->enabled()) g->Apply();
      });
    if (Canvas::plainLayoutPass || !p) {
      place = r->PlaceNow();
    } else {
      Place above = place;
      place = {p, {}, r->isRootScreenCanvas()};
      if (Drives(place)) place.parentRect = p->RectIn(above);
    }
    r->SyncSelf(place);
  }
  kept = std::move(chain);
}

void RectTransform::Awake() { Sync(); }

void RectTransform::OnParentChanged(bool worldPlaceKept) {
  // The last write was measured in the old parent's rectangle. Comparing the transform with it
  // at the next pass would lose the kept place of an element that had no rectangle above it
  // before (a fresh clone, put under a canvas and then moved in the same frame).
  if (!drivesTransform()) {
    ForgetWritten();
    return;
  }
  if (worldPlaceKept) SetAnchoredPosition(anchoredPosition_ + (transform().localPosition().xy() - PivotInParent()));
  WriteTransform();
}

std::array<Vec3, 4> RectTransform::WorldCornersOf(const Rect& r) const {
  auto corners = [&] {
    return transform().TransformPoints<4>({Vec3{r.x, r.y, 0}, Vec3{r.x, r.y + r.height, 0},
                                           Vec3{r.x + r.width, r.y + r.height, 0}, Vec3{r.x + r.width, r.y, 0}});
  };
  if (Canvas::plainLayoutPass) return corners();
  // The hit test asks for the same corners every frame while nothing above the element moves.
  const std::uint64_t version = transform().WorldPlacementVersion();
  KeptCorners& k = keptCorners_;
  if (!k.kept || k.version != version || !SameBits(k.rect, r)) k = {version, r, corners(), true, false, false, {}};
  return k.corners;
}

std::vector<Vec2> RectTransform::ScreenCornersOf(const Rect& r, bool onScreenCanvas) const {
  auto world = WorldCornersOf(r);
  std::vector<Vec2> out;
  if (onScreenCanvas) {
    for (const Vec3& w : world) out.push_back(w.xy());
    return out;
  }
  if (!ScriptHooks::worldToScreen) return out;
  for (const Vec3& w : world) {
    auto s = ScriptHooks::worldToScreen(w);
    if (!s) return {};
    out.push_back(*s);
  }
  return out;
}

bool RectTransform::ContainsIn(const Rect& r, bool onScreenCanvas, Vec2 screen) const {
  KeptCorners& k = keptCorners_;
  // The resting pointer over corners kept for the same rectangle and placements: what
  // WorldCornersOf would keep as they are, and the answer kept with them.
  if (onScreenCanvas && !Canvas::plainLayoutPass && k.kept && k.hitKept && SameBits(k.hitPoint, screen) &&
      k.version == transform().WorldPlacementVersion() && SameBits(k.rect, r))
    return k.hit;
  // ScreenCornersOf without building a list: no corners (no camera, or one off screen) hold nothing.
  auto world = WorldCornersOf(r);
  if (onScreenCanvas && !Canvas::plainLayoutPass) {
    // The pointer mostly rests: the same corners (kept just now) give the same answer.
    if (!k.hitKept || !SameBits(k.hitPoint, screen)) {
      std::array<Vec2, 4> quad;
      for (size_t i = 0; i < 4; ++i) quad[i] = world[i].xy();
      k.hit = QuadContains(quad, screen);
      k.hitPoint = screen;
      k.hitKept = true;
    }
    return k.hit;
  }
  std::array<Vec2, 4> quad;
  for (size_t i = 0; i < 4; ++i) {
    if (onScreenCanvas) {
      quad[i] = world[i].xy();
      continue;
    }
    if (!ScriptHooks::worldToScreen) return false;
    auto s = ScriptHooks::worldToScreen(world[i]);
    if (!s) return false;
    quad[i] = *s;
  }
  return QuadContains(quad, screen);
}

std::array<Vec3, 4> RectTransform::LaidOutWorldCorners() const { return WorldCornersOf(rect()); }

std::vector<Vec2> RectTransform::LaidOutScreenCorners() const {
  Canvas* c = rootCanvas();
  return ScreenCornersOf(rect(), c && c->renderMode() == RenderMode::ScreenSpace);
}

bool RectTransform::LaidOutContains(Vec2 screen) const {
  Canvas* c = rootCanvas();
  return ContainsIn(rect(), c && c->renderMode() == RenderMode::ScreenSpace, screen);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() {
  Sync();
  return LaidOutWorldCorners();
}

std::vector<Vec2> RectTransform::GetScreenCorners() {
  Sync();
  return LaidOutScreenCorners();
}

Rect RectTransform::screenRect() { return Rect::Bounds(GetScreenCorners()); }

bool RectTransform::ContainsScreenPoint(Vec2 screen) {
  Sync();
  return LaidOutContains(screen);
}

LH_REGISTER_COMPONENT(RectTransform);
const detail::SubtreeKinds RectTransform::kSubtreeKind =
    detail::RegisterSubtreeKind([](const Component& c) { return dynamic_cast<const RectTransform*>(&c) != nullptr; });

}  // namespace engine
