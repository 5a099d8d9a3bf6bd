/*
 * Positions the active children of a UI element in a row, a column or a grid by rewriting their
 * anchors, size and anchored position. Apply finds the group's rectangle and hands it to ApplyIn,
 * which gathers the children, measures them and calls Arrange. Arrange computes top-left corners
 * and passes each to Place, which changes only the layout fields. The transforms are written last,
 * from those fields, so measuring must come before Arrange and writing after it.
 */
#include "engine/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"

namespace engine {

void RectOffset::Fields(FieldList<RectOffset>& f) {
  f("left", &RectOffset::left).Optional();
  f("right", &RectOffset::right).Optional();
  f("top", &RectOffset::top).Optional();
  f("bottom", &RectOffset::bottom).Optional();
}

void LayoutGroup::Fields(FieldList<LayoutGroup>& f) {
  // Loaded and cloned into new components only, which the layout pass has not marked.
  f("padding", &LayoutGroup::padding_).Optional();
  f("childAlignment", &LayoutGroup::childAlignment_).Optional();
}

// The y axis points up and a rectangle starts at its bottom edge, so bottom padding moves the
// origin while top padding only reduces the height.
Rect LayoutGroup::Inner(const Rect& own) const {
  return {own.x + padding_.left, own.y + padding_.bottom, own.width - padding_.left - padding_.right,
          own.height - padding_.top - padding_.bottom};
}

// Both anchors go to the parent's top-left corner. They then span no area, so the size delta is
// the child's whole size.
void LayoutGroup::Place(RectTransform& child, Vec2 topLeft, Vec2 size, const Rect& parentRect) {
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  child.SetSizeDelta(size);
  // From the top-left corner to the pivot. In a 100 by 100 parent starting at (-50, -50), a 40 by
  // 20 child with a centred pivot and its corner at (-50, 50) has its pivot at (-30, 40), which is
  // (20, -10) from the anchor.
  Vec2 pivotAt{topLeft.x + child.pivot().x * size.x, topLeft.y - (1 - child.pivot().y) * size.y};
  child.SetAnchoredPosition(pivotAt - Vec2{parentRect.x, parentRect.y + parentRect.height});
}

void LayoutGroup::Apply() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  bool covered = false;
  // The walk starts at the group's own object, and disabled canvases do not count.
  for (const GameObject* g = &gameObject(); g && !covered; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) covered = true;
  ApplyIn(*rt, rt->rect(), covered);
}

