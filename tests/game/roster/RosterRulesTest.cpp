// `lanehold check` on the characters: each rule broken once in the shipped content names the
// file, the object and the field.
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

// Runs the content checks in-process on an opened AssetStore and compares the problem lines they
// return. The shipped content must give an empty list; a working copy, broken by one text
// replacement per case, must give the exact line that case expects.
TEST(RosterRules, ShippedCharactersPass) {
  engine::AssetStore store;
  ASSERT_TRUE(store.Open(LANEHOLD_SOURCE_CONTENT));
  auto problems = engine::ContentChecks::Run(store);
  // front() on an empty vector would be undefined, but gtest evaluates the streamed message only
  // when the expectation fails, and then there is at least one problem.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(RosterRules, ACharacterBrokenOnceIsNamedByFileObjectAndField) {
  const std::string prefab = "Role/FightRole/Prefab/";
  // `file` is where the edit is made, while `problem` is the whole expected line and may blame
  // another file: renaming "fight2" in IceFairy/anim.json is reported against IceFairy/conf.json,
  // whose skillList[1] needs that state.
  struct Case {
    std::string file, from, to, problem;
  } cases[] = {
      {prefab + "PeaBunny/anim.json", R"("int": 1)", R"("int": 2)",
       prefab + R"(PeaBunny/conf.json: 兔兔豌豆射手: skillList[1]: the state "fight2" of ")" + prefab +
           R"(PeaBunny/anim" has no AnimReleaseSkill event with int 1: the skill never fires)"},
      {prefab + "IceFairy/anim.json", R"("name": "fight2")", R"("name": "fight9")",
       prefab + R"(IceFairy/conf.json: 冰仙子: skillList[1]: the animation ")" + prefab +
           R"(IceFairy/anim" has no state "fight2" to fire it)"},
      {prefab + "RindPitcher/skeleton.json", R"("name": "blue")", R"("name": "bleu")",
       prefab + R"(RindPitcher/template.json: 西瓜皮投手/roleRole/rolePlayer: Skeleton.skeletonData: ")" + prefab +
           R"(RindPitcher/skeleton" has no skin "blue" (the 西瓜皮投手 class shows it))"},
      {prefab + "GatlingBunny/template.json", R"("initialSkinName": "s2")", R"("initialSkinName": "s9")",
       prefab + R"(GatlingBunny/template.json: 兔兔机枪射手/roleRole/rolePlayer: Skeleton.initialSkinName: ")" + prefab +
           R"(PeaBunny/skeleton" has no skin "s9")"},
      {prefab + "IceFairy/Art/card.json", R"("skin": "s1")", R"("skin": "winter")",
       prefab + R"(IceFairy/Art/card.json: card: skin: ")" + prefab + R"(IceFairy/skeleton" has no skin "winter")"},
      {"SpecialVFX/黄油特效/黄油特效.json", "", "",
       prefab + R"(ButterCorn/template.json: 黄油小玉: 黄油小玉: needs "SpecialVFX/黄油特效/黄油特效" (the butter )"
                R"(effect its butter shots leave on a foe): missing)"},
      // A class that is not built.
      {prefab + "ReverseBunny/template.json", R"("兔兔豌豆射手": {)", R"("兔兔狙击射手": {)",
       prefab + "ReverseBunny/template.json: 兔兔反向射手: 兔兔狙击射手: unknown component type"},
  };
  testsupport::ContentBreaker content("rosterbroken");
  for (auto& c : cases) {
    // Stops the test when the text to replace is gone from the content, since the case would
    // otherwise check files it never broke.
    ASSERT_TRUE(content.Break(c.file, c.from, c.to)) << c.file << " no longer holds " << c.from;
    // Opened after the break, with a new store per case, so the checks read the edited files.
    engine::AssetStore store;
    ASSERT_TRUE(store.Open(content.dir()));
    auto problems = engine::ContentChecks::Run(store);
    std::string all;
    bool found = false;
    // One break may raise several problems, so the expected line only has to be among them,
    // matched whole; the rest are gathered to explain a failure.
    for (auto& p : problems) {
      all += p + "\n";
      found |= p == c.problem;
    }
    EXPECT_TRUE(found) << c.problem << "\nin:\n" << all;
  }
}

}  // namespace
