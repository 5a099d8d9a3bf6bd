#pragma once
/// Layout groups place the active children of their object (those with a RectTransform, in
/// sibling order) inside its rectangle less the padding: in a row, in a column or in a grid.
/// The group sets each child's anchors to its parent's upper-left corner, its size and its
/// anchored position; a child's own placement is overridden while it is in a group. Layout is
/// applied on every layout pass (before the pointer's ray casts and before drawing), so adding,
/// removing, activating or reordering children takes effect at once and the result only depends on
/// the children's order and sizes.

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Types.h"

namespace engine {

/// Distances from the edges of a rectangle, canvas units.
struct RectOffset {
  LH_RECORD(RectOffset)
  float left = 0, right = 0, top = 0, bottom = 0;
  static void Fields(FieldList<RectOffset>& f);
};

class LayoutGroup : public Component {
  LH_COMPONENT(LayoutGroup)
 public:
  /// Walks for this class skip subtrees without it.
  static const detail::SubtreeKinds kSubtreeKind;

  // Written through setters, so that the layout pass knows what changed.
  RectOffset padding() const { return padding_; }
  void SetPadding(RectOffset p) { Write(padding_, p); }
  /// Where the block of children sits when it does not fill the padded rectangle.
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a) { Write(childAlignment_, a); }

  static void Fields(FieldList<LayoutGroup>& f);

  /// Places the children now.
  void Apply();

 protected:
  /// A child the group places, and the size of its rectangle before the group places it.
  struct Kid {
    RectTransform* rt = nullptr;
    Vec2 size;
  };
  /// The padded rectangle of `own` (the object's rectangle, in its local space).
  Rect Inner(const Rect& own) const;
  /// Places `child` with its upper-left corner at `topLeft` (local space) and the given size.
  static void Place(RectTransform& child, Vec2 topLeft, Vec2 size, const Rect& parentRect);
  /// Places the children (in order) inside `own`.
  virtual void Arrange(const std::vector<Kid>& children, const Rect& own) { (void)children; (void)own; }
  /// Sets `field` to `v`; a change of its bits is laid out at the next pass.
  template <class T>
  void Write(T& field, const T& v) {
    if (SameBits(field, v)) return;
    field = v;
    gameObject().ForgetLayout();
  }

 private:
  friend class Canvas;
  /// Apply, with what the layout pass already knows: the object's rect transform `rt`, its
  /// rectangle `own`, and whether an enabled canvas is on the object or above it (`covered`).
  void ApplyIn(RectTransform& rt, const Rect& own, bool covered);

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

/// A row (horizontal) or a column (vertical) of children, `spacing` apart.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  LH_COMPONENT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { Write(spacing_, s); }
  /// The group sets the children's widths: in a row, equal shares of the padded width (less the
  /// spacing); in a column, the padded width. Otherwise each child keeps its own width.
  bool childForceExpandWidth() const { return childForceExpandWidth_; }
  void SetChildForceExpandWidth(bool b) { Write(childForceExpandWidth_, b); }
  /// The same for the heights (a column shares the padded height, a row fills it).
  bool childForceExpandHeight() const { return childForceExpandHeight_; }
  void SetChildForceExpandHeight(bool b) { Write(childForceExpandHeight_, b); }

  static void Fields(FieldList<HorizontalOrVerticalLayoutGroup>& f);

 protected:
  void ArrangeLine(const std::vector<Kid>& children, const Rect& own, bool horizontal);

 private:
  float spacing_ = 0;
  bool childForceExpandWidth_ = false;
  bool childForceExpandHeight_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  LH_COMPONENT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
 protected:
  void Arrange(const std::vector<Kid>& children, const Rect& own) override { ArrangeLine(children, own, true); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  LH_COMPONENT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
 protected:
  void Arrange(const std::vector<Kid>& children, const Rect& own) override { ArrangeLine(children, own, false); }
};

LH_ENUM(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)
LH_ENUM(GridAxis, Horizontal, Vertical)
LH_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

/// Cells of `cellSize`, `spacing` apart, filled from `startCorner` along `startAxis`. Flexible:
/// as many columns (horizontal start axis) or rows (vertical) as fit, at least one.
class GridLayoutGroup : public LayoutGroup {
  LH_COMPONENT(GridLayoutGroup, LayoutGroup)
 public:
  Vec2 cellSize() const { return cellSize_; }
  void SetCellSize(Vec2 v) { Write(cellSize_, v); }
  Vec2 spacing() const { return spacing_; }
  void SetSpacing(Vec2 v) { Write(spacing_, v); }
  GridCorner startCorner() const { return startCorner_; }
  void SetStartCorner(GridCorner c) { Write(startCorner_, c); }
  GridAxis startAxis() const { return startAxis_; }
  void SetStartAxis(GridAxis a) { Write(startAxis_, a); }
  GridConstraint constraint() const { return constraint_; }
  void SetConstraint(GridConstraint c) { Write(constraint_, c); }
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int n) { Write(constraintCount_, n); }

  static void Fields(FieldList<GridLayoutGroup>& f);

 protected:
  void Arrange(const std::vector<Kid>& children, const Rect& own) override;

 private:
  Vec2 cellSize_{100, 100};
  Vec2 spacing_;
  GridCorner startCorner_ = GridCorner::UpperLeft;
  GridAxis startAxis_ = GridAxis::Horizontal;
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
