// A scripted session recorded with --record and played back with --replay ends in the same
// state: the replay's scene dump is byte for byte the session's last one.
#include <gtest/gtest.h>

#include <fstream>

#include "support/Session.h"

using namespace testsupport;

namespace {

// Each script ends on a scene dump after its last frame.
const char* const kKeysAndSpeed = R"([
  {"load": "MainMenu"},
  {"selectLevel": 0},
  {"frames": 30},
  {"startLevel": true},
  {"choose": "低阶史莱姆"},
  {"choose": "兔兔豌豆射手"},
  {"startBattle": true},
  {"speed": true},
  {"place": {"role": "兔兔豌豆射手", "cell": [1, 2], "frames": 5}},
  {"frames": 200},
  {"place": {"role": "低阶史莱姆", "cell": [3, 3], "cancel": true}},
  {"key": "Z"},
  {"frames": 20},
  {"dump": "scene"}
])";

// The parameter is either the name of a script file or the script's own JSON text.
class ReplayOf : public ::testing::TestWithParam<std::string> {};

TEST_P(ReplayOf, ReachesTheSessionsLastSceneDump) {
  // A script is a JSON array, so a leading '[' marks inline text; anything else is resolved as a
  // file name. front() needs a parameter that is not empty.
  std::string script = GetParam().front() == '[' ? GetParam() : ScriptPath(GetParam());
  std::string replay = TempDir("replay") + "/session.replay";
  // The seed is given only here. The replay run below gets none on its command line, so it has to
  // come from the recorded file.
  auto session = RunSession(script, TempDir("data"), {"--seed", "11", "--record", replay});
  ASSERT_EQ(session.exitCode, 0) << session.err;
  std::string last;
  // Each match overwrites the one before, so a script with several scene dumps is judged by its
  // last. rfind at position 0 tests for a prefix.
  for (auto& line : session.lines)
    if (line.rfind(R"({"dump":"scene")", 0) == 0) last = line;
  // Without this, a script that dumps no scene would only show up as a confusing mismatch below.
  ASSERT_FALSE(last.empty());

  auto played = RunLanehold({"run", "--replay", replay, "--data-dir", TempDir("data")});
  ASSERT_EQ(played.exitCode, 0) << played.err;
  // The replay prints a single line, its final scene, even when the session printed more.
  ASSERT_EQ(played.lines.size(), 1u);
  EXPECT_EQ(played.lines[0], last);
}

// GoogleTest names may hold only letters, digits and underscores and must be unique in the suite,
// so the parameter cannot serve as the name itself.
INSTANTIATE_TEST_SUITE_P(Scripts, ReplayOf, ::testing::Values("cards_place.json", "battle_victory.json", kKeysAndSpeed),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           const std::string& s = info.param;
                           // A second inline script would get this same name and clash, so it
                           // would need a way to be told apart.
                           if (s.front() == '[') return std::string("KeysAndSpeed");
                           std::string name = s.substr(0, s.find('.'));
                           // "cards_place.json" loses its extension, then its underscore, and
                           // becomes "cardsplace".
                           std::erase(name, '_');
                           return name;
                         });

// `text` is the whole replay file and `message` the start of the complaint expected about it,
// beginning with the line number.
struct BadReplay {
  const char* name;
  std::string text;
  const char* message;
};

class BadReplayFile : public ::testing::TestWithParam<BadReplay> {};

TEST_P(BadReplayFile, ExitsTwoNamingTheLine) {
  std::string path = TempDir("replay") + "/bad.replay";
  std::ofstream(path) << GetParam().text;
  auto r = RunLanehold({"run", "--replay", path, "--data-dir", TempDir("data")});
  EXPECT_EQ(r.exitCode, 2);
  // The message must follow the path directly, so a complaint about another line fails even if its
  // reason is the same.
  EXPECT_NE(r.err.find(path + ": " + GetParam().message), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadReplayFile,
    ::testing::Values(
        BadReplay{"Empty", "", "line 1: empty replay"},
        BadReplay{"OtherFormat", "{\"replay\": 2, \"seed\": 1}\n", "line 1: the first line is"},
        BadReplay{"TextTime", "{\"replay\": 1, \"seed\": 1}\n{\"dt\": \"x\"}\n", "line 2: dt must be a number"},
        BadReplay{"HugeTime", "{\"replay\": 1, \"seed\": 1}\n{\"dt\": 1e999}\n", "line 2: "},
        BadReplay{"UnknownEvent", "{\"replay\": 1, \"seed\": 1}\n{\"dt\": 0.02, \"events\": [{\"jump\": 1}]}\n",
                  "line 2: unknown event"},
        BadReplay{"EmptyScreen", "{\"replay\": 1, \"seed\": 1}\n{\"dt\": 0.02, \"events\": [{\"screen\": [0, 5]}]}\n",
                  "line 2: \"screen\" is [width, height]"},
        BadReplay{"UnknownScene",
                  "{\"replay\": 1, \"seed\": 1}\n{\"dt\": 0.02, \"events\": [{\"load\": \"Nowhere\"}]}\n",
                  "line 2: no scene named \"Nowhere\""},
        BadReplay{"NotJson", "{\"replay\": 1, \"seed\": 1}\nnot json\n", "line 2: the frame: not valid JSON"},
        BadReplay{"TooDeep", "{\"replay\": 1, \"seed\": 1}\n" + std::string(300, '[') + std::string(300, ']') + "\n",
                  "line 2: the frame: not valid JSON"}),
    [](const ::testing::TestParamInfo<BadReplay>& info) { return std::string(info.param.name); });

}  // namespace
