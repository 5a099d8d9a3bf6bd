#include "engine/HttpClient.h"

#include <curl/curl.h>

#include <mutex>

#include "net/HttpSystem.h"

namespace engine {

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, std::function<void(const HttpResult&)> onDone,
                                             HttpOptions options) {
  // libcurl's global set-up is not thread-safe: do it here, on the main thread, before any transfer.
  static std::once_flag curlReady;
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  auto request = std::make_shared<HttpRequest>();
  request->onDone_ = std::move(onDone);
  World* world = World::CurrentOrNull();
  HttpSystem* system = world ? world->GetSystem<HttpSystem>() : nullptr;
  if (!system) {
    request->result_.error = "no world to deliver the result to";
    request->done_ = true;
    return request;
  }
  system->Start(request, url, options, world->frameCount());
  return request;
}

}  // namespace engine
