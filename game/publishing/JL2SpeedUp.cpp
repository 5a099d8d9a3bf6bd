/*
 * Wires the click on this object's button to a rewarded-video request. The reward callback stored
 * in ADSS, not the click itself, hides the target.
 */
#include "game/publishing/JL2SpeedUp.h"

#include "engine/Button.h"
#include "game/publishing/ADSS.h"

void JL2SpeedUp::Start() {
  auto* button = gameObject().GetComponent<engine::Button>();
  if (!button) return;
  engine::Ref<JL2SpeedUp> self = this;
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
}

void JL2SpeedUp::OnClick() {
  ADSS* ads = ADSS::Ins();
  engine::Ref<engine::GameObject> target = obj;
  // Set before the request, replacing any earlier callback; the captured reference is tested
  // because the object may be gone by then.
  ads->rewardCallback = [target] {
    if (target) target->SetActive(false);
  };
  ads->ShowRewardVideoAd();
}

void JL2SpeedUp::Fields(engine::FieldList<JL2SpeedUp>& f) { f("obj", &JL2SpeedUp::obj).Optional(); }

void JL2SpeedUp::Methods(engine::MethodList<JL2SpeedUp>&) {}

LH_REGISTER_COMPONENT(JL2SpeedUp);
