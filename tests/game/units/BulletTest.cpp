// The projectile's rules that play shows only in passing: the arc's shape and where it ends, where
// a straight shot ends, the hit filter of a touch, recycling at once or after the hit effect, and
// the limits that keep nothing in the air for ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Time.h"
#include "game/battle/FightMgr.h"
#include "game/frame/GameMgr.h"
#include "game/units/BulletCo.h"
#include "game/units/TeamSide.h"
#include "LaneRig.h"
#include "UnitRig.h"

using unittest::Cell;
using unittest::Conf;
using unittest::UnitRig;

namespace {

// The frame counts below follow from this step: a speed of 10 covers 0.5 units a frame, so a
// flight of 10 units takes 20 frames.
constexpr float kShotDt = 0.05f;

// A running game, a shooter and a hand-built projectile (root with BulletCo, its body first).
struct ShotRange : UnitRig {
  GameMgr* game = nullptr;
  RoleCo* shooter = nullptr;
  // Every shot from Fire starts at this object's position and has it as its launch point.
  engine::GameObject* muzzle = nullptr;

  // Shooter and muzzle share the same x, so a launch x of 1 moves both, and the expected landing
  // places shift with it.
  explicit ShotRange(const std::string& shooterTag = "team1", float x = 0) {
    game = world.CreateObject("GameMgr")->AddComponent<GameMgr>();
    game->isGameStarted = true;
    shooter = Still(Unit(shooterTag, x, 0, Conf(100, 0, 0), Cell(0, 2)));
    muzzle = world.CreateObject("muzzle");
    muzzle->transform().SetPosition({x, 0, 0});
  }

  // Set up but not placed: its own per-frame rules stay out of the way.
  static RoleCo* Still(RoleCo* u) {
    u->isPlaced = false;
    return u;
  }

  // The tag is the opposite of the shooter's, so the same helper serves both sides. Every enemy
  // stands at height 0 whatever its row, which means only the cell tells rows apart, not the
  // distance. The kinds go into the conf before the unit is built from it.
  RoleCo* Enemy(float x, int row, std::vector<RoleSpecialType> types = {}) {
    auto conf = Conf(100, 0, 0);
    conf->roleAbilityInit.roleSpecialTypeList = std::move(types);
    RoleCo* u = Still(Unit(TeamSide::OpponentTag(shooter->gameObject().tag), x, 0, conf, Cell(int(x), row)));
    u->gameObject().AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    return u;
  }

  // Builds the projectile by hand in the order it needs: the body as first child, the optional
  // effect after it and hidden, then launch point, damage, bullet and flags, and only then Init.
  // The aim may be null, for a shot with no target. No collider is added here, so the tests that
  // need a touch call OnTriggerEnter2D themselves.
  BulletCo* Fire(std::shared_ptr<Bullet> b, engine::GameObject* aim = nullptr, std::vector<SkillAimDisType> flags = {},
                 bool withEffect = false) {
    auto* root = world.CreateObject("shot");
    root->transform().SetPosition(muzzle->transform().position());
    world.CreateObject("body", root);
    auto* co = root->AddComponent<BulletCo>();
    if (withEffect) {
      co->hitVFX = world.CreateObject("effect", root);
      co->hitVFX->SetActive(false);
    }
    // Must come before the bullet is moved into the component below, since b is empty afterwards.
    b->launchPoint = muzzle;
    // The 20 points here are why a unit of 100 hit points is expected at 80 after one hit.
    co->damage = std::make_shared<Damage>(&shooter->gameObject(), aim, 20.f, 0.f, DamageType::远程);
    co->bullet = std::move(b);
    co->skillAimDisTypeList = std::move(flags);
    co->Init();
    co->row = 2;  // no lane grid here: the shooter's row
    return co;
  }

  // A recycled projectile is recognised by its parking place at x = -100. The comparison is exact,
  // so it holds only for a position that was set, not one reached by flying.
  static bool Parked(const BulletCo* co) { return co->transform().position().x == -100; }
  void Step() { world.Step(kShotDt); }
};

// Gives only distance, pace and arc; tests that need a traced or exploding shot set those flags on
// the result before firing it.
std::shared_ptr<Bullet> TestShot(float flyDis, float speed, bool arc = false) {
  auto b = std::make_shared<Bullet>();
  b->flyDis = flyDis;
  b->speed = speed;
  b->isParabola = arc;
  return b;
}

}  // namespace

