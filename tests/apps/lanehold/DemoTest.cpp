// The headless demo that ./scripts/play shows without a display: it plays through on the current
// content and its battle picture has both sides on the grid.
#ifdef LANEHOLD_HAVE_DESKTOP
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/Session.h"

namespace {

namespace fs = std::filesystem;

// The demo writes its pictures under build/demo of the folder it runs in.
class InFolder {
 public:
  explicit InFolder(const fs::path& p) : old_(fs::current_path()) { fs::current_path(p); }
  ~InFolder() { fs::current_path(old_); }

 private:
  fs::path old_;
};

int LivingUnits(const nlohmann::json& scene, const std::string& name) {
  int n = 0;
  for (auto& o : scene["objects"])
    if (o["name"] == name && o["components"].contains("RoleAbCo") && !o["components"]["RoleAbCo"]["isDead"].get<bool>())
      ++n;
  return n;
}

TEST(Demo, PlaysLevelZeroAndWritesItsPictures) {
  std::string dir = testsupport::TempDir("demo");
  fs::create_directories(dir + "/build/demo");
  std::string script = (fs::path(LANEHOLD_SOURCE_CONTENT).parent_path() / "scripts/demo.json").string();
  testsupport::SessionResult r;
  {
    InFolder in(dir);
    r = testsupport::RunSession(script, testsupport::TempDir("demodata"));
  }
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const char* name : {"menu.png", "hand.png", "battle.png"}) {
    SDL_Surface* s = IMG_Load((dir + "/build/demo/" + name).c_str());
    EXPECT_NE(s, nullptr) << name;
    if (s) SDL_FreeSurface(s);
  }
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 1u);
  EXPECT_GE(LivingUnits(scenes[0], "低阶史莱姆"), 2);
  EXPECT_GE(LivingUnits(scenes[0], "僵尸"), 1);
}

}  // namespace
#endif
