#pragma once
/// The small stat overlay over a unit: damage, hit points and armour.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ResetOnCopy.h"

namespace engine {
class Text;
}

class RoleCo;

class RoleUICo : public engine::Component {
  LH_COMPONENT(RoleUICo)
 public:
  engine::Ref<RoleCo> roleCo;
  engine::Ref<engine::GameObject> RoleUI;  ///< the overlay panel
  bool showUI = false;                     ///< authored; the overlay shows only when true
  engine::Ref<engine::GameObject> DamageGo;
  engine::Ref<engine::GameObject> HpGo;
  engine::Ref<engine::GameObject> ArmorGo;

  static void Fields(engine::FieldList<RoleUICo>& f);
  void Update() override;

 private:
  /// One label's text component and the figure last written, so that an unchanged figure is not
  /// formatted again every frame, nor its text compared while nobody changed it.
  struct Label {
    engine::GameObject* from = nullptr;
    engine::Ref<engine::Text> text;
    bool written = false;
    float value = 0;
    std::string shown;
    /// The text was set to `shown`; it had counted `changes` then.
    bool synced = false;
    std::uint64_t changes = 0;
  };
  /// Shows `v` in the first Text of `go` (inline, in Update: the same figure in the same text, as
  /// a rule, for every unit every frame); WriteLabel finds the text and writes it.
  void SetLabel(Label& label, engine::GameObject* go, float v);
  void WriteLabel(Label& label, engine::GameObject* go, float v);
  engine::ResetOnCopy<Label> damageLabel_, hpLabel_, armorLabel_;
};
