#pragma once
/// The shared description of a skeleton: its slots in draw order (back first), each with a setup
/// colour, a place and a default picture, and its named skins, each naming the picture shown in
/// some of the slots. JSON:
///   {"type": "SkeletonData", "defaultSkin": "s1",
///    "slots": [{"name": "body", "color": [1,1,1,1], "offset": [0, 0.5], "attachment": "Art/slime"}],
///    "skins": [{"name": "s1", "attachments": {"body": "Art/slime_s1"}}]}
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine {

struct SkeletonSlotData {
  LH_RECORD(SkeletonSlotData)
  std::string name;
  Color color;                        ///< setup colour
  Vec2 offset;                        ///< local position of the slot's picture
  std::shared_ptr<Sprite> attachment; ///< shown when the current skin has none for this slot
  static void Fields(FieldList<SkeletonSlotData>& f);
};

struct SkeletonSkin {
  LH_RECORD(SkeletonSkin)
  std::string name;
  std::map<std::string, std::shared_ptr<Sprite>> attachments;  ///< slot name → picture
  static void Fields(FieldList<SkeletonSkin>& f);
};

class SkeletonData : public Asset {
  LH_ASSET(SkeletonData)
 public:
  std::vector<SkeletonSlotData> slots;
  std::vector<SkeletonSkin> skins;
  /// The skin of a skeleton whose initial skin is empty or unknown.
  std::string defaultSkin;
  static void Fields(FieldList<SkeletonData>& f);

  const SkeletonSkin* FindSkin(const std::string& name) const;
  const SkeletonSlotData* FindSlot(const std::string& name) const;
};

}  // namespace engine
