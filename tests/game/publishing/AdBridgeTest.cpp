/*
 * Runs the advertising and host-message components in a small engine world, with a recording
 * bridge standing where the host would be. Requests go out through the bridge and are kept as
 * records, which a test takes and compares. Replies come in through HostBridge::Deliver, addressed
 * by object name and method name, and a test steps the world before it looks at their effect. The
 * bridge and the log are shared by the whole process, so the fixture sets both up again for each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "game/publishing/ADSS.h"
#include "game/publishing/EmailManager.h"
#include "game/publishing/GameName.h"
#include "game/publishing/JL2SpeedUp.h"
#include "game/publishing/ShowAD.h"
#include "game/publishing/Splansh2024.h"

namespace {

// One step is 0.02 s, so 50 steps make a second of game time.
constexpr float kAdFrame = 1.0f / 50;

class AdBridge : public ::testing::Test {
 protected:
  void SetUp() override {
    // TakeCalls casts the current bridge to this type by reference, which throws if another kind
    // is installed.
    engine::HostBridge::Set(std::make_unique<engine::RecordingHostBridge>());
    engine::Log::SetEnabled(true);
    // Drops lines left from before, since the tests compare the whole log exactly.
    engine::Log::TakeLines();
  }
  void TearDown() override {
    engine::HostBridge::Set(nullptr);
    engine::Log::SetEnabled(true);  // the splash switches it off for the process
  }
  std::vector<engine::RecordingHostBridge::CallRecord> TakeCalls() {
    auto& rec = dynamic_cast<engine::RecordingHostBridge&>(engine::HostBridge::Get());
    // Hands over the records and leaves the list empty, so each take covers just the calls since
    // the last one.
    return std::exchange(rec.calls, {});
  }
  // Keeps the call order but drops the arguments; it empties the record too, so take the calls
  // with TakeCalls where the arguments matter.
  std::vector<std::string> TakeMethods() {
    std::vector<std::string> out;
    for (auto& c : TakeCalls()) out.push_back(c.method);
    return out;
  }
  engine::World world;
};

TEST_F(AdBridge, InsFindsOrMakesOneSurvivingObjectNamedADSS) {
  ADSS* made = ADSS::Ins();
  EXPECT_EQ(made->gameObject().name, "ADSS");
  EXPECT_TRUE(world.survivesSceneLoad(&made->gameObject()));
  world.Step(kAdFrame);
  EXPECT_EQ(ADSS::Ins(), made);
  EXPECT_EQ(world.FindObjectsOfType<ADSS>().size(), 1u);
}

TEST_F(AdBridge, EachRequestCallsItsHostMethodWithNoArguments) {
  struct Case {
    void (ADSS::*op)();
    const char* method;
  };
  // Method and host names do not always agree: ShowCustomAd goes out as ShowAD_YS, and both
  // ShowAD_JL and ShowRewardVideoAd go out as ShowAD_JL.
  const Case cases[] = {
      {&ADSS::ShowCustomAd, "ShowAD_YS"},  {&ADSS::ShowAD_JL, "ShowAD_JL"},   {&ADSS::ShowRewardVideoAd, "ShowAD_JL"},
      {&ADSS::ShowAD_Panel, "ShowAD_Panel"}, {&ADSS::ShowAD_Test, "ShowAD_Test"}, {&ADSS::StartGame, "StartGame"},
      {&ADSS::GameExit, "GameExit"},       {&ADSS::CleanPackageData, "CleanPackageData"},
  };
  for (const Case& c : cases) {
    (ADSS::Ins()->*c.op)();
    // Emptied in each round, so the count of one belongs to this row alone.
    auto calls = TakeCalls();
    ASSERT_EQ(calls.size(), 1u) << c.method;
    EXPECT_EQ(calls[0].method, c.method);
    EXPECT_TRUE(calls[0].args.empty()) << c.method;
  }
}

TEST_F(AdBridge, RewardReportRunsOnlyTheLastCallbackOncePerReport) {
  ADSS* ads = ADSS::Ins();
  world.Step(kAdFrame);
  engine::HostBridge::Deliver("ADSS", "RVCallBack", "");
  world.Step(kAdFrame);  // nothing set yet: nothing happens

  auto* first = world.CreateObject("First");
  auto* second = world.CreateObject("Second");
  // Each button gets its own object to hide, which tells the two reward callbacks apart.
  for (auto* target : {first, second}) {
    auto* button = world.CreateObject(target->name + "Button");
    button->AddComponent<engine::Button>();
    button->AddComponent<JL2SpeedUp>()->obj = target;
  }
  world.Step(kAdFrame);
  world.Find("FirstButton")->GetComponent<engine::Button>()->Press();
  // This press replaces the callback set by the first one, so the single report below hides Second
  // and leaves First showing.
  world.Find("SecondButton")->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(TakeMethods(), (std::vector<std::string>{"ShowAD_JL", "ShowAD_JL"}));
  EXPECT_TRUE(first->activeSelf() && second->activeSelf()) << "hidden only on the host's report";

  engine::HostBridge::Deliver("ADSS", "RVCallBack", "");
  world.Step(kAdFrame);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());

  int runs = 0;
  // The callback refers to a local variable, so each report must be stepped through before this
  // test's body ends.
  ads->rewardCallback = [&runs] { ++runs; };
  for (int report = 1; report <= 2; ++report) {
    engine::HostBridge::Deliver("ADSS", "RVCallBack", "");
    world.Step(kAdFrame);
    EXPECT_EQ(runs, report) << "kept after use, once per report";
  }
}

TEST_F(AdBridge, ShowADAsksForThePanelAdOnEnableOnlyWhenSet) {
  auto* plain = world.CreateObject("Plain")->AddComponent<ShowAD>();
  auto* panelGo = world.CreateObject("Panel");
  // Inactive before the component is added, so the flag is already set when the component is first
  // enabled.
  panelGo->SetActive(false);
  panelGo->AddComponent<ShowAD>()->isEnableShow = true;
  world.Step(kAdFrame);
  EXPECT_TRUE(TakeMethods().empty());
  // Two activations with a deactivation between them give two requests: the ad is asked for on
  // each enable, not once per object.
  panelGo->SetActive(true);
  panelGo->SetActive(false);
  panelGo->SetActive(true);
  EXPECT_EQ(TakeMethods(), (std::vector<std::string>{"ShowAD_Panel", "ShowAD_Panel"}));
  // The flag governs only the request on enable; these direct calls go out although it was never
  // set on this object.
  plain->Show_JL();
  plain->ShowYS();
  EXPECT_EQ(TakeMethods(), (std::vector<std::string>{"ShowAD_JL", "ShowAD_YS"}));
  engine::HostBridge::Deliver("ADSS", "RVCallBack", "");
  world.Step(kAdFrame);  // the reward of Show_JL does nothing, and nothing breaks
}

TEST_F(AdBridge, HandshakeAsksWithItsNamesAndMinusOneHides) {
  auto* label = world.CreateObject("TitleLabel");
  label->AddComponent<engine::Text>()->SetText("authored");
  label->AddComponent<GameName>();
  auto* mail = world.CreateObject("MailEntry");
  auto* mailText = world.CreateObject("Label", mail)->AddComponent<engine::Text>();
  auto* mailer = mail->AddComponent<EmailManager>();
  // The shown address is built from the reply and the domain: "help" and "@lanehold.example"
  // follow the label's fixed prefix.
  mailer->EmailNum = mailText;
  mailer->mailDomain = "@lanehold.example";
  // The first frame sends both requests. Their first two arguments name the object and the method
  // the host is to answer to, which the deliveries below use.
  world.Step(kAdFrame);
  auto calls = TakeCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].method, "SetGameName");
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"TitleLabel", "setEmail", "-1"}));
  EXPECT_EQ(calls[1].method, "SetEmail");
  EXPECT_EQ(calls[1].args, (std::vector<std::string>{"MailEntry", "setEmail", "-1"}));

  engine::HostBridge::Deliver("TitleLabel", "setEmail", "");
  engine::HostBridge::Deliver("MailEntry", "setEmail", "help");
  world.Step(kAdFrame);
  EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "") << "the empty text is a value too";
  EXPECT_EQ(mailText->text(), "客服邮箱：help@lanehold.example");

  // Cleared so that the last check sees the two hiding lines alone, in the order of delivery.
  engine::Log::TakeLines();
  engine::HostBridge::Deliver("TitleLabel", "setEmail", "-1");
  engine::HostBridge::Deliver("MailEntry", "setEmail", "-1");
  world.Step(kAdFrame);
  EXPECT_FALSE(label->activeSelf());
  EXPECT_FALSE(mail->activeSelf());
  EXPECT_EQ(engine::Log::TakeLines(), (std::vector<std::string>{"隐藏TitleLabel", "隐藏MailEntry"}));
}

TEST_F(AdBridge, MessageForAMissingObjectIsDroppedWithALogLine) {
  world.Step(kAdFrame);
  engine::HostBridge::Deliver("Nobody", "setEmail", "x");
  world.Step(kAdFrame);
  EXPECT_EQ(engine::Log::TakeLines(),
            (std::vector<std::string>{"host message setEmail dropped: no object named Nobody"}));
}

TEST_F(AdBridge, SplashShowsThePolicyOnceAProcessAndSwitchesTheLogOff) {
  // The flag is static and outlives any world, so a splash shown earlier in the process would
  // otherwise make this one count as a repeat.
  Splansh2024::isNoFirst = false;  // as at a process start
  auto makeSplash = [&] {
    auto* splash = world.CreateObject("Splash");
    splash->AddComponent<Splansh2024>();
    // Made before the world steps, so the child is already there, hidden, at the splash's first
    // frame.
    world.CreateObject("policy", splash)->SetActive(false);
    return splash;
  };
  auto* first = makeSplash();
  world.Step(kAdFrame);
  EXPECT_FALSE(engine::Log::enabled());
  auto* policy = first->transform().Find("policy");
  ASSERT_TRUE(policy);
  for (int i = 0; i < 140; ++i) world.Step(kAdFrame);  // 2.8 s
  EXPECT_FALSE(policy->gameObject().activeSelf());
  // That makes 155 steps after the first frame, or 3.1 s, so the 3 s mark falls inside this loop
  // with a few frames to spare for rounding.
  for (int i = 0; i < 15; ++i) world.Step(kAdFrame);
  EXPECT_TRUE(policy->gameObject().activeSelf()) << "3 s after the first frame";
  EXPECT_TRUE(engine::Log::TakeLines().empty()) << "the log was already off";

  auto* again = makeSplash();
  world.Step(kAdFrame);
  EXPECT_FALSE(again->activeSelf());
  // 4 s, well past the 3 s mark: the repeated splash must not bring up the policy later either.
  for (int i = 0; i < 200; ++i) world.Step(kAdFrame);
  EXPECT_FALSE(again->transform().Find("policy")->gameObject().activeSelf());
}

}  // namespace
