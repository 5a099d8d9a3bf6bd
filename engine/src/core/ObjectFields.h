#pragma once
// The properties of a GameObject and its transform, declared once: the template loader reads
// them, CloneHierarchy copies them and the state dump writes them, all from this table.
#include <vector>

#include "engine/Types.h"

namespace engine {

/// Entries act on a GameObject (the `void*` of FieldInfo) under their content keys "name",
/// "tag", "layer", "active", "pos", "rot" and "scale" (local values), then "world", the world
/// position, shown in dumps only.
const std::vector<FieldInfo>& ObjectFields();

}  // namespace engine
