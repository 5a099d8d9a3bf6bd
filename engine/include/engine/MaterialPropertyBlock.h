#pragma once
/// Named colours and floats that one renderer lays over its shared material ("_FillColor",
/// "_FillPhase", ...). Reading a renderer's block, changing it and setting it back changes that
/// renderer alone.
#include <map>
#include <string>

#include "engine/Math.h"
#include "engine/Types.h"

namespace engine {

struct MaterialPropertyBlock {
  LH_RECORD(MaterialPropertyBlock)
  std::map<std::string, Color> colors;
  std::map<std::string, float> floats;

  static void Fields(FieldList<MaterialPropertyBlock>& f);

  void SetColor(const std::string& name, Color c) { colors[name] = c; }
  void SetFloat(const std::string& name, float v) { floats[name] = v; }
  bool HasColor(const std::string& name) const { return colors.count(name) != 0; }
  bool HasFloat(const std::string& name) const { return floats.count(name) != 0; }
  /// The named value, or `fallback` when the block does not set it.
  Color GetColor(const std::string& name, Color fallback = {}) const;
  float GetFloat(const std::string& name, float fallback = 0) const;
  void Clear() { colors.clear(); floats.clear(); }
  bool isEmpty() const { return colors.empty() && floats.empty(); }
};

}  // namespace engine
