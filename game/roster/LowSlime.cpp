/*
 * Tints the skeleton slot "body" once, after the base start has run, and does nothing when the
 * body, its skeleton or that slot is missing.
 */
#include "game/roster/LowSlime.h"

#include "engine/Random.h"
#include "engine/Skeleton.h"

void 低阶史莱姆::Start() {
  PlainFighter::Start();
  auto* skeleton = rolePlayer ? rolePlayer->GetComponent<engine::Skeleton>() : nullptr;
  auto* slot = skeleton ? skeleton->FindSlot("body") : nullptr;
  if (!slot) return;
  float r = engine::Random::Range(0.f, 1.f);
  float g = engine::Random::Range(0.f, 1.f);
  float b = engine::Random::Range(0.f, 1.f);
  slot->color = {r, g, b, 1};
}

LH_REGISTER_COMPONENT(低阶史莱姆);
