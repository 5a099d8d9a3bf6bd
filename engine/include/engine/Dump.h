#pragma once
/// State dumps: every active object with its components' declared fields.
#include "engine/Json.h"

namespace engine {

class World;
class GameObject;
class Component;

/// {"path", "name", "tag", "layer", "pos", "components": {"Type": {fields}}} for one object.
OJson DumpObject(const GameObject& g);
OJson DumpComponent(const Component& c);
/// Every active object, depth-first in scene order.
OJson DumpObjects(const World& w);

}  // namespace engine
