#include "net/CurlFetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

struct Sink {
  std::string& body;
  std::size_t cap;
  bool overflow = false;
};

// The cap is enforced here, not only through CURLOPT_MAXFILESIZE: that one trusts the announced
// length and does not see chunked replies.
std::size_t OnBody(char* data, std::size_t size, std::size_t n, void* user) {
  auto& sink = *static_cast<Sink*>(user);
  const std::size_t len = size * n;
  if (len > sink.cap - sink.body.size()) {
    sink.overflow = true;
    return 0;  // makes libcurl stop with a write error
  }
  sink.body.append(data, len);
  return len;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

// Plain http is only for test servers on this machine.
bool IsLoopbackHttp(const std::string& url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), curl_url_cleanup);
  if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  char* scheme = nullptr;
  char* host = nullptr;
  bool loopback = false;
  if (curl_url_get(u.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(u.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK) {
    const std::string h = host;
    loopback = std::string(scheme) == "http" && (h == "127.0.0.1" || h == "localhost" || h == "[::1]");
  }
  curl_free(scheme);
  curl_free(host);
  return loopback;
}

}  // namespace

HttpResult CurlFetch(const std::string& url, const HttpOptions& options, const std::atomic<bool>& cancel) {
  HttpResult r;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    r.error = "cannot start a transfer";
    return r;
  }
  CURL* c = curl.get();
  Sink sink{r.body, options.maxBodyBytes};
  char errors[CURL_ERROR_SIZE] = {};
  const bool plainHttp = options.allowLoopbackHttp && IsLoopbackHttp(url);

  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, plainHttp ? "http" : "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, std::min(10000L, options.timeoutMs));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, options.timeoutMs);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 64L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 10L);
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBodyBytes));
  curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // signals cannot be used off the main thread
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &cancel);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errors);

  const CURLcode rc = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
  if (sink.overflow || rc == CURLE_FILESIZE_EXCEEDED) {
    r.body.clear();
    r.error = "reply body exceeds " + std::to_string(options.maxBodyBytes) + " bytes";
  } else if (rc != CURLE_OK) {
    r.error = errors[0] ? errors : curl_easy_strerror(rc);
  } else if (r.status < 200 || r.status > 299) {
    // Redirects are not followed, so a 3xx is as much a failure as a 4xx or 5xx.
    r.error = "HTTP status " + std::to_string(r.status);
  }
  return r;
}

}  // namespace engine
