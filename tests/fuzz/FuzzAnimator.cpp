// An animator controller: loaded and checked, then played by an animator for a few frames with
// every parameter set and every state entered, as a fight drives it.
#include "FuzzSupport.h"
#include "engine/Animator.h"
#include "engine/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  auto c = std::dynamic_pointer_cast<engine::AnimatorController>(
      fuzz::LoadAsType(fuzz::Text(data, size), "AnimatorController"));
  if (!c) return 0;
  engine::World world;
  auto* a = world.CreateObject("Animated")->AddComponent<engine::Animator>();
  a->runtimeAnimatorController = c;
  a->Update(0);
  for (int i = 0; i < 4; ++i) a->Update(0.25f);
  for (auto& p : c->parameters()) {
    a->SetTrigger(p.name);
    a->Update(0.1f);
  }
  for (auto& s : c->states()) {
    a->Play(s.name, 0.5f);
    a->Update(0.5f);
  }
  a->GetCurrentAnimatorStateInfo();
  return 0;
}
