/*
 * Holds the project's settings and its layer, sorting layer and tag names in one process-wide
 * state, and translates between names and numbers. Project::Load fills that state, and a name's
 * position in its list is its number.
 */
#include "engine/Project.h"

namespace engine {

namespace {
struct ProjectState {
  Json settings = Json::object();
  std::vector<std::string> layers{"Default", "TransparentFX", "IgnoreRaycast", "Water", "UI"};
  std::vector<std::string> sortingLayers{"Default"};
  std::vector<std::string> tags{"Untagged", "MainCamera"};
};
ProjectState& S() {
  static ProjectState s;
  return s;
}
void ReadList(const Json& j, const char* key, std::vector<std::string>& out) {
  // A missing or non-array key keeps the defaults, while an empty array leaves an empty list.
  if (!j.contains(key) || !j[key].is_array()) return;
  out.clear();
  for (auto& e : j[key])
    if (e.is_string()) out.push_back(e.get<std::string>());
}
}  // namespace

void Project::Load(const Json& settings) {
  // Starts again from the defaults, so nothing of a project loaded before remains.
  S() = ProjectState{};
  if (!settings.is_object()) return;
  S().settings = settings;
  ReadList(settings, "layers", S().layers);
  ReadList(settings, "sortingLayers", S().sortingLayers);
  ReadList(settings, "tags", S().tags);
  // A layer is one bit of a 32-bit mask, so GetMask could not shift by an index above 31.
  if (S().layers.size() > 32) S().layers.resize(32);
}

const Json& Project::settings() { return S().settings; }
const std::vector<std::string>& Project::layers() { return S().layers; }
const std::vector<std::string>& Project::sortingLayers() { return S().sortingLayers; }
const std::vector<std::string>& Project::tags() { return S().tags; }

int LayerMask::NameToLayer(const std::string& name) {
  auto& l = S().layers;
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i] == name) return int(i);
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  auto& l = S().layers;
  return layer >= 0 && layer < int(l.size()) ? l[layer] : std::string{};
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  int m = 0;
  for (auto& n : names) {
    int l = NameToLayer(n);
    // Unknown names add no bit. With the default layers, "Default" and "UI" give 1 | 16 = 17.
    if (l >= 0) m |= 1 << l;
  }
  return m;
}

int SortingLayer::ValueOf(const std::string& name) {
  auto& l = S().sortingLayers;
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i] == name) return int(i);
  // An unknown name sorts like the first layer, unlike NameToLayer, which answers -1.
  return 0;
}

}  // namespace engine
