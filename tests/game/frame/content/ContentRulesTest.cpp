// The game's content rules name the file, object and field of each problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/AssetStore.h"
#include "engine/ContentCheck.h"
#include "support/ContentBreaker.h"
#include "support/Session.h"

namespace {

namespace fs = std::filesystem;

// A copy of the frame test content with some files replaced.
std::string BrokenCopy(const std::map<std::string, std::string>& files) {
  std::string dir = testsupport::TempDir("content");
  // The whole folder is copied first and single files are then overwritten, so every problem found
  // stems from the replacements and the original test data stays untouched.
  fs::copy(std::string(LANEHOLD_TEST_DATA) + "/frame", dir, fs::copy_options::recursive);
  for (auto& [rel, text] : files) {
    // A file stream does not create folders, so a replacement at a new path would otherwise
    // silently not be written.
    fs::create_directories(fs::path(dir + "/" + rel).parent_path());
    std::ofstream(dir + "/" + rel) << text;
  }
  return dir;
}

// Looks for a part of a problem line, so a case may give only the stretch that matters. It does
// not notice further problems, so tests of clean content check for an empty list instead.
bool Has(const std::vector<std::string>& problems, const std::string& text) {
  for (auto& p : problems)
    if (p.find(text) != std::string::npos) return true;
  return false;
}

TEST(ContentRules, FrameTestContentPasses) {
  engine::AssetStore store;
  ASSERT_TRUE(store.Open(std::string(LANEHOLD_TEST_DATA) + "/frame"));
  auto problems = engine::ContentChecks::Run(store);
  // The message is built only when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// One copy carries all the faults at once, which also shows that the check goes on after the first
// problem and reports across files.
TEST(ContentRules, NameFileObjectAndField) {
  const std::string wave = R"({"waveTime": %T, "waveRoleList": [{"roleAb": "Role/zombie", "roleNum": 1}], "waveId": %I})";
  // Builds one wave by filling in the two marks. The id comes first in the arguments although the
  // time comes first in the text.
  auto w = [&](int id, int t) {
    std::string s = wave;
    s.replace(s.find("%T"), 2, std::to_string(t));
    s.replace(s.find("%I"), 2, std::to_string(id));
    return s;
  };
  // The waves w(0, 10) and w(2, 5) give two problems for the second entry: it stands at position 1
  // but has id 2, and it starts at 5, before the 10 of its predecessor. Where a name or id is used
  // twice, the problem is reported on the later file and points to the earlier one, as with
  // level1b and level1.
  std::string dir = BrokenCopy({
      {"Role/zombie2.json", R"({"type": "RoleAbConf", "roleName": "僵尸", "roleImg": null, "roleType": "",
        "roleWeight": 0, "roleAbilityInit": {"hpMax": 1, "damage": 0, "knockBack": 0, "armor": 0, "speed": 0,
        "roleSpecialTypeList": []}, "placeGrid": true, "gridTypeList": [], "cardCD": 0, "resCostList": [],
        "skillList": [], "roleIntro": ""})"},
      {"Level/Conf/level1.json", R"({"type": "LevelConf", "levelId": 1, "levelName": "x", "gameMode": "Vorn普通",
        "startSimRes": [], "waveList": [)" + w(0, 10) + "," + w(2, 5) + "]}"},
      {"Level/Conf/level1b.json", R"({"type": "LevelConf", "levelId": 1, "levelName": "y", "gameMode": "Vorn普通",
        "startSimRes": [], "waveList": []})"},
      {"Build/Conf/tree.json", R"({"type": "SimBuildConf", "simBuild": {"buildName": "小树木", "buildType": "树木",
        "buildHp": 10, "isAsset": true, "simBuildReturnResList": []}, "buildNeighbor": [], "buildImg": null,
        "cardCD": 2, "resCostList": [], "buildIntro": "", "buildCost": 3})"},
      {"roleprefabs.an", R"({"type": "AssetBundle", "assets": {"兔兔": {"type": "Template", "root": {"name": "别的"}}}})"},
  });
  engine::AssetStore store;
  ASSERT_TRUE(store.Open(dir));
  auto problems = engine::ContentChecks::Run(store);
  // Joined only for the failure message, so that a missing problem can be compared with what was
  // reported.
  std::string all;
  for (auto& p : problems) all += p + "\n";
  struct Case { const char* text; } cases[] = {
      {"Role/zombie2.json: zombie2: roleName: \"僵尸\" is already used by Role/zombie.json"},
      {"Level/Conf/level1.json: level1: waveList[1].waveId: is 2, must equal its position 1"},
      {"Level/Conf/level1.json: level1: waveList[1].waveTime: is 5, earlier than the wave before it (10)"},
      {"Level/Conf/level1b.json: level1b: levelId: \"1\" is already used by Level/Conf/level1.json"},
      {"Build/Conf/tree.json: tree: buildCost: unknown field"},
      {"Build/Conf/tree.json: tree: simBuild.buildGo: no template"},
      {"roleprefabs.an: 兔兔: root.name: is \"别的\", must equal the entry name"},
  };
  for (auto& c : cases) EXPECT_TRUE(Has(problems, c.text)) << c.text << "\nin:\n" << all;
}

