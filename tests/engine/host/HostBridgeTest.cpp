/*
 * Checks messages between the game and its host in both directions. A delivered one names an
 * object, a method and a text, and waits until the world's next step, where the listener notes
 * what came. Calls going out are kept by a recording bridge until a script's dump step writes
 * them. The bridge is reached through static functions rather than through a world, so the
 * recording one has to be set before the first call.
 */
#include "engine/Host.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/Component.h"
#include "engine/Script.h"
#include "engine/World.h"

namespace {

// Receives host callbacks the way the game's labels and ad bridge do.
class HostListener : public engine::Component {
  LH_COMPONENT(HostListener)

 public:
  static void Fields(engine::FieldList<HostListener>&) {}
  static void Methods(engine::MethodList<HostListener>& m) {
    m("setEmail", &HostListener::setEmail);
    m("RVCallBack", &HostListener::RVCallBack);
  }
  void setEmail(std::string v) {
    values.push_back(v);
    frames.push_back(engine::World::Current().frameCount());
  }
  void RVCallBack() { ++rewards; }

  std::vector<std::string> values;
  std::vector<std::uint64_t> frames;
  int rewards = 0;
};
LH_REGISTER_COMPONENT(HostListener);

constexpr float kDt = 1.0f / 60;

TEST(HostBridge, DeliversToFirstActiveNamedObjectInNextFrame) {
  engine::World world;
  auto* hidden = world.CreateObject("Label")->AddComponent<HostListener>();
  // Made first under the same name, so a lookup by name alone would stop here; being inactive, it
  // has to be passed over.
  hidden->gameObject().SetActive(false);
  auto* label = world.CreateObject("Label")->AddComponent<HostListener>();
  world.Step(kDt);

  engine::HostBridge::Deliver("Label", "setEmail", "-1");
  engine::HostBridge::Deliver("Nobody", "setEmail", "lost");
  EXPECT_TRUE(label->values.empty()) << "not before the next frame";
  // Read before the step: the count has already gone up by one when the message is delivered.
  const auto next = world.frameCount() + 1;
  world.Step(kDt);
  EXPECT_EQ(label->values, std::vector<std::string>{"-1"});
  EXPECT_EQ(label->frames, std::vector<std::uint64_t>{next});
  EXPECT_TRUE(hidden->values.empty());

  engine::HostBridge::Deliver("Label", "RVCallBack", "");
  world.Step(kDt);
  EXPECT_EQ(label->rewards, 1);
}

TEST(HostBridge, ScriptStepDeliversAndDumpListsCallsOnce) {
  engine::HostBridge::Set(std::make_unique<engine::RecordingHostBridge>());
  engine::World world;
  auto* label = world.CreateObject("ADSS")->AddComponent<HostListener>();
  std::ostringstream out;
  engine::ScriptSession session(world, kDt, out);
  engine::HostBridge::Call("ShowAD_YS");
  engine::HostBridge::Get().Call("SetGameName", {"ADSS", "setEmail", "-1"});

  const auto script = engine::Json::parse(R"([
    {"dump": "host"},
    {"host": {"object": "ADSS", "message": "setEmail", "value": "客服"}},
    {"dump": "host"}
  ])");
  EXPECT_EQ(session.Run(script), 0);
  EXPECT_EQ(label->values, std::vector<std::string>{"客服"});
  // The first dump empties the record, so the second, after the message in between, lists no
  // calls.
  EXPECT_EQ(out.str(),
            R"({"dump":"host","calls":[{"method":"ShowAD_YS","args":[]},)"
            R"({"method":"SetGameName","args":["ADSS","setEmail","-1"]}]})"
            "\n"
            R"({"dump":"host","calls":[]})"
            "\n");

  EXPECT_EQ(session.Run(engine::Json::parse(R"([{"host": {"object": "ADSS"}}])")), 2) << "message is required";
  engine::HostBridge::Set(nullptr);
}

}  // namespace
