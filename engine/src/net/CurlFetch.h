#pragma once
// One blocking GET through libcurl, run on a transfer thread.
#include <atomic>
#include <string>

#include "engine/HttpClient.h"

namespace engine {

/// Fetches `url` under the client's rules; gives up soon after `cancel` is set.
HttpResult CurlFetch(const std::string& url, const HttpOptions& options, const std::atomic<bool>& cancel);

}  // namespace engine
