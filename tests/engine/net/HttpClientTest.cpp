/*
 * Runs the HTTP client against a small server on the loopback address, and is built only where the
 * HTTP library is present. The fixture binds the server and starts it on a thread of its own for
 * each test; Fetch then steps a fresh world until the request is done, since results are handed
 * over during a step. A table pairs paths and options with the status, body and error wanted, and
 * a last test asks a port where nothing listens.
 */
#include "engine/HttpClient.h"

#ifdef LANEHOLD_HAVE_HTTPLIB
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/World.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrameCap = 5'000'000;  // generous: the transfer runs on another thread

class HttpClient : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    server.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("boom", "text/plain");
    });
    server.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'x'), "text/plain");
    });
    // Chunked: no length is announced, so only the body callback can stop it.
    server.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
      // Called again and again with the bytes sent so far: ten pieces of 500 go out, and at offset
      // 5000 the body is ended.
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        if (offset >= 5000) {
          sink.done();
        } else {
          sink.write(std::string(500, 'y').data(), 500);
        }
        return true;
      });
    });
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    // The port is bound before the thread starts, so its number is known and Url can be used once
    // SetUp returns.
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  void TearDown() override {
    // Stopping comes first: listen_after_bind blocks its thread until then, and join would
    // otherwise wait for ever.
    server.stop();
    thread.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // Pumps frames until the result arrives; checks it came on this thread in a later frame.
  engine::HttpResult Fetch(const std::string& url, engine::HttpOptions options) {
    engine::World world;
    const auto startFrame = world.frameCount();
    int calls = 0;
    std::uint64_t deliveredIn = 0;
    const auto self = std::this_thread::get_id();
    // The callback writes to locals by reference, so the request has to finish before this
    // function returns.
    auto req = engine::HttpClient::Get(
        url,
        [&](const engine::HttpResult&) {
          ++calls;
          deliveredIn = world.frameCount();
          EXPECT_EQ(std::this_thread::get_id(), self);
        },
        options);
    for (int i = 0; i < kFrameCap && !req->done(); ++i) {
      world.Step(kFrame);
      std::this_thread::yield();
    }
    EXPECT_TRUE(req->done()) << url;
    EXPECT_EQ(calls, 1);
    EXPECT_GT(deliveredIn, startFrame);
    return req->result();
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
};

TEST_F(HttpClient, ResultsArriveOnMainThread) {
  engine::HttpOptions loopback;
  loopback.allowLoopbackHttp = true;
  engine::HttpOptions capped = loopback;
  capped.maxBodyBytes = 1000;

  // What a case expects of the result. A failed one can still carry a status: going over the cap
  // gives 200 with an empty body, while a 500 keeps its body.
  struct Case {
    std::string path;
    engine::HttpOptions options;
    long status;
    std::string body;
    std::string errorHas;  // empty: success
  };
  const Case cases[] = {
      {"/ok", loopback, 200, "hello", ""},
      {"/fail", loopback, 500, "boom", "500"},
      {"/moved", loopback, 302, "", "302"},  // redirects are not followed
      {"/big", capped, 200, "", "exceeds 1000"},
      {"/chunked", capped, 200, "", "exceeds 1000"},
      {"/big", loopback, 200, std::string(5000, 'x'), ""},
      {"/ok", engine::HttpOptions{}, 0, "", "http"},  // plain http needs the loopback option
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto r = Fetch(Url(c.path), c.options);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
    if (c.errorHas.empty()) {
      EXPECT_TRUE(r.ok()) << r.error;
    } else {
      EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
    }
  }
}

TEST_F(HttpClient, RefusedConnectionReportsError) {
  // A bound socket that does not listen refuses connections, and keeps the port from others.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  // The zeroed address asks for port 0, which lets the system pick a free one; this reads back
  // which it picked, in network byte order.
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);

  engine::HttpOptions loopback;
  loopback.allowLoopbackHttp = true;
  auto r = Fetch("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/ok", loopback);
  ::close(fd);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.ok());
}

}  // namespace
#endif
