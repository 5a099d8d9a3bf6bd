// `lanehold run`: JSON lines out, byte-identical on a second run, exit 2 naming a bad step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/Session.h"

using namespace testsupport;

namespace {

// Runs the command line program on step scripts and checks the exit code, the error text and the
// JSON lines it prints. RunSession takes a script as a path or as JSON text, a data folder and
// further arguments, and its result gives the dumps by kind. Tests that read dumps first assert
// exit code 0, so a failed run shows its error text instead of a puzzling dump. The content folder
// named here is shared by the session runs.
const std::string kCoreContent = std::string(LANEHOLD_TEST_DATA) + "/core";

TEST(Session, DumpsTheSceneAsJsonLinesReproducibly) {
  auto a = RunSession(ScriptPath("core_small.json"), TempDir("data"), {"--content", kCoreContent, "--seed", "7"});
  ASSERT_EQ(a.exitCode, 0) << a.err;
  auto scenes = a.Dumps("scene");
  ASSERT_EQ(scenes.size(), 2u);
  // Refers into scenes, which has to stay alive as long as first is used.
  auto& first = scenes[0];
  EXPECT_EQ(first["scene"], "Small");
  auto lid = FindObject(first, "Crate/Lid");
  ASSERT_TRUE(lid.is_object());
  // Position, rotation and scale are local as in content; "world" is where the object stands.
  EXPECT_EQ(lid["pos"], nlohmann::json::parse("[0, 0.5, 0]"));
  // Crate stands at [3, 1, 0]; adding the lid's local [0, 0.5, 0] gives this position.
  EXPECT_EQ(lid["world"], nlohmann::json::parse("[3, 1.5, 0]"));
  EXPECT_EQ(lid["rot"], nlohmann::json::parse("[0, 0, 0]"));
  EXPECT_EQ(lid["scale"], nlohmann::json::parse("[1, 1, 1]"));
  EXPECT_EQ(lid["active"], true);
  EXPECT_EQ(FindObject(first, "Floor")["layer"], "Ground");
  EXPECT_TRUE(FindObject(first, "Hidden").is_null()) << "inactive objects are not dumped";
  // Only the distance between the two dumps is checked, more than 6 frames, and not the frame
  // numbers themselves.
  EXPECT_GT(scenes[1]["frame"].get<int>(), first["frame"].get<int>() + 6);
  ASSERT_EQ(a.Dumps("log").size(), 1u);

  // Repeats the arguments of the first run, seed included, so the lines have no reason to differ.
  auto b = RunSession(ScriptPath("core_small.json"), TempDir("data"), {"--content", kCoreContent, "--seed", "7"});
  EXPECT_EQ(a.lines, b.lines);
}

TEST(Session, ASceneDumpUnderPathsKeepsOnlyThoseSubtrees) {
  // under takes one path or a list of them. Cra is only the beginning of Crate: it must match
  // nothing, and the run must still succeed.
  auto r = RunSession(R"([{"load": "Small"}, {"dump": "scene", "under": "Crate"}, {"dump": "scene", "under": ["Cra", "Floor"]}])",
                      TempDir("data"), {"--content", kCoreContent});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 2u);
  std::vector<std::string> crate, floor;
  for (auto& o : scenes[0]["objects"]) crate.push_back(o["path"]);
  for (auto& o : scenes[1]["objects"]) floor.push_back(o["path"]);
  // The object named by the path belongs to its own subtree, so Crate is listed with its child.
  EXPECT_EQ(crate, (std::vector<std::string>{"Crate", "Crate/Lid"}));
  EXPECT_EQ(floor, (std::vector<std::string>{"Floor"})) << "a path is matched whole, not by its first letters";
}

