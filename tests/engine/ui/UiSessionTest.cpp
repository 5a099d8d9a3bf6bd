// A scripted session on an authored menu: clicks by object path, an authored button call, a
// toggle, a grid layout and the UI dump; the content check of authored calls.
#include <gtest/gtest.h>

#include "support/Session.h"

using namespace testsupport;

namespace {

// Runs the program on authored content and judges it from outside, by exit code, output and dumped
// JSON. The first test plays a scripted session and looks objects up by path in the scene dump,
// then reads the pointer's hits from the UI dump; the second runs the content check on a broken
// folder and on the good one.
TEST(UISession, AuthoredControlsAnswerClicksByPathAndShowInTheDumps) {
  auto r = RunSession(ScriptPath("ui_menu.json"), TempDir("data"),
                      {"--content", std::string(LANEHOLD_TEST_DATA) + "/ui"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scene = r.Dumps("scene").at(0);
  auto panel = FindObject(scene, "Canvas/Panel");
  ASSERT_TRUE(panel.is_object()) << "the button's authored call shows the panel";
  EXPECT_EQ(panel["components"]["CanvasGroup"]["alpha"], 0.5);
  auto music = FindObject(scene, "Canvas/Panel/Music")["components"];
  EXPECT_EQ(music["Toggle"]["isOn"], true);
  EXPECT_EQ(music["Image"]["fillAmount"], 0.25);
  // The values are x, y, width and height; Second starts at 880 + 200 + 10 = 1090, a gap of 10
  // after Music.
  EXPECT_EQ(music["RectTransform"]["screenRect"], nlohmann::json::parse("[880, 820, 200, 200]"));
  EXPECT_EQ(FindObject(scene, "Canvas/Panel/Second")["components"]["RectTransform"]["screenRect"],
            nlohmann::json::parse("[1090, 820, 200, 200]"));
  EXPECT_EQ(FindObject(scene, "Canvas/Open/Label")["components"]["Text"]["text"], "打开");

  auto ui = r.Dumps("ui").at(0);
  EXPECT_EQ(ui["over"], "Canvas/Panel/Second");
  EXPECT_EQ(ui["hits"], nlohmann::json::parse(R"(["Canvas/Panel/Second", "Canvas/Panel"])"));
}

TEST(UISession, CheckNamesAnAuthoredCallToAnUndeclaredMethod) {
  auto bad = RunLanehold({"check", "--content", std::string(LANEHOLD_TEST_DATA) + "/ui_broken"});
  EXPECT_EQ(bad.exitCode, 1);
  std::string all;
  // Output lines and the error stream are searched together, so the message may arrive on either.
  for (auto& l : bad.lines) all += l + "\n";
  EXPECT_NE((all + bad.err).find("Scenes/Bad.json: Canvas/Open: Button.onClick.calls[1].method: no component of "
                                 "\"Canvas/Panel\" declares \"Opne\""),
            std::string::npos)
      << all << bad.err;
  EXPECT_EQ((all + bad.err).find("calls[0]"), std::string::npos) << "SetActive needs no component";
  // The same check passes on the first test's content, so the exit code of 1 comes from the broken
  // folder.
  EXPECT_EQ(RunLanehold({"check", "--content", std::string(LANEHOLD_TEST_DATA) + "/ui"}).exitCode, 0);
}

}  // namespace
