#pragma once
/// State dumps: every active object with its components' declared fields.
#include <string>
#include <vector>

#include "engine/Json.h"

namespace engine {

class World;
class GameObject;
class Component;

/// {"path", "name", "tag", "layer", "active", "pos", "rot", "scale", "world", "components":
/// {"Type": {fields}}} for one object: "pos", "rot" and "scale" are local as in content, "world" is
/// the world position.
OJson DumpObject(const GameObject& g);
OJson DumpComponent(const Component& c);
/// Every active object, depth-first in scene order; with `under` given, only the objects whose path
/// is one of those paths or lies below one (a test that reads the units skips the scenery).
OJson DumpObjects(const World& w, const std::vector<std::string>& under = {});

}  // namespace engine
