#pragma once
/// Managers are components of which one lives at a time. Each registers itself on creation with
/// RegisterInstance into its kind's static slot (`Instance`, or `instance` for GameMgr, GridMgr and
/// CameraMgr) and is reached only through it. The slot is a Ref, so it reads as null once the
/// manager is destroyed (with its scene) and needs no clearing.
#include <string>

#include "engine/Check.h"
#include "engine/Component.h"
#include "engine/Object.h"

/// Makes `self` the registered instance. Two live managers of one kind are a content fault
/// (a scene holds a second copy); the newer one takes over.
template <class T, class Self>
void RegisterInstance(engine::Ref<T>& slot, Self* self) {
  LH_CHECK_OBJ(&self->gameObject(), !slot || slot.get() == self,
               std::string("a second ") + Self::kTypeName + " while one is alive");
  slot = self;
}
