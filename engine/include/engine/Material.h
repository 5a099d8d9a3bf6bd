#pragma once
/// A surface material: a shader name with named colours and floats (e.g. "_Color",
/// "_FillColor", "_FillPhase") and an optional texture. Renderers share materials; per-renderer
/// changes go to a renderer's own property set (MaterialPropertyBlock). JSON:
///   {"type": "Material", "shader": "unlit", "texture": "Art/water",
///    "colors": {"_Color": [1,1,1,1]}, "floats": {"_FillPhase": 0}}
/// The backends know two shaders: "unlit" (texture × "_Color") and "fill" (the same, then its
/// colour pulled toward "_FillColor" by "_FillPhase", 0 none .. 1 all; alpha kept).
#include <map>
#include <memory>
#include <string>

#include "engine/Asset.h"
#include "engine/Math.h"

namespace engine {

class Sprite;

class Material : public Asset {
  LH_ASSET(Material)
 public:
  std::string shader = "unlit";
  /// The picture a mesh renderer stretches over its quad; none draws the plain colour.
  std::shared_ptr<Sprite> texture;
  std::map<std::string, Color> colors;
  std::map<std::string, float> floats;
  static void Fields(FieldList<Material>& f);

  Color GetColor(const std::string& name, Color fallback = {}) const;
  float GetFloat(const std::string& name, float fallback = 0) const;
};

}  // namespace engine
