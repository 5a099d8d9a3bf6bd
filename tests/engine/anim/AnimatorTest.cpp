// Animator: events at their times under different speeds, exit-time and any-state transitions.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/World.h"

using namespace engine;

namespace {

class EventLog : public Component {
  LH_COMPONENT(EventLog)
 public:
  std::vector<std::string> log;
  static void Methods(MethodList<EventLog>& m) { m("Hit", &EventLog::Hit); }
  void Hit(int i) { log.push_back("hit" + std::to_string(i) + "@" + std::to_string(World::Current().frameCount())); }
};
LH_REGISTER_COMPONENT(EventLog);

std::shared_ptr<AnimatorController> Controller() {
  auto c = std::make_shared<AnimatorController>();
  c->defaultState = "idle";
  c->parameters = {{"die", false, false}};
  AnimatorState idle{"idle", 1, true, {}};
  AnimatorState fight{"fight1", 0.5f, false, {{0.25f, "Hit", 3}}};
  AnimatorState die{"die", 1, false, {}};
  c->states = {idle, fight, die};
  c->transitions = {{"fight1", "idle", {}, true, 1}, {"*", "die", {{"die", true}}, false, 1}};
  return c;
}

struct Rig {
  World world;
  GameObject* go = world.CreateObject("body");
  Animator* anim = go->AddComponent<Animator>();
  EventLog* log = go->AddComponent<EventLog>();
  Rig() { anim->runtimeAnimatorController = Controller(); }
};

}  // namespace

TEST(Animator, EventFiresAtItsTimeScaledBySpeed) {
  struct Case { float speed; int frames; std::vector<std::string> expect; };
  // 0.1 s frames after frame 1: the event at 0.25 s fires in frame 4 at speed 1 (0.3 s played),
  // in frame 3 at speed 2 (0.4 s), never at speed 0.
  for (const Case& c : {Case{1, 6, {"hit3@4"}}, Case{2, 6, {"hit3@3"}}, Case{0, 6, {}}}) {
    Rig r;
    r.world.Step(0.1f);
    r.anim->Play("fight1");
    r.anim->speed = c.speed;
    r.log->log.clear();
    for (int i = 0; i < c.frames - 1; ++i) r.world.Step(0.1f);
    EXPECT_EQ(r.log->log, c.expect) << "speed " << c.speed;
  }
}

TEST(Animator, ExitTimeReturnsAndAnyStateTakesOver) {
  Rig r;
  r.world.Step(0.1f);
  EXPECT_EQ(r.anim->state, "idle");
  r.anim->Play("fight1");
  for (int i = 0; i < 4; ++i) r.world.Step(0.1f);
  EXPECT_EQ(r.anim->state, "fight1");
  EXPECT_NEAR(r.anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.8f, 1e-4);
  r.world.Step(0.1f);
  EXPECT_EQ(r.anim->state, "idle");
  r.anim->SetBool("die", true);
  r.world.Step(0.1f);
  EXPECT_EQ(r.anim->state, "die");
  r.world.Step(0.1f);
  EXPECT_EQ(r.anim->state, "die");  // any-state does not re-enter itself
}