using testsupport::ShippedContentWith;

// The shapes the game's code relies on, each broken once in the shipped content.
TEST(ContentRules, ShippedContentBrokenOnceFailsWithFileObjectAndField) {
  const std::string zombie = "Role/FightRole/Prefab/Zombie/template.json";
  // The anchor for adding keys to the zombie's template: a case replaces it with itself plus a
  // "remove" or "children" entry and leaves the rest alone. Removing roleRole and adding it again
  // satisfies the check for its presence but not the one for its position, since the part is then
  // no longer the first child.
  const std::string head = R"("name": "僵尸",)";
  // Each case swaps one piece of text in one file and names the problem that must follow. The
  // problem may belong to another file than the changed one: emptying level 3's unlock list is
  // reported on level 4, which no chain from level 0 reaches any more, and renaming a character is
  // reported on the one that calls it. A wave number must name an existing wave, so with waves 0
  // to 2 a 3 is refused, while a hint may also use -1 for the start.
  struct Case {
    std::string file, from, to, problem;
  } cases[] = {
      {"Scenes/FightScene1.json", R"("roleCard": "UI/Prefab/RoleCard", )", "",
       "Scenes/FightScene1.json: UIMgr: UIMgr.roleCard: missing"},
      {zombie, R"("僵尸": {},)", "", zombie + ": 僵尸: components: needs a RoleCo"},
      {zombie, head, head + R"( "remove": ["bottom"],)", zombie + ": 僵尸: bottom: missing"},
      {zombie, head, head + R"( "remove": ["UI"], "children": [{"name": "UI"}],)",
       zombie + ": 僵尸/UI: components: needs a RoleUICo"},
      {zombie, head, head + R"( "remove": ["roleRole"],)", zombie + ": 僵尸: roleRole/rolePlayer: missing"},
      {zombie, head,
       head + R"( "remove": ["roleRole"], "children": [{"name": "roleRole", "children": [{"name": "rolePlayer"}]}],)",
       zombie + ": 僵尸: roleRole: must be the first child of its parent (the code finds it by position)"},
      {zombie, R"("roleRole/rolePlayer": {)", R"("roleRole/rolePlyer": {)",
       zombie + R"(: 僵尸: override: no object at path "roleRole/rolePlyer")"},
      {"Role/FightRole/Unit.json", R"("roleMainBodyPart": "roleRole/rolePlayer",)", "",
       "Role/FightRole/Unit.json: Unit: RoleSkillCo.roleBody.roleMainBodyPart: missing"},
      {"UI/Prefab/RoleCard.json", R"("CanvasGroup": {}, )", "",
       "UI/Prefab/RoleCard.json: RoleCard: components: needs a CanvasGroup"},
      {"UI/Prefab/RoleCard.json", R"("CDMask": "CDMask", )", "",
       "UI/Prefab/RoleCard.json: RoleCard: RoleCardCo.CDMask: missing"},
      {"UI/Prefab/ResNum.json", "花费数值", "花费", "UI/Prefab/ResNum.json: ResNum: 花费数值: missing"},
      {"Level/Conf/level11.json", R"("unlockLevelIdList": [])", R"("unlockLevelIdList": [77])",
       "Level/Conf/level11.json: level11: unlockLevelIdList[0]: no level has levelId 77"},
      {"Level/Conf/level3.json", R"("unlockLevelIdList": [4])", R"("unlockLevelIdList": [])",
       R"(Level/Conf/level4.json: level4: levelId: "夜空" (level 4) can never be unlocked: no chain of unlockLevelIdList leads to it from level 0)"},
      {"Level/Conf/level7.json", R"({"waveId": 2, "roleAbConf")", R"({"waveId": 3, "roleAbConf")",
       "Level/Conf/level7.json: level7: dropCardList[3].waveId: is 3, the level has waves 0 to 2"},
      {"Level/Conf/level0.json", R"({"waveId": -1, "text")", R"({"waveId": 3, "text")",
       "Level/Conf/level0.json: level0: hintList[0].waveId: is 3, must be -1 (the start) or a wave, 0 to 2"},
      {"Level/Conf/level0.json", R"("levelRewardRole": ["Role/FightRole/Prefab/Sunflower/conf"])",
       R"("levelRewardRole": [null])", "Level/Conf/level0.json: level0: levelRewardRole[0]: no character"},
      {"Bullet/Prefab/Blast.json", R"("BulletCo": {"hitVFX": "boom"})", R"("BulletCo": {})",
       R"(Bullet/Prefab/Blast.json: 爆裂种子: BulletCo.hitVFX: missing: a projectile needs a "hit" state on its body's animator or a hit effect)"},
      {"Bullet/Prefab/Pea.json", R"("runtimeAnimatorController": "Bullet/Anim/shot")",
       R"("runtimeAnimatorController": "Role/Anim/fighter")",
       R"(Bullet/Prefab/Pea.json: 豌豆子弹/body: Animator.runtimeAnimatorController: "Role/Anim/fighter" has no state "fly" (played at launch))"},
      {"Bullet/Prefab/Lob.json", R"("isTrigger": true, )", "",
       "Bullet/Prefab/Lob.json: 抛物种荚: components: needs a Collider2D with isTrigger"},
      {"Role/FightRole/Prefab/NutCorporal/template.json", R"("name": "坚果下士")", R"("name": "坚果兵")",
       R"(Role/FightRole/Prefab/NutGeneral/template.json: 坚果上将: components.坚果上将: calls "坚果下士", which has no template in Role/FightRole/Prefab/)"},
      {"Role/FightRole/Prefab/NutCorporal/conf.json", R"("roleName": "坚果下士")", R"("roleName": "坚果兵")",
       R"(Role/FightRole/Prefab/NutGeneral/template.json: 坚果上将: components.坚果上将: calls "坚果下士", which has no configuration (RoleAbConf.roleName))"},
      {"Role/FightRole/Prefab/RiceKid/template.json", R"("name": "粽小子")", R"("name": "粽大子")",
       R"(Role/FightRole/Prefab/RiceLeaf/template.json: 粽小叶: components.粽小叶: calls "粽小子", which has no template in Role/FightRole/Prefab/)"},
      {"Role/FightRole/Prefab/NutGeneral/template.json", R"("vfx": "SpecialVFX/Heal/heal")", "",
       "Role/FightRole/Prefab/NutGeneral/template.json: 坚果上将: 坚果上将.vfx: missing"},
  };
  testsupport::ContentBreaker content("brokenonce");
  for (auto& c : cases) {
    // Stops the test when the text to replace is not there. The shipped content may be edited, and
    // a case that changed nothing would then fail below with a misleading message, so both strings
    // have to follow such edits.
    ASSERT_TRUE(content.Break(c.file, c.from, c.to)) << c.file << " no longer holds " << c.from;
    // A new store for each case, so that nothing loaded for the previous one is checked again.
    engine::AssetStore store;
    ASSERT_TRUE(store.Open(content.dir()));
    auto problems = engine::ContentChecks::Run(store);
    std::string all;
    for (auto& p : problems) all += p + "\n";
    EXPECT_TRUE(Has(problems, c.problem)) << c.problem << "\nin:\n" << all;
  }
}

