#pragma once
// Owns the transfers a world started and hands their results back on the main thread.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/HttpClient.h"
#include "engine/World.h"

namespace engine {

class HttpSystem final : public System {
 public:
  /// Cancels the transfers still running and waits for their threads.
  ~HttpSystem() override;

  /// Runs the GET on a new thread; the result goes to `request` in a frame after `frame`.
  void Start(std::shared_ptr<HttpRequest> request, std::string url, HttpOptions options, std::uint64_t frame);

  /// At the start of each frame: delivers the results that have arrived.
  void Run(FramePhase phase, World& world) override;

 private:
  struct Transfer {
    std::shared_ptr<HttpRequest> request;
    std::uint64_t startFrame = 0;
    std::atomic<bool> cancel{false};
    std::atomic<bool> finished{false};
    HttpResult result;  // written by the thread before `finished`, read after it
    std::thread thread;
  };
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