TEST(BulletArc, PeaksAQuarterOfItsLengthAboveTheLineAndSinksPastIt) {
  EXPECT_FLOAT_EQ(BulletCo::ArcHeight(5, 10), 2.5f);
  EXPECT_FLOAT_EQ(BulletCo::ArcHeight(10, 10), 0);
  EXPECT_LT(BulletCo::ArcHeight(11, 10), 0);

  // Launched 5 units from where it lands (T = 10), at a pace of 0.1 of τ a frame.
  for (const char* tag : {"team1", "team2"}) {
    ShotRange r(tag);
    BulletCo* co = r.Fire(TestShot(5, 1, true));
    const float side = TeamSide::Facing(tag);
    EXPECT_FLOAT_EQ(co->jumpTime, 10) << tag;
    EXPECT_EQ(co->targetPos, (engine::Vec3{5 * side, 0, 0})) << tag;
    float peak = 0, peakX = 0;
    engine::Vec3 last;
    int frames = 0;
    // The position is read before each step, so peak and last describe the flight and never the
    // parking place. The limit of 200 frames, about twice the expected flight, ends the loop if
    // the shot is not recycled.
    while (!ShotRange::Parked(co) && frames < 200) {
      last = co->transform().position();
      if (last.y > peak) peak = last.y, peakX = last.x;
      r.Step();
      ++frames;
    }
    EXPECT_NEAR(peak, 2.5f, 1e-3f) << tag;
    EXPECT_NEAR(peakX, 2.5f * side, 1e-3f) << tag;
    // It lands where it was sent: recycled on arrival, with no enemy touched and no hit dealt.
    EXPECT_NEAR(frames, 101, 1) << tag;
    // The ground speed is 5 units over 100 frames, or 0.05 a frame, so the tolerance of 0.06
    // allows for the last position being read one frame short of the landing.
    EXPECT_NEAR(last.x, 5 * side, 0.06f) << tag;
  }
}

TEST(BulletArc, FollowsItsLivingTargetAndKeepsTheLastPlaceOfADeadOne) {
  ShotRange r;
  // The enemy stands at 6 while the shot's own distance is 5, so the two possible landing places
  // differ.
  RoleCo* zombie = r.Enemy(6, 2);
  BulletCo* co = r.Fire(TestShot(5, 1, true), &zombie->gameObject());
  for (int i = 0; i < 10; ++i) r.Step();
  zombie->transform().SetPosition({7, 0, 0});
  r.Step();
  EXPECT_EQ(co->targetPos, (engine::Vec3{7, 0, 0}));
  // Death is set before the move and both before the step, so the frame that could follow the
  // target to 9 already finds it dead.
  zombie->roleAbCo->isDead = true;
  zombie->transform().SetPosition({9, 0, 0});
  r.Step();
  EXPECT_EQ(co->targetPos, (engine::Vec3{7, 0, 0})) << "a dead target's last place";
}

TEST(BulletStraight, EndsFlyDisAheadOfItsLaunchAndVanishesWithoutATouch) {
  struct Case { const char* tag; float endX; };
  // Both launch from x = 1: team1 flies right to 1 + 10 = 11, team2 left to 1 - 10 = -9.
  for (const Case& c : {Case{"team1", 11}, Case{"team2", -9}}) {
    ShotRange r(c.tag, 1);
    BulletCo* co = r.Fire(TestShot(10, 10));  // half a unit a frame
    float lastX = 0;
    int frames = 0;
    while (!ShotRange::Parked(co) && frames < 100) {
      lastX = co->transform().position().x;
      r.Step();
      ++frames;
    }
    // One frame before arrival the shot is half a unit short of its end, at 10.5 for team1 and
    // -8.5 for team2; comparing endX with the launch x of 1 picks the direction.
    EXPECT_FLOAT_EQ(lastX, c.endX - 0.5f * (c.endX > 1 ? 1 : -1)) << c.tag << ": the frame before the last";
    EXPECT_EQ(frames, 20) << c.tag << ": recycled on the frame it arrives";
  }
}

