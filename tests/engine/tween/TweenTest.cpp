// Tweens: sequence timing, kill with and without completing, time scale, loops, the kill on
// destroy, and the easing curves' ends.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Frames of 1/8 s and durations in eighths keep the sums exact.
constexpr float kDt = 0.125f;

struct Rig {
  World world;
  // Must stay declared after the world, since members are initialised in that order and this one
  // is created from it.
  GameObject* go = world.CreateObject("token");
  float alpha = 1;
  int completions = 0;
  // The lambdas hold this rig's address, so it must stay in place while its tweens run. Passing
  // the object as target is what lets kill, pause and destroy find the tween through it.
  Tween Fade(float to, float d) {
    return Tweens::To([this] { return alpha; }, [this](float a) { alpha = a; }, to, d, go);
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kDt);
  }
};

}  // namespace

TEST(Tween, SequenceRunsItsItemsInTurn) {
  // Grow 0.25 s (linear), move 1.5 s (default easing), then a 0.25 s pause with a fade joined to it.
  Rig r;
  r.go->transform().SetLocalScale({0, 0, 0});
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::Scale(r.go->transform(), 1, 0.25f).SetEase(Ease::Linear));
  s.Append(Tweens::LocalMove(r.go->transform(), {8, 0, 0}, 1.5f));
  s.AppendInterval(0.25f);
  // Join starts together with the item appended last, the pause, so the fade runs from 1.75 s to 2
  // s and adds no length: 0.25 + 1.5 + 0.25 = 2.
  s.Join(r.Fade(0, 0.25f).SetEase(Ease::Linear));
  s.OnComplete([&] { ++r.completions; });
  EXPECT_FLOAT_EQ(s.Duration(), 2.f);

  struct Row { int frame; float scale, x, alpha; int completions; };
  // Frame n is at n/8 s. Frame 8 is at 1 s, which is 0.75 s into the 1.5 s move; frame 15 is
  // halfway through the fade. The last row goes past the end to show that completion fires once.
  const Row rows[] = {
      {1, 0.5f, 0, 1, 0},
      {2, 1, 0, 1, 0},
      {8, 1, 8 * 0.75f, 1, 0},  // half way through the move: OutQuad is at 3/4
      {14, 1, 8, 1, 0},
      {15, 1, 8, 0.5f, 0},
      {16, 1, 8, 0, 1},
      {20, 1, 8, 0, 1},
  };
  int at = 0;
  for (const Row& row : rows) {
    // Rows hold absolute frames, so only the difference is run and the rows must stay in ascending
    // order.
    r.Run(row.frame - at);
    at = row.frame;
    EXPECT_FLOAT_EQ(r.go->transform().localScale().x, row.scale) << "frame " << row.frame;
    EXPECT_FLOAT_EQ(r.go->transform().localPosition().x, row.x) << "frame " << row.frame;
    EXPECT_FLOAT_EQ(r.alpha, row.alpha) << "frame " << row.frame;
    EXPECT_EQ(r.completions, row.completions) << "frame " << row.frame;
  }
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(Tweens::CountAll(), 0);
}

TEST(Tween, SequenceCallbacksAndRestartLoops) {
  Rig r;
  std::vector<std::string> log;
  Sequence s = Tweens::NewSequence();
  s.AppendCallback([&] { log.push_back("start"); });
  s.Append(r.Fade(0, 0.5f).SetEase(Ease::Linear));
  // The time counts from the start of the sequence, so this callback falls in the middle of the
  // fade although it is added after it.
  s.InsertCallback(0.25f, [&] { log.push_back("quarter"); });
  s.AppendCallback([&] { log.push_back("end"); });
  // The number is the total of plays, not of repeats, and OnComplete waits for the last one.
  s.SetLoops(2);
  s.OnComplete([&] { log.push_back("done"); });
  r.Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  r.Run(3);  // 0.5 s: the first play ends and the second starts from the start value
  EXPECT_EQ(log, (std::vector<std::string>{"start", "quarter", "end", "start"}));
  r.Run(1);
  // One frame into the second play: 0.125 s of 0.5 s is a quarter, so alpha has gone from 1 to
  // 0.75.
  EXPECT_FLOAT_EQ(r.alpha, 0.75f);
  r.Run(3);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "quarter", "end", "start", "quarter", "end", "done"}));
  EXPECT_FLOAT_EQ(r.alpha, 0);
}

