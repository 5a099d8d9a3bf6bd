#pragma once
// Sessions of the roster's characters: the shipped content with a fixture level as the level a
// fresh start plays, and a compact view of the characters in a scene dump.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

/// A copy of the shipped content under the build's temporary area whose level 0 is
/// tests/data/<fixture>; returns the content folder.
std::string ContentWithLevel0(const std::string& name, const std::string& fixture);
/// A stand-in level 0 still unlocks what the shipped one does, so the rest of the campaign stays
/// reachable and the content passes its checks.
void KeepCampaignChain(const std::string& content);

/// A script that starts the first level, waits `after` seconds and then dumps the scene `count`
/// times, every `step` seconds, of what lies under GameMgr (the units, their shots and effects).
std::string DumpEvery(float after, float step, int count);

struct RoleView {
  std::string path, tag, grid, state, skin;  ///< skin: RoleSkillCo.curSkin
  float x = 0, y = 0, hp = 0, hpMax = 0;
  bool dead = false, forceMoving = false;
  std::vector<float> skillCd;  ///< skillCDCur of each working slot
  nlohmann::json own;  ///< the fields of the character's class component
  nlohmann::json anim;  ///< the body's Animator fields
};

/// Every unit named `roleName` in the dump whose class component is `roleName`, in scene order.
std::vector<RoleView> Roles(const nlohmann::json& scene, const std::string& roleName);

}  // namespace testsupport
