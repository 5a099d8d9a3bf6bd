#pragma once
/// Fades and locks a whole UI subtree: the alpha multiplies into every graphic below, and a group
/// that is not interactable or does not block ray casts turns that off for everything below.
/// Nested groups multiply their alphas and AND their flags, up to a group that ignores its parents.
/// A group at alpha 0 still receives the pointer (switch `blocksRaycasts` off for that).
#include "engine/Component.h"
#include "engine/Types.h"

namespace engine {

class CanvasGroup : public Component {
  LH_COMPONENT(CanvasGroup)
 public:
  /// Walks for this class skip subtrees without it.
  static const detail::SubtreeKinds kSubtreeKind;

  float alpha = 1;  ///< 0..1
  bool interactable = true;
  /// What the hit test's layout pass reads is written through setters, so that it knows what
  /// changed.
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool b);
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool b);

  static void Fields(FieldList<CanvasGroup>& f);

  /// The product of the alphas of the enabled groups on `g` and above it.
  static float AlphaOf(const GameObject& g);
  /// Whether every enabled group on `g` and above it is interactable.
  static bool AllowsInteraction(const GameObject& g);
  /// Whether every enabled group on `g` and above it blocks ray casts (lets `g` be hit).
  static bool AllowsRaycasts(const GameObject& g);

 private:
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
