/*
 * Swaps the skeleton's skin to match the animator's state, after the frame's updates have run. The
 * replaced skin is kept in base_ and put back once no listed state is current.
 */
#include "game/roster/StateLook.h"

#include "engine/Animator.h"
#include "engine/Skeleton.h"

void StateSkin::Fields(engine::FieldList<StateSkin>& f) {
  f("state", &StateSkin::state);
  f("skin", &StateSkin::skin);
}

void StateLook::Fields(engine::FieldList<StateLook>& f) { f("stateSkins", &StateLook::stateSkins); }

void StateLook::LateUpdate() {
  auto* anim = gameObject().GetComponent<engine::Animator>();
  auto* skeleton = gameObject().GetComponent<engine::Skeleton>();
  if (!anim || !skeleton) return;
  std::string state = anim->GetCurrentAnimatorStateInfo(0).name;
  const std::string* want = nullptr;
  // There is no early exit, so the last entry wins when a state is listed twice.
  for (auto& s : stateSkins)
    if (s.state == state) want = &s.skin;
  if (want) {
    // A skin the character set meanwhile becomes the one to go back to.
    std::string before = skeleton->skin;
    if (before != *want && skeleton->SetSkin(*want)) {
      base_ = before;
      applied_ = *want;
    }
    return;
  }
  if (base_.empty()) return;
  // Undoes only its own look: a skin set by other code in the meantime stays.
  if (skeleton->skin == applied_) skeleton->SetSkin(base_);
  base_.clear();
  applied_.clear();
}

LH_REGISTER_COMPONENT(StateLook);
