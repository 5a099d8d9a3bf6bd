// The level-selection screen's help and settings panels, worked through their own controls: the
// pictures and boards drawn around them must leave every control reachable.
#include <gtest/gtest.h>

#include <string>

#include "support/Session.h"

using namespace testsupport;

TEST(MenuPanelsSession, HelpPagesTurnStopAtTheEndsAndCloseAndTheMusicSwitchFlips) {
  auto r = RunSession(ScriptPath("frame_menu_panels.json"), TempDir("data"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 6u);
  // The page shown after: opening, next, next twice more (the last page stays), previous.
  const int page[] = {1, 2, 3, 2};
  for (int i = 0; i < 4; ++i)
    for (int p = 1; p <= 3; ++p)
      EXPECT_EQ(Shown(scenes[i], "Canvas/HelpPanel/Page" + std::to_string(p)), p == page[i]) << "dump " << i << " page " << p;
  EXPECT_FALSE(Shown(scenes[4], "Canvas/HelpPanel"));

  auto prefs = r.Dumps("prefs");
  ASSERT_EQ(prefs.size(), 2u);
  EXPECT_EQ(prefs[0]["values"]["BGMEnabled"], 0);
  EXPECT_EQ(prefs[1]["values"]["BGMEnabled"], 1);
  EXPECT_FALSE(Shown(scenes[5], "Canvas/SettingPanel"));
}
