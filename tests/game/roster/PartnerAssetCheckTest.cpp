// A character whose class needs a partner object it does not have is a content error that
// `lanehold check` names by file and field: the clown girl's explosion effect, left out or named
// by a path where nothing is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/Session.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kClownTemplate = "Role/FightRole/Prefab/CherryClown/template.json";

// The shipped content with the clown girl's class component authored as `own`.
std::string ClownWith(const std::string& name, const nlohmann::json& own) {
  std::string dir = testsupport::ShippedContentCopy(name);
  std::string file = dir + "/" + kClownTemplate;
  auto t = nlohmann::json::parse(std::ifstream(file));
  t["root"]["components"]["樱桃小丑女"] = own;
  std::ofstream(file) << t.dump();
  return dir;
}

}  // namespace

TEST(PartnerAssetCheck, TheClownGirlsExplosionEffectMustBeThere) {
  struct Case {
    nlohmann::json own;
    std::string message;
  };
  const Case cases[] = {
      {nlohmann::json::object(), "樱桃小丑女: 樱桃小丑女.爆炸特效: missing"},
      {{{"爆炸特效", "boum"}}, "樱桃小丑女: 樱桃小丑女.爆炸特效: no object at path \"boum\""},
  };
  int n = 0;
  for (const auto& c : cases) {
    auto r = testsupport::RunLanehold({"check", "--content", ClownWith("partner" + std::to_string(n++), c.own)});
    EXPECT_EQ(r.exitCode, 1);
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines.front(), std::string(kClownTemplate) + ": " + c.message);
  }
}
