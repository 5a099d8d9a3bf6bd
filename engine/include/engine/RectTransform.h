#pragma once
/// Placement of a UI element inside its parent's rectangle. The anchors are fractions of the
/// parent's rectangle (0,0 lower-left, 1,1 upper-right); `anchoredPosition` is the offset of the
/// pivot from the anchor point, and `sizeDelta` the size beyond the span of the anchors, both in
/// canvas units (the 2560x1440 reference canvas, whatever the screen).
///
/// Under a parent that has a rectangle, the rect transform owns the x and y of the object's local
/// position: it writes them from its fields. Moving the object's transform directly (for example
/// setting its world position to the pointer) is taken over into `anchoredPosition` at the next
/// layout pass, and re-parenting it with its world place kept at once, so either way of placing
/// an element works, also on a fresh clone in the frame it is made. The transform shows field changes from the next layout pass on (each frame
/// before Update and before drawing, or at once for the element asked for its rectangle). The top of a world-space canvas, or a
/// rect transform without a rectangle above it, leaves its transform alone.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/Types.h"

namespace engine {

class Canvas;

/// An axis-aligned rectangle: lower-left corner and size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  Vec2 size() const { return {width, height}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  static Rect MinMax(Vec2 mn, Vec2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
  /// The bounding box of some points (empty at the origin for none).
  static Rect Bounds(const std::vector<Vec2>& points);
};

/// Where content sits inside a rectangle: text in its label, children in a layout group.
LH_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
        LowerCenter, LowerRight)
/// The anchor as fractions of the rectangle: x 0 left .. 1 right, y 0 bottom .. 1 top.
Vec2 AnchorFraction(TextAnchor a);

class RectTransform : public Component {
  LH_COMPONENT(RectTransform)
 public:
  /// Walks for this class skip subtrees without it.
  static const detail::SubtreeKinds kSubtreeKind;

  /// The fields are written through setters, so that the layout pass knows what changed (a
  /// write of the same bits changes nothing).
  Vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 v) { Write(anchorMin_, v); }
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 v) { Write(anchorMax_, v); }
  /// Fractions of the own rectangle.
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 v) { Write(pivot_, v); }
  /// Canvas units.
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 v) { Write(anchoredPosition_, v); }
  /// Canvas units.
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 v) { Write(sizeDelta_, v); }

  static void Fields(FieldList<RectTransform>& f);

  /// The rectangle in local canvas units, relative to the pivot (x, y is the lower-left corner).
  Rect rect() const;
  /// The four corners in world space (lower-left, upper-left, upper-right, lower-right); for a
  /// screen-space canvas world space is screen pixels. Brings the layout up to date first.
  std::array<Vec3, 4> GetWorldCorners();
  /// The corners on screen in pixels (origin bottom-left); empty when the element is not on a
  /// screen-space canvas and no camera maps world points to the screen.
  std::vector<Vec2> GetScreenCorners();
  /// The bounding box of the screen corners (zero-sized at the origin when there are none).
  Rect screenRect();
  /// Whether a screen point lies inside the element's (possibly rotated) rectangle.
  bool ContainsScreenPoint(Vec2 screen);

  /// The same queries as of the last layout pass (Canvas::UpdateAll), without updating anything:
  /// for code that has just run the pass over many elements.
  std::array<Vec3, 4> LaidOutWorldCorners() const;
  std::vector<Vec2> LaidOutScreenCorners() const;
  bool LaidOutContains(Vec2 screen) const;

  /// The rect transform of the parent, or null.
  RectTransform* parentRect() const;
  /// The outermost canvas above (or on) this object, or null.
  Canvas* rootCanvas() const;

  /// Writes the local position from the fields, after taking over a direct move of the transform
  /// and applying the layout group of the parent; ancestors are brought up to date first.
  void Sync();

  void Awake() override;
  /// Re-bases on the new parent at once: with the world place kept, the element stays where it
  /// is (taken over into `anchoredPosition`); otherwise the fields place it.
  void OnParentChanged(bool worldPlaceKept) override;

 private:
  friend class Canvas;
  friend class LayoutGroup;
  /// What the rectangle is measured in: the parent's rect transform and its rectangle (only
  /// looked at under a parent with a rectangle, below no canvas of the screen), or the screen.
  /// A layout pass hands it down from parent to child instead of asking up the parents.
  struct Place {
    const RectTransform* parent = nullptr;
    Rect parentRect;
    bool rootScreenCanvas = false;
  };
  Place PlaceNow() const;
  Rect RectIn(const Place& p) const;
  /// Takes a direct move of the transform since the last write over into `anchoredPosition`.
  void TakeOverMove() { TakeOverMove(PlaceNow()); }
  void TakeOverMove(const Place& p);
  /// Writes the local position from the fields.
  void WriteTransform() { WriteTransform(PlaceNow()); }
  void WriteTransform(const Place& p);
  void SyncSelf() { SyncSelf(PlaceNow()); }
  void SyncSelf(const Place& p) { TakeOverMove(p); WriteTransform(p); }
  bool isRootScreenCanvas() const;
  static bool Drives(const Place& p) { return p.parent && !p.rootScreenCanvas; }
  /// The place of an element under `parent` (rectangle `parentRect`), as a layout pass hands it
  /// down: `canvas` is the element's first canvas, `covered` whether an enabled canvas is above.
  static Place PlaceUnder(const RectTransform* parent, const Rect& parentRect, const Canvas* canvas, bool covered);
  bool drivesTransform() const;
  /// The pivot's place in the parent's local space, from the anchors and `anchoredPosition`.
  Vec2 PivotIn(const Place& p) const;
  Vec2 PivotInParent() const { return PivotIn(PlaceNow()); }
  /// The corners of rectangle `r` of this element in world space, and on screen;
  /// `onScreenCanvas`: the outermost canvas above is a screen-space one.
  std::array<Vec3, 4> WorldCornersOf(const Rect& r) const;
  std::vector<Vec2> ScreenCornersOf(const Rect& r, bool onScreenCanvas) const;
  bool ContainsIn(const Rect& r, bool onScreenCanvas, Vec2 screen) const;
  /// The corners WorldCornersOf worked out last and what they are made of: the rectangle and the
  /// placements of this object and those above it (by the transform's world placement version).
  /// With them, ContainsIn's last answer on a screen canvas (`hitKept`) for the point `hitPoint`.
  struct KeptCorners {
    std::uint64_t version = 0;
    Rect rect;
    std::array<Vec3, 4> corners;
    bool kept = false;
    bool hitKept = false;
    bool hit = false;
    Vec2 hitPoint;
  };
  mutable KeptCorners keptCorners_;
  /// Sets `field` to `v`; a change of its bits is a change for the layout pass.
  void Write(Vec2& field, Vec2 v);
  /// Something the next layout pass reads changed here.
  void Changed();
  /// No write of the transform to take a move over from.
  void ForgetWritten();
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
  Vec2 written_;
  bool hasWritten_ = false;
};

}  // namespace engine