TEST(Session, BadScriptsExitTwoNamingTheStep) {
  struct Case { std::string script; std::string message; };
  // Steps count from 0, so a fault in the second one is reported as step 1. 10000000000 does not
  // fit 32 bits, and 18446744073709551615 is the largest unsigned 64-bit value, which would turn
  // into -1 as a signed one; both must be judged before any narrowing. 1e999 is too large for a
  // double and already fails in parsing.
  for (auto& c : std::vector<Case>{
           {R"([{"frames": 1}, {"jump": true}])", "step 1: unknown step \"jump\""},
           {R"([{"click": "No/Such/Object"}])", "step 0: no active object at \"No/Such/Object\""},
           {R"([{"load": "Small"}, {"frames": -1}])", "step 1: frames takes a whole number from 0 to 1000000"},
           // Arguments of the wrong kind or past the documented limits stop the run before it acts.
           {R"([{"frames": 1e999}])", "script: not valid JSON"},
           {R"([{"frames": 10000000000}])", "step 0: frames takes a whole number from 0 to 1000000"},
           {R"([{"frames": 18446744073709551615}])", "step 0: frames takes a whole number from 0 to 1000000"},
           {R"([{"frames": 2.5}])", "step 0: frames takes a whole number from 0 to 1000000"},
           {R"([{"wait": 1e10}])", "step 0: wait takes seconds from 0 to 3600"},
           {R"([{"wait": "1"}])", "step 0: wait takes seconds from 0 to 3600"},
           {R"([{"drag": {"from": [0, 0], "to": [1, 1], "frames": 1e30}}])",
            "step 0: frames takes a whole number from 1 to 1000000"},
           {R"([{"move": {"to": [0, 0], "frames": "8"}}])", "step 0: frames takes a whole number from 1 to 1000000"},
           {R"([{"click": [1e300, 0]}])", "step 0: x must lie between -1000000 and 1000000"},
           {R"([{"place": {"role": "兔", "cell": "0,0"}}])", "step 0: a cell is [column, row]"},
           {R"([{"place": {"role": "兔", "cell": [0, 0], "cancel": "yes"}}])", "step 0: cancel takes true or false"},
           {R"([{"place": {"role": "兔", "cell": [0, 0], "frames": 1e30}}])",
            "step 0: frames takes a whole number from 1 to 1000000"},
           {R"([{"place": {"role": 7, "cell": [0, 0]}}])", "step 0: place takes a character name"},
           {R"([{"selectLevel": 99999999999}])", "step 0: selectLevel takes a levelId"},
           {R"([{"frames": 1, "wait": 2}])", "step 0: a step is an object with one key"},
           {R"([{"dump": "log", "under": "Crate"}])", "step 0: only a scene dump takes \"under\""},
           {R"([{"dump": "scene", "under": []}])", "step 0: under takes an object path or a list of them"},
           {R"([{"frames": 1, "under": "Crate"}])", "step 0: only dump takes \"under\""},
           {R"({"frames": 1})", "script: expected a JSON array of steps"},
       }) {
    // The content folder is passed even to scripts that load nothing, so its absence cannot be
    // what ends the run.
    auto r = RunSession(c.script, TempDir("data"), {"--content", kCoreContent});
    EXPECT_EQ(r.exitCode, 2) << c.script;
    // The message has to occur somewhere in the error output; the text around it is free.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << "\n" << r.err;
  }
  // A script file that cannot be opened gives the same exit code as a bad step.
  auto r = RunLanehold({"run", "/no/such/script.json"});
  EXPECT_EQ(r.exitCode, 2);
  // A frame time so short that a wait of an hour would never end is refused.
  EXPECT_NE(RunLanehold({"run", ScriptPath("core_small.json"), "--dt", "1e-9"}).exitCode, 0);
}

TEST(Session, HelpListsTheSubcommands) {
  auto r = RunLanehold({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  std::string all;
  // Joined into one text, so a subcommand may be named on any line of the help.
  for (auto& l : r.lines) all += l + "\n";
  for (const char* sub : {"run", "check", "play"}) EXPECT_NE(all.find(sub), std::string::npos) << sub;
}

}  // namespace

namespace {
TEST(Session, SaveAndPrefsDumpsShowTheDataFolder) {
  // Kept in a variable because the files written below must lie in the very folder that the run is
  // given.
  std::string data = TempDir("data");
  // Opening an output file does not create its folder, so Game has to exist first.
  std::filesystem::create_directories(data + "/Game");
  // The stream is a temporary: it is flushed and closed at the end of the statement, before the
  // program reads the file.
  std::ofstream(data + "/Game/slot.qsv") << R"({"player": {"coin": 5}})";
  std::ofstream(data + "/prefs.json") << R"({"BGMEnabled": 0})";
  auto r = RunSession(ScriptPath("core_storage.json"), data, {"--content", kCoreContent});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto save = r.Dumps("save");
  ASSERT_EQ(save.size(), 1u);
  // A save is listed under its path relative to the data folder, with its content as JSON and not
  // as text.
  EXPECT_EQ(save[0]["files"]["Game/slot.qsv"]["player"]["coin"], 5);
  ASSERT_EQ(r.Dumps("prefs").size(), 1u);
  EXPECT_EQ(r.Dumps("prefs")[0]["values"]["BGMEnabled"], 0);
}
}  // namespace
