#pragma once
/// A surface material: a shader name with named colours and floats (e.g. "_Color",
/// "_FillColor", "_FillPhase"). Renderers share materials; per-renderer changes go to a
/// renderer's own property set. JSON: {"type": "Material", "shader": "unlit",
/// "colors": {"_Color": [1,1,1,1]}, "floats": {"_FillPhase": 0}}.
#include <map>
#include <string>

#include "engine/Asset.h"
#include "engine/Math.h"

namespace engine {

class Material : public Asset {
  LH_ASSET(Material)
 public:
  std::string shader = "unlit";
  std::map<std::string, Color> colors;
  std::map<std::string, float> floats;
  static void Fields(FieldList<Material>& f);
};

}  // namespace engine