TEST(Tween, KillStopsWhereItIsUnlessAskedToComplete) {
  struct Case { const char* how; float alpha; int completions; };
  for (const Case& c : {Case{"kill", 0.5f, 0}, Case{"killComplete", 0, 1}, Case{"killTarget", 0.5f, 0},
                        Case{"killAllComplete", 0, 1}, Case{"complete", 0, 1}}) {
    Rig r;
    Tween t = r.Fade(0, 1).SetEase(Ease::Linear).OnComplete([&] { ++r.completions; });
    // Four frames are half of the 1 s fade, so a plain kill leaves alpha at 0.5, while completing
    // jumps to 0 and calls OnComplete.
    r.Run(4);
    std::string how = c.how;
    if (how == "kill") t.Kill();
    if (how == "killComplete") t.Kill(true);
    if (how == "killTarget") { EXPECT_EQ(Tweens::Kill(r.go), 1); }
    if (how == "killAllComplete") { EXPECT_EQ(Tweens::KillAll(true), 1); }
    if (how == "complete") t.Complete();
    EXPECT_FALSE(t.IsActive()) << how;
    // Long enough for the remaining half second, so a tween that was still running would show up
    // in alpha or in the count.
    r.Run(8);
    EXPECT_FLOAT_EQ(r.alpha, c.alpha) << how;
    EXPECT_EQ(r.completions, c.completions) << how;
  }
}

TEST(Tween, PauseByTargetAndKillOnDestroy) {
  Rig r;
  int done = 0;
  Tween t = r.Fade(0, 1).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  r.Run(2);
  EXPECT_EQ(Tweens::Pause(r.go), 1);
  r.Run(4);
  // Two frames took alpha to 0.75, and the four paused frames change nothing. A paused tween stays
  // active but is not playing.
  EXPECT_FLOAT_EQ(r.alpha, 0.75f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  Tweens::Play(r.go);
  r.Run(2);
  EXPECT_FLOAT_EQ(r.alpha, 0.5f);
  r.world.Destroy(r.go);  // it goes at the end of the frame; the tween still runs in this one
  r.Run(8);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(done, 0);
  // Of the eight frames only the first still moves alpha, 0.5 - 0.125 = 0.375. The kill on destroy
  // does not complete the tween, so its callback stays silent.
  EXPECT_FLOAT_EQ(r.alpha, 0.375f);
}

TEST(Tween, ScaledAndUnscaledTime) {
  struct Case { float timeScale; bool unscaled; float after2Frames; };
  // Two frames give 0.25 s, multiplied by the time scale for scaled tweens: at 3 that is 0.75.
  // Unscaled tweens ignore it and run even at 0.
  for (const Case& c : {Case{1, false, 0.25f}, Case{0, false, 0}, Case{0, true, 0.25f}, Case{3, false, 0.75f},
                        Case{3, true, 0.25f}}) {
    Rig r;
    r.alpha = 0;
    Time::timeScale = c.timeScale;
    r.Fade(1, 1).SetEase(Ease::Linear).SetUnscaled(c.unscaled);
    r.Run(2);
    EXPECT_FLOAT_EQ(r.alpha, c.after2Frames) << "scale " << c.timeScale << " unscaled " << c.unscaled;
  }
}

TEST(Tween, DelayAndYoyoLoops) {
  Rig r;
  r.alpha = 0;
  int done = 0;
  // The delay is waited out once, not before each loop. Frame 18 is at 2.25 s, so 1.75 s of play:
  // three quarters through the way back, alpha 0.25. The third loop ends at 3.5 s, frame 28.
  r.Fade(1, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++done; });
  struct Row { int frame; float alpha; };
  // Delay 0.5 s, then 0 -> 1, 1 -> 0, 0 -> 1.
  const Row rows[] = {{4, 0}, {8, 0.5f}, {16, 0.5f}, {18, 0.25f}, {28, 1}};
  int at = 0;
  for (const Row& row : rows) {
    r.Run(row.frame - at);
    at = row.frame;
    EXPECT_FLOAT_EQ(r.alpha, row.alpha) << "frame " << row.frame;
  }
  EXPECT_EQ(done, 1);
}