// A wave's character must have a template the catalogue can find.
TEST(ContentRules, LevelCharactersNeedATemplate) {
  // Only the template is renamed; the configuration keeps its name, so the wave still refers to a
  // character that exists but can no longer be spawned.
  std::string dir = ShippedContentWith("Role/FightRole/Prefab/Zombie/template.json", R"("name": "僵尸",)", R"("name": "僵尸王",)");
  engine::AssetStore store;
  ASSERT_TRUE(store.Open(dir));
  auto problems = engine::ContentChecks::Run(store);
  // One cause gives two problems on the same level, the first for the wave entry and the second
  // for the level as a whole.
  EXPECT_TRUE(Has(problems, "Level/Conf/level0.json: level0: waveList[0].waveRoleList[0].roleAb: \"僵尸\" has no template in "
                            "Role/FightRole/Prefab/"));
  // Level 0 fields nothing but zombies: with none of them spawning it has no foe at all.
  EXPECT_TRUE(Has(problems, "Level/Conf/level0.json: level0: waveList: no wave spawns an enemy with a template: the level "
                            "could never be won"));
}

// The issue's own case, through the command an author runs.
TEST(ContentRules, CheckCommandFailsOnAMissingRequiredField) {
  // The same missing field as in the first case of the table above, here taken through the
  // command's exit code and printed lines.
  std::string dir = ShippedContentWith("Scenes/FightScene1.json", R"("roleCard": "UI/Prefab/RoleCard", )", "");
  auto r = testsupport::RunLanehold({"check", "--content", dir});
  EXPECT_EQ(r.exitCode, 1);
  // Must stop the test when nothing was printed, because front() on an empty list is undefined.
  ASSERT_FALSE(r.lines.empty());
  EXPECT_EQ(r.lines.front(), "Scenes/FightScene1.json: UIMgr: UIMgr.roleCard: missing");
}

TEST(ContentRules, GameContentNeedsTheLocalData) {
  // With no replacements this is a plain copy, which passes as it is; removing the one file below
  // is the only fault.
  std::string dir = BrokenCopy({});
  fs::remove(dir + "/Main/LocalData.json");
  engine::AssetStore store;
  ASSERT_TRUE(store.Open(dir));
  // The two dashes stand where the object and field would be, since a file that is absent has
  // neither to name.
  EXPECT_TRUE(Has(engine::ContentChecks::Run(store), "Main/LocalData: -: -: the local-data asset"));
}

}  // namespace