// Each case changes the enemy's row, its kinds, its life or the flags of the shot, and expects
// either a full hit or no effect. The touch is called directly, so the enemy's place at x = 3
// plays no part.
TEST(BulletTouch, TheHitFilterTakesRowsAndKindsFromTheFlags) {
  struct Case {
    const char* what;
    int row;
    std::vector<RoleSpecialType> types;
    std::vector<SkillAimDisType> flags;
    bool dead, stops;
  } cases[] = {
      {"its row", 2, {}, {}, false, true},
      {"another row", 1, {}, {}, false, false},
      {"another row, 跨行", 1, {}, {SkillAimDisType::跨行}, false, true},
      {"flying", 2, {RoleSpecialType::飞行}, {}, false, false},
      {"flying, 飞行", 2, {RoleSpecialType::飞行}, {SkillAimDisType::飞行}, false, true},
      {"ground", 2, {RoleSpecialType::地面}, {}, false, false},
      {"invisible", 2, {RoleSpecialType::隐身}, {}, false, true},
      {"dead", 2, {}, {}, true, false},
  };
  for (auto& c : cases) {
    ShotRange r;
    RoleCo* enemy = r.Enemy(3, c.row, c.types);
    enemy->roleAbCo->isDead = c.dead;
    BulletCo* co = r.Fire(TestShot(10, 10), nullptr, c.flags);
    co->OnTriggerEnter2D(enemy->gameObject().GetComponent<engine::Collider2D>());
    // Read before the step: the touch itself must accept or refuse the enemy. A refused shot has
    // to be still in flight after the step, with the enemy at its full 100.
    EXPECT_EQ(co->TriggerBool, c.stops) << c.what;
    r.Step();
    EXPECT_EQ(ShotRange::Parked(co), c.stops) << c.what << ": a valid touch ends the flight at once";
    EXPECT_FLOAT_EQ(enemy->roleAbCo->roleAb.hp, c.stops ? 80 : 100) << c.what;
  }
  // A friend is never hit.
  ShotRange r;
  // Same row as the shot, alive and without special kinds, just like the enemy of the first case,
  // so only its team can be the reason for refusing it.
  RoleCo* friendly = r.Still(r.Unit("team1", 3, 0, Conf(100, 0, 0), Cell(3, 2)));
  friendly->gameObject().AddComponent<engine::BoxCollider2D>()->isTrigger = true;
  BulletCo* co = r.Fire(TestShot(10, 10));
  co->OnTriggerEnter2D(friendly->gameObject().GetComponent<engine::Collider2D>());
  EXPECT_FALSE(co->TriggerBool);
}

TEST(BulletHit, WithoutAnEffectItGoesAtOnceAndWithOneAfterHalfASecond) {
  for (bool effect : {false, true}) {
    ShotRange r;
    RoleCo* enemy = r.Enemy(3, 2);
    BulletCo* co = r.Fire(TestShot(10, 10), nullptr, {}, effect);
    engine::GameObject* vfx = co->hitVFX.get();
    engine::GameObject* body = co->bulletGo.get();
    co->OnTriggerEnter2D(enemy->gameObject().GetComponent<engine::Collider2D>());
    r.Step();
    EXPECT_FLOAT_EQ(enemy->roleAbCo->roleAb.hp, 80) << effect;
    EXPECT_EQ(ShotRange::Parked(co), !effect) << effect;
    if (!effect) continue;
    EXPECT_TRUE(vfx->activeSelf());
    EXPECT_FALSE(body->activeSelf());
    // Starts at 1 because the step just after the touch already counts. With a delay of 0.5 the
    // check below expects 0.55 seconds give or take one frame, which admits 10 to 12 frames.
    int frames = 1;
    while (!ShotRange::Parked(co) && frames < 40) r.Step(), ++frames;
    EXPECT_NEAR(frames * kShotDt, BulletCo::kRecycleDelay + kShotDt, kShotDt + 1e-4f) << "recycled half a second after the hit";
    EXPECT_FALSE(vfx->activeSelf()) << "the effect is put away";
    EXPECT_TRUE(body->activeSelf()) << "the body is shown for the next launch";
    EXPECT_FLOAT_EQ(enemy->roleAbCo->roleAb.hp, 80) << "one hit only";
  }
}

TEST(BulletLimits, AShotThatNeverArrivesIsRecycledAfterItsLongestFlight) {
  ShotRange r;
  auto trace = TestShot(10, 10);
  trace->isTrace = true;
  BulletCo* still = r.Fire(trace);
  BulletCo* stuck = r.Fire(TestShot(10, 0));  // no pace: it would never arrive
  // One second, in which an ordinary shot of distance 10 and speed 10 would have arrived. These
  // frames also make up for any frame the cast to int cuts off in the next loop.
  for (int i = 0; i < 20; ++i) r.Step();
  EXPECT_EQ(still->transform().position(), (engine::Vec3{0, 0, 0})) << "a traced shot stays where it was launched";
  EXPECT_FALSE(ShotRange::Parked(stuck));
  for (int i = 0; i < int(BulletCo::kMaxFlyTime / kShotDt); ++i) r.Step();
  EXPECT_TRUE(ShotRange::Parked(still));
  EXPECT_TRUE(ShotRange::Parked(stuck));
}