TEST(Tween, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (auto& [name, e] : EnumValues<Ease>()) {
    // The ends are compared exactly, not nearly, so that a finished tween lands on its target
    // value.
    EXPECT_EQ(EaseValue(e, 0), 0) << name;
    EXPECT_EQ(EaseValue(e, 1), 1) << name;
    // The bounds are wider than 0 to 1 because some curves overshoot their ends.
    float mid = EaseValue(e, 0.5f);
    EXPECT_TRUE(std::isfinite(mid) && mid > -0.5f && mid < 1.5f) << name;
  }
  // By hand: 1 - 0.5² = 0.75, then 0.5³ = 0.125, then 2 × 0.25² = 0.125.
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InCubic, 0.5f), 0.125f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InOutQuad, 0.25f), 0.125f);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.f);  // overshoots
}

TEST(Tween, KillAllFromACallbackStopsTheRestButNotNewTweens) {
  // A scene change from a callback kills every tween: later items and completions never run.
  Rig r;
  bool laterRan = false, sequenceDone = false;
  float fresh = 0;
  Sequence s = Tweens::NewSequence();
  s.AppendInterval(0.25f);
  s.AppendCallback([&] {
    // Runs while the sequence itself is being advanced, so the kill has to stop the items that
    // follow as well. The tween made after it is not among those killed.
    Tweens::KillAll();
    Tweens::To([&] { return fresh; }, [&](float v) { fresh = v; }, 1.f, 0.25f).SetEase(Ease::Linear);
  });
  s.Append(r.Fade(0, 0.25f));
  s.AppendCallback([&] { laterRan = true; });
  s.OnComplete([&] { sequenceDone = true; });
  // Ten seconds long, so within these few frames only the kill can end it.
  Tween other = Tweens::Scale(r.go->transform(), 2, 10);
  // Two frames reach 0.25 s, where the pause ends and the callback fires. The fade after it never
  // starts, so alpha stays 1.
  r.Run(2);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(other.IsActive());
  EXPECT_FLOAT_EQ(r.alpha, 1.f);
  r.Run(4);
  EXPECT_FALSE(laterRan);
  EXPECT_FALSE(sequenceDone);
  EXPECT_FLOAT_EQ(fresh, 1.f);
}

#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/TweenShortcuts.h"

TEST(Tween, ShortcutsTargetTheirComponent) {
  Rig r;
  auto* group = r.go->AddComponent<CanvasGroup>();
  auto* rect = r.go->AddComponent<RectTransform>();
  auto* cam = r.go->AddComponent<Camera>();
  auto* sprite = r.go->AddComponent<SpriteRenderer>();
  Tweens::Fade(*group, 0, 0.5f);
  Tweens::AnchorPos(*rect, {40, 720}, 0.5f);
  Tweens::OrthoSize(*cam, 17, 0.5f);
  Tweens::Tint(*sprite, {0, 0, 1, 1}, 0.5f);
  // All four components sit on one object, yet each count is 1: a shortcut registers the component
  // itself as its target, so the tweens can be found one by one.
  for (const Object* target : std::initializer_list<const Object*>{group, rect, cam, sprite})
    EXPECT_EQ(Tweens::Count(target), 1);
  // Four frames cover the full 0.5 s, so the end values are reached and the finished tweens are
  // gone from the count.
  r.Run(4);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_EQ(rect->anchoredPosition(), (Vec2{40, 720}));
  EXPECT_FLOAT_EQ(cam->orthographicSize, 17);
  EXPECT_EQ(sprite->color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(Tweens::CountAll(), 0);
}
