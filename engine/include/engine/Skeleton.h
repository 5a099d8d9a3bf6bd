#pragma once
/// Stands in for a skeletal animation runtime: a skeleton built from shared SkeletonData with a
/// current skin, slots with their own colours, and a skeleton colour (its alpha fades the whole
/// body). It is drawn through the MeshRenderer on the same object (sorting, mask interaction,
/// material properties), slot by slot in the data's order, each slot's picture tinted by
/// slot colour × skeleton colour × renderer colour. The Animator drives its states.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/SkeletonData.h"

namespace engine {

class MeshRenderer;

/// A slot of a live skeleton.
struct SkeletonSlot {
  LH_RECORD(SkeletonSlot)
  std::string name;
  Color color;
  static void Fields(FieldList<SkeletonSlot>& f);
};

class Skeleton : public Component {
  LH_COMPONENT(Skeleton)
 public:
  std::shared_ptr<SkeletonData> skeletonData;
  /// The skin a (re-)initialised skeleton starts in; empty: the data's default skin.
  std::string initialSkinName;
  /// The skin shown now.
  std::string skin;
  Color color;
  std::vector<SkeletonSlot> slots;

  static void Fields(FieldList<Skeleton>& f);
  static void Methods(MethodList<Skeleton>& m);

  /// Builds the skeleton afresh from its data, replacing the current one: skin = the initial
  /// skin (the default skin when that is empty or unknown), slots at their setup colours,
  /// skeleton colour white. Runs on Awake, so a clone starts fresh.
  void Initialize();
  /// Shows the named skin; false (and no change) when the data has no such skin.
  bool SetSkin(const std::string& name);
  /// Puts every slot back to its setup colour.
  void SetSlotsToSetupPose();
  bool HasSkin(const std::string& name) const;
  /// The live slot of that name, or null.
  SkeletonSlot* FindSlot(const std::string& name);
  /// The picture a slot shows in the current skin (the skin's, else the slot's default), or null.
  std::shared_ptr<Sprite> AttachmentOf(const std::string& slotName) const;
  /// The renderer the skeleton draws through, or null.
  MeshRenderer* meshRenderer() const;
  /// Whether an enabled SkeletonPartsRenderer on an active object below this one draws the slot
  /// instead of the body.
  bool SlotDrawnByParts(const std::string& slotName) const;

  void Awake() override { Initialize(); }
};

}  // namespace engine
