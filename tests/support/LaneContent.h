#pragma once
// A copy of the shipped content whose level 0 is a small stage for one behaviour: its starting
// characters and first wave are given, and the later waves wait ten minutes.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace testsupport {

/// Level 0 starts with `roles` (conf path → list of cells, on the player's side); its first wave
/// is `wave` (conf path → count) at once (none: the first wave waits too). Returns the folder.
std::string LaneContent(const std::string& name, const nlohmann::json& roles, const nlohmann::json& wave);
/// Changes one JSON file of a content copy in place (`file` relative to the copy, with ".json").
void EditContent(const std::string& dir, const std::string& file, const std::function<void(nlohmann::json&)>& edit);

}  // namespace testsupport
