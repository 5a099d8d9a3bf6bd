#pragma once
/// Project settings declared by the content in "project.json":
///   {"layers": ["Default", "UI", "Ground", "Role", "SimBuild"],
///    "sortingLayers": ["Default", "Ground", "Role", "Temp", "UI"],
///    "tags": ["Untagged", "MainCamera", "team1", "team2"]}
/// Layers are numbered by position (at most 32); the sorting layers draw in list order.
#include <string>
#include <vector>

#include "engine/Json.h"

namespace engine {

struct Project {
  /// Loads the settings of the open content (called when the asset store opens).
  static void Load(const Json& settings);
  static const Json& settings();
  static const std::vector<std::string>& layers();
  static const std::vector<std::string>& sortingLayers();
  static const std::vector<std::string>& tags();
};

struct LayerMask {
  /// The layer's number, or -1 when the content declares no such layer.
  static int NameToLayer(const std::string& name);
  static std::string LayerToName(int layer);
  /// A mask of the named layers (unknown names are skipped).
  static int GetMask(std::initializer_list<std::string> names);
};

struct SortingLayer {
  /// Position of the sorting layer in draw order, or 0 (Default) when unknown.
  static int ValueOf(const std::string& name);
};

}  // namespace engine
