/*
 * Runs each GET on its own thread and hands the result over in the Input phase. The thread works
 * on a raw pointer to its Transfer, which is heap-allocated so that its address holds while the
 * vector grows or shrinks.
 */
#include "net/HttpSystem.h"

#include <system_error>

#include "net/CurlFetch.h"

namespace engine {

static const bool registered = World::RegisterSystem([] { return std::make_unique<HttpSystem>(); });

HttpSystem::~HttpSystem() {
  // Every flag is set before the first join, so the transfers wind down together instead of one
  // after another.
  for (auto& t : transfers_) t->cancel = true;
  for (auto& t : transfers_)
    if (t->thread.joinable()) t->thread.join();
}

void HttpSystem::Start(std::shared_ptr<HttpRequest> request, std::string url, HttpOptions options, std::uint64_t frame) {
  auto t = std::make_unique<Transfer>();
  t->request = std::move(request);
  t->startFrame = frame;
  Transfer* raw = t.get();
  try {
    t->thread = std::thread([raw, url = std::move(url), options] {
      raw->result = CurlFetch(url, options, raw->cancel);
      // Pairs with the acquire load in Run: whoever sees the flag also sees the whole result.
      raw->finished.store(true, std::memory_order_release);
    });
  } catch (const std::system_error&) {
    // Out of threads: the failure is reported like any other, in a later frame.
    t->result.error = "cannot start a transfer thread";
    t->finished = true;
  }
  transfers_.push_back(std::move(t));
}

void HttpSystem::Run(FramePhase phase, World& world) {
  if (phase != FramePhase::Input) return;
  // Take the finished transfers out first: a callback may start new requests.
  std::vector<std::unique_ptr<Transfer>> arrived;
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    Transfer& t = **it;
    // A request started in frame 7 is delivered in frame 8 at the earliest, however fast it ended.
    if (world.frameCount() > t.startFrame && t.finished.load(std::memory_order_acquire)) {
      if (t.thread.joinable()) t.thread.join();
      arrived.push_back(std::move(*it));
      it = transfers_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& t : arrived) {
    HttpRequest& r = *t->request;
    r.result_ = std::move(t->result);
    // Set before the callback, which therefore sees its request as done.
    r.done_ = true;
    if (r.onDone_) r.onDone_(r.result_);
  }
}

}  // namespace engine
