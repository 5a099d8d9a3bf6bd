// The gate's one geolocation request, against a loopback server.
#ifdef LANEHOLD_HAVE_HTTPLIB
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/publishing/AreaAdMgr.h"

namespace {

constexpr float kGeoFrame = 1.0f / 50;
// A bound on the wait: a request that never ends fails the test instead of hanging it.
constexpr int kGeoFrameCap = 5'000'000;  // the transfer runs on another thread

// Runs a real server on its own thread, with AreaAdMgr pointed at it. The handler reads the
// fixture's fields from a server thread, so a test sets answer and redirect before it asks the
// gate, never during a request.
class GeoRequest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Get("/getIp", [this](const httplib::Request&, httplib::Response& res) {
      // Counted before any waiting, so a request the client gives up on still counts.
      ++requests;
      if (hold) {
        // Answers only when the test is over: the client's short time limit must end it.
        std::unique_lock lock(holdMutex);
        // Tests hold under the mutex that TearDown takes to clear it, so the wake-up cannot be
        // missed.
        released.wait(lock, [this] { return !hold; });
      }
      if (redirect) return res.set_redirect("/elsewhere");
      res.set_content(answer, "application/json");
    });
    // The system picks a free port, known before the thread starts to listen.
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    saved = {AreaAdMgr::endpoint, AreaAdMgr::requestOptions};
    AreaAdMgr::endpoint = "http://127.0.0.1:" + std::to_string(port);
    // The server speaks plain HTTP, which the gate accepts only for this machine and with this
    // option.
    AreaAdMgr::requestOptions.allowLoopbackHttp = true;
    engine::Log::SetEnabled(true);
    engine::Log::TakeLines();
  }
  void TearDown() override {
    {
      // A held handler must be let go before the server stops, or the join below could wait on it
      // forever.
      std::lock_guard lock(holdMutex);
      hold = false;
    }
    released.notify_all();
    server.stop();
    thread.join();
    AreaAdMgr::endpoint = saved.first;
    AreaAdMgr::requestOptions = saved.second;
  }

  // Asks the gate in a fresh world and pumps frames until its request has ended.
  bool Restricted() {
    // A new world gives a new gate that has not asked yet, so one test can go through several
    // answers.
    engine::World world;
    AreaAdMgr* gate = AreaAdMgr::Ins();
    world.Step(kGeoFrame);
    // The request runs as a routine of the world, so a count of zero means that it has ended, well
    // or badly.
    for (int i = 0; i < kGeoFrameCap && world.routineCount() > 0; ++i) {
      world.Step(kGeoFrame);
      std::this_thread::yield();
    }
    EXPECT_EQ(world.routineCount(), 0u) << "the request never ended";
    gate->RequestAdress();  // a second ask sends nothing
    // Gives a wrongly sent second request frames to start in, so that the callers' count would
    // show it.
    for (int i = 0; i < 10; ++i) world.Step(kGeoFrame);
    return gate->是禁区;
  }

  // The city goes into the JSON unescaped, so it must not contain quotes or backslashes.
  std::string Answer(const std::string& city) {
    return R"({"code":0,"data":{"country":"中国","province":"某省","city":")" + city +
           R"(","ip":"127.0.0.1","server_time":1707012000}})";
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::atomic<int> requests{0};
  std::string answer;
  bool redirect = false;
  std::atomic<bool> hold{false};
  std::mutex holdMutex;
  std::condition_variable released;
  std::pair<std::string, engine::HttpOptions> saved;
};

TEST_F(GeoRequest, OnlyTheThreeCitiesExactlyAreRestricted) {
  struct Case {
    const char* city;
    bool restricted;
  };
  // Near misses stay unrestricted: the name without its last character, or with a space in front.
  for (const Case& c : {Case{"深圳市", true}, Case{"成都市", true}, Case{"南京市", true}, Case{"深圳", false},
                        Case{"北京市", false}, Case{" 深圳市", false}}) {
    answer = Answer(c.city);
    requests = 0;
    EXPECT_EQ(Restricted(), c.restricted) << c.city;
    EXPECT_EQ(requests, 1) << c.city << ": one request however often it is asked";
    // A good answer logs the city alone, restricted or not.
    EXPECT_EQ(engine::Log::TakeLines(), std::vector<std::string>{c.city});
  }
}

TEST_F(GeoRequest, BadAnswersLeaveItUnrestrictedWithOneLogLine) {
  struct Case {
    const char* what;
    std::string body;
    bool redirect = false;
    const char* logStart = "Failed to get city address: ";
  };
  // The rows carry a restricted city where they can, so a gate that searched the text, took a
  // misplaced field or ignored the size cap would answer true and fail.
  const Case cases[] = {
      {"not JSON", "<html>深圳市</html>"},
      {"no data", R"({"code":0,"city":"深圳市"})"},
      {"data not an object", R"({"code":0,"data":"深圳市"})"},
      {"city not a text", R"({"code":0,"data":{"city":7}})"},
      {"over the size cap", R"({"code":0,"data":{"city":"深圳市","pad":")" + std::string(5000, 'x') + "\"}}"},
      {"a redirect", Answer("深圳市"), true},
  };
  for (const Case& c : cases) {
    answer = c.body;
    redirect = c.redirect;
    requests = 0;
    EXPECT_FALSE(Restricted()) << c.what;
    EXPECT_EQ(requests, 1) << c.what << ": no retry";
    auto lines = engine::Log::TakeLines();
    ASSERT_EQ(lines.size(), 1u) << c.what;
    // rfind from position 0 tests for a prefix; the reason after it is left open.
    EXPECT_EQ(lines[0].rfind(c.logStart, 0), 0u) << c.what << ": " << lines[0];
  }
}

TEST_F(GeoRequest, SlowAnswerEndsAtTheTimeLimit) {
  answer = Answer("深圳市");
  hold = true;
  // The handler never answers by itself, so only this limit ends the request. TearDown restores
  // the old options.
  AreaAdMgr::requestOptions.timeoutMs = 200;
  EXPECT_FALSE(Restricted());
  EXPECT_EQ(requests, 1);
  auto lines = engine::Log::TakeLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("Failed to get city address: ", 0), 0u) << lines[0];
}

TEST_F(GeoRequest, PlainHttpIsRefusedOutsideThisMachine) {
  // Refused before any lookup or connection: the name is never resolved.
  AreaAdMgr::endpoint = "http://geo.invalid";
  // The loopback permission from SetUp is still on here, and must not extend to another host.
  EXPECT_FALSE(Restricted());
  auto lines = engine::Log::TakeLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("Failed to get city address: ", 0), 0u) << lines[0];
}

TEST_F(GeoRequest, NoEndpointMakesNoRequest) {
  AreaAdMgr::endpoint.clear();
  EXPECT_FALSE(Restricted());
  // The gate gives up before sending, yet still logs one line that says why.
  EXPECT_EQ(requests, 0);
  EXPECT_EQ(engine::Log::TakeLines(),
            std::vector<std::string>{"Failed to get city address: no geolocation endpoint is set"});
}

}  // namespace
#endif