void LayoutGroup::ApplyIn(RectTransform& rt, const Rect& own, bool covered) {
  // Each child's place, as RectTransform::PlaceNow would find it: the group's rectangle does not
  // change while the group moves its children.
  std::vector<Kid> kids;
  std::vector<RectTransform::Place> places;
  for (auto& ch : gameObject().children()) {
    // A destroyed child still exists until the end of the frame but no longer takes a place.
    if (!ch->activeSelf() || ch->destroyPending()) continue;
    auto* k = ch->GetComponent<RectTransform>();
    if (!k) continue;
    kids.push_back({k, {}});
    // Under a covering canvas a child's own canvas cannot be a root, so its look-up is skipped.
    places.push_back(RectTransform::PlaceUnder(&rt, own, covered ? nullptr : ch->GetComponent<Canvas>(), covered));
  }
  // Moves made to the children directly are overridden by the layout, not added to it later.
  for (size_t i = 0; i < kids.size(); ++i) {
    kids[i].rt->TakeOverMove(places[i]);
    // Measured before Place collapses the anchors: a stretched child's current size would
    // otherwise be lost.
    kids[i].size = kids[i].rt->RectIn(places[i]).size();
  }
  Arrange(kids, own);
  // A place holds the parent's rectangle but not the child's anchors, so the one made before
  // Arrange still serves for the new position.
  for (size_t i = 0; i < kids.size(); ++i) kids[i].rt->WriteTransform(places[i]);
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldList<HorizontalOrVerticalLayoutGroup>& f) {
  f("spacing", &HorizontalOrVerticalLayoutGroup::spacing_).Optional();
  f("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth_).Optional();
  f("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight_).Optional();
}

// The first pass settles the sizes and their total, which alignment needs before the second pass
// can place the first child.
void HorizontalOrVerticalLayoutGroup::ArrangeLine(const std::vector<Kid>& children, const Rect& own, bool horizontal) {
  if (children.empty()) return;
  Rect inner = Inner(own);
  float n = float(children.size());
  // Three children in a width of 320 with spacing 10 get (320 - 20) / 3 = 100 each.
  float share = ((horizontal ? inner.width : inner.height) - spacing_ * (n - 1)) / n;
  std::vector<Vec2> sizes;
  float total = spacing_ * (n - 1);
  for (const Kid& c : children) {
    Vec2 s = c.size;
    // Expansion along the line gives the equal share, across it the full inner extent; without it
    // the child keeps its measured size.
    if (childForceExpandWidth_) s.x = horizontal ? share : inner.width;
    if (childForceExpandHeight_) s.y = horizontal ? inner.height : share;
    total += horizontal ? s.x : s.y;
    sizes.push_back(s);
  }
  Vec2 align = AnchorFraction(childAlignment());
  float top = inner.y + inner.height;
  if (horizontal) {
    float x = inner.x + (inner.width - total) * align.x;
    for (size_t i = 0; i < children.size(); ++i) {
      Vec2 s = sizes[i];
      Place(*children[i].rt, {x, top - (inner.height - s.y) * (1 - align.y)}, s, own);
      x += s.x + spacing_;
    }
  } else {
    // The alignment fraction is 1 at the top, so 1 - align.y is the part of the leftover room
    // above the line.
    float y = top - (inner.height - total) * (1 - align.y);
    for (size_t i = 0; i < children.size(); ++i) {
      Vec2 s = sizes[i];
      Place(*children[i].rt, {inner.x + (inner.width - s.x) * align.x, y}, s, own);
      y -= s.y + spacing_;
    }
  }
}

void GridLayoutGroup::Fields(FieldList<GridLayoutGroup>& f) {
  f("cellSize", &GridLayoutGroup::cellSize_).Optional();
  f("spacing", &GridLayoutGroup::spacing_).Optional();
  f("startCorner", &GridLayoutGroup::startCorner_).Optional();
  f("startAxis", &GridLayoutGroup::startAxis_).Optional();
  f("constraint", &GridLayoutGroup::constraint_).Optional();
  f("constraintCount", &GridLayoutGroup::constraintCount_).Optional();
}

// Every child gets cellSize_, whatever it measured; the constraint decides only how many cells
// make a line.
void GridLayoutGroup::Arrange(const std::vector<Kid>& children, const Rect& own) {
  int n = int(children.size());
  if (n == 0) return;
  Rect inner = Inner(own);
  bool rowsFirst = startAxis_ == GridAxis::Horizontal;
  // Cells along the start axis before the next line begins.
  int perLine = 1;
  if (constraint_ == GridConstraint::FixedColumnCount) {
    int cols = std::max(1, constraintCount_);
    // Filling columns first, the column count fixes the number of lines, so the cells per line are
    // rounded up: 7 children in 3 columns make 3 per column.
    perLine = rowsFirst ? cols : (n + cols - 1) / cols;
  } else if (constraint_ == GridConstraint::FixedRowCount) {
    int rows = std::max(1, constraintCount_);
    perLine = rowsFirst ? (n + rows - 1) / rows : rows;
  } else {
    // A line of k cells has k - 1 gaps; adding one spacing to the room lets a plain division count
    // them. Room 320, cell 100 and spacing 10 give 330 / 110 = 3.
    float room = rowsFirst ? inner.width + spacing_.x : inner.height + spacing_.y;
    float step = rowsFirst ? cellSize_.x + spacing_.x : cellSize_.y + spacing_.y;
    // The small addition keeps an exact fit from rounding down to one cell fewer. A step of zero
    // or less cannot be divided by and gives one cell per line.
    perLine = step > 0 ? std::max(1, int(std::floor((room + 0.001f) / step))) : 1;
  }
  // Keeps the block to the cells in use, so two children in a line with room for five are aligned
  // as two.
  perLine = std::min(perLine, n);
  int lines = (n + perLine - 1) / perLine;
  int cols = rowsFirst ? perLine : lines;
  int rows = rowsFirst ? lines : perLine;

  Vec2 block{cols * cellSize_.x + (cols - 1) * spacing_.x, rows * cellSize_.y + (rows - 1) * spacing_.y};
  Vec2 align = AnchorFraction(childAlignment());
  Vec2 start{inner.x + (inner.width - block.x) * align.x,
             inner.y + inner.height - (inner.height - block.y) * (1 - align.y)};
  bool fromRight = startCorner_ == GridCorner::UpperRight || startCorner_ == GridCorner::LowerRight;
  bool fromBottom = startCorner_ == GridCorner::LowerLeft || startCorner_ == GridCorner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int col = rowsFirst ? i % perLine : i / perLine;
    int row = rowsFirst ? i / perLine : i % perLine;
    // Mirroring the index keeps the fill order but starts at the other side: with 3 columns,
    // column 0 becomes 2.
    if (fromRight) col = cols - 1 - col;
    if (fromBottom) row = rows - 1 - row;
    Vec2 topLeft{start.x + col * (cellSize_.x + spacing_.x), start.y - row * (cellSize_.y + spacing_.y)};
    Place(*children[i].rt, topLeft, cellSize_, own);
  }
}

LH_REGISTER_COMPONENT(HorizontalLayoutGroup);
LH_REGISTER_COMPONENT(VerticalLayoutGroup);
LH_REGISTER_COMPONENT(GridLayoutGroup);
const detail::SubtreeKinds LayoutGroup::kSubtreeKind =
    detail::RegisterSubtreeKind([](const Component& c) { return dynamic_cast<const LayoutGroup*>(&c) != nullptr; });

}  // namespace engine