// Runs twice, with the shooter alive and with it destroyed in mid-flight, and expects the same
// damage, victims and statuses both times.
TEST(BulletBlast, HitsTheFoesWithinItsRadiusEachWithItsOwnStatusesAlsoAfterItsShooterIsGone) {
  for (bool shooterGone : {false, true}) {
    ShotRange r;
    // The blast reads the battle manager's team lists; only those are needed here.
    auto fightGo = engine::GameObject::CreateDetached("FightMgr");
    auto* fight = fightGo->AddComponent<FightMgr>();
    FightMgr::Instance = fight;
    RoleCo* target = r.Enemy(3, 2);
    RoleCo* near = r.Enemy(4.5f, 2);  // 1.5 away
    RoleCo* far = r.Enemy(5.5f, 2);   // 2.5 away
    // At distance 0 from the blast it would be hit if distance alone counted; its row is what
    // spares it.
    RoleCo* beside = r.Enemy(3, 1);   // on the spot, another row
    // The shooter is on team1, so its foes are listed under team2.
    for (RoleCo* u : {target, near, far, beside}) fight->team2.teamRoleList.emplace_back(&u->gameObject());
    auto b = TestShot(3, 10);
    b->isBoom = true;
    b->boomDis = 2;
    BulletCo* co = r.Fire(b);
    co->damage->roleStatusList = {std::make_shared<RoleStatus>(RoleStatusType::冰冻, 3.f, 2.f)};
    if (shooterGone) r.world.Destroy(&r.shooter->gameObject());
    int frames = 0;
    while (!ShotRange::Parked(co) && frames < 20) r.Step(), ++frames;
    // Three units at half a unit a frame make 6 frames.
    EXPECT_EQ(frames, 6) << shooterGone << ": it explodes where its flight ends";
    for (RoleCo* u : {target, near})
      EXPECT_FLOAT_EQ(u->roleAbCo->roleAb.hp, 80) << shooterGone;
    for (RoleCo* u : {far, beside})
      EXPECT_FLOAT_EQ(u->roleAbCo->roleAb.hp, 100) << shooterGone;
    auto& a = target->roleAbCo->roleStatusList;
    auto& n = near->roleAbCo->roleStatusList;
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(n.size(), 1u);
    // Compares the pointers; the write below then shows that changing one victim's status leaves
    // the other's at 2.
    EXPECT_NE(a[0], n[0]) << "each victim its own copy";
    a[0]->statusNum = 5;
    EXPECT_FLOAT_EQ(n[0]->statusNum, 2);
    // The static outlives this pass's fightGo, so it is cleared before that object goes out of
    // scope.
    FightMgr::Instance = nullptr;
  }
}

// The field is the span of the lane's cells (x 0 to 6, y -4 to 0 here), whatever order the grid
// lists them in; a shot past its margin is recycled, one at the margin's very edge is not.
TEST(BulletLimits, AShotPastTheFieldsMarginIsRecycled) {
  const float m = BulletCo::kFieldMargin, inf = INFINITY;
  struct Spot {
    float x, y;
    bool outside;
  };
  // Each side of the field is tried in pairs: a spot exactly on the margin, which must stay, and
  // the next representable float beyond it, which must go. This pins the comparison as strict on
  // all four sides.
  const std::vector<Spot> spots = {
      {3, -2, false},
      {-m, 0, false},
      {std::nextafter(-m, -inf), 0, true},
      {6 + m, -4, false},
      {std::nextafter(6 + m, inf), -4, true},
      {0, m, false},
      {6, std::nextafter(m, inf), true},
      {6, -4 - m, false},
      {0, std::nextafter(-4 - m, -inf), true},
      {NAN, -2, false},  // no comparison with a NaN finds it outside
  };
  // Every spot gets a new lane and a new shot, so neither a swapped grid nor a parked projectile
  // carries over to the next.
  for (bool reordered : {false, true})
    for (const Spot& s : spots) {
      unittest::LaneRig lane(3, 4, kShotDt, true);
      auto& cells = GridMgr::instance->GridList;
      ASSERT_EQ(cells.size(), 12u);
      // A span taken from just the first and last cells of the list would come out wrong after
      // these swaps. They are made on the grid's own list, through the reference, before the
      // projectile exists.
      if (reordered) {  // the corners in the middle of the list
        std::swap(cells.front(), cells[5]);
        std::swap(cells.back(), cells[6]);
      }
      RoleCo* shooter = lane.Unit("team1", 0, 0, Conf(100, 0, 0));
      auto* root = lane.world.CreateObject("shot");
      lane.world.CreateObject("body", root);
      auto* co = root->AddComponent<BulletCo>();
      co->damage = std::make_shared<Damage>(&shooter->gameObject(), nullptr, 20.f, 0.f, DamageType::远程);
      co->bullet = TestShot(10, 10);
      co->bullet->isTrace = true;  // it stays where it is put
      co->Init();
      // Placed after Init, so the spot under test is where the shot stands when the single step
      // checks it.
      root->transform().SetPosition({s.x, s.y, 0});
      lane.world.Step(kShotDt);
      EXPECT_EQ(ShotRange::Parked(co), s.outside) << s.x << "," << s.y << (reordered ? " reordered" : "");
    }
}
