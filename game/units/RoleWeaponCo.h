#pragma once
/// A unit's equipment: its slots, attaching a piece to a slot, a weapon in the first hand taking
/// over a skill slot and striking for the unit, and the drawing order of the body parts and the
/// pieces as the unit moves across the lanes.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ResetOnCopy.h"
#include "engine/Routine.h"
#include "game/frame/records/Enums.h"
#include "game/frame/records/LevelConf.h"
#include "game/units/KeptComponent.h"
#include "game/units/RoleWeaponBody.h"

namespace engine {
class MeshRenderer;
class SkeletonPartsRenderer;
class SpriteRenderer;
}  // namespace engine
class RoleCo;
class WeaponCo;
class WeaponConf;

class RoleWeaponCo : public engine::Component {
  LH_COMPONENT(RoleWeaponCo)
 public:
  engine::Ref<RoleCo> roleCo;
  /// Authored: the unit's slots. A unit without a slot of some name cannot wear pieces for it.
  std::vector<std::shared_ptr<RoleWeaponBody>> roleWeaponBodyList;
  /// Authored: the body parts and attachment points in drawing order, back to front.
  std::vector<engine::Ref<engine::GameObject>> roleBodySortList;
  /// The attached pieces, in order of attachment; a new empty list on the unit's first frame.
  std::vector<engine::Ref<engine::GameObject>> roleWeaponList;
  /// Authored: pieces the character always wears (their chance is not consulted).
  std::vector<LevelRoleWeapon> initWeaponList;

  static void Fields(engine::FieldList<RoleWeaponCo>& f);

  /// Equips every entry of initWeaponList, in order.
  void InitEquipWeapon();
  /// Starts the attachment routine: one frame later the piece's template, found by its name, is
  /// cloned onto the first slot named `bodySlotName`; nothing when there is no such slot or it
  /// already holds a piece.
  void EquipWeapon(const std::shared_ptr<WeaponConf>& weaponConf, RoleWeaponBodyEnum bodySlotName);
  /// Lets the piece in a `hand1` slot take over a working skill slot: a copy of its skill goes to
  /// `index1` for a melee piece, to `index2` for a ranged one; armour and other slots change
  /// nothing.
  void EquipWeaponChangeSkill(RoleWeaponBody* slot, int index1, int index2);
  /// The attack of the piece in the first `hand1` slot; nothing when that hand is empty.
  void WeaponAttack();
  /// The first `hand1` slot exists and holds a piece of this type.
  bool JudgeSpecialAimWeapon(WeaponType weaponType) const;

  /// Draws the body in lane order (a platform behind its rider) and the entries of
  /// roleBodySortList in list order above it; nothing once the body has been thrown apart.
  void SetBodySort();
  /// The base drawing order of a unit at (x, y): -trunc(500 y) - trunc(50 x).
  static int ChangeSort(float x, float y);
  /// The row-only form: -trunc(500 y).
  static int ChangeSortOnlyY(float x, float y);

  /// The first slot of that name, or null.
  RoleWeaponBody* FindSlot(RoleWeaponBodyEnum bodyName) const;
  /// The piece component of the slot's piece, or null.
  static WeaponCo* PieceOf(const RoleWeaponBody* slot);

  /// The unit's first frame: a fresh piece list, the starting equipment, the drawing order.
  void Start() override;
  /// After the unit moved this frame; also while the game is paused.
  void LateUpdate() override { SetBodySort(); }

 private:
  engine::Routine AttachRoutine(std::shared_ptr<WeaponConf> weaponConf, RoleWeaponBodyEnum bodySlotName);

  /// The renderers SetBodySort looks up every frame, kept per entry of roleBodySortList.
  struct SortedParts {
    KeptComponent<engine::SkeletonPartsRenderer> part;
    KeptComponent<engine::MeshRenderer> partMesh;
    KeptComponent<WeaponCo> piece;
    KeptComponent<engine::MeshRenderer> pieceMesh;
    KeptComponent<engine::SpriteRenderer> pieceSprite;
  };
  engine::ResetOnCopy<KeptComponent<engine::MeshRenderer>> bodyMesh_;
  engine::ResetOnCopy<std::vector<SortedParts>> sortedParts_;
};
