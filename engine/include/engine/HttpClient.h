#pragma once
/// HTTP GET off the main thread. The transfer runs on its own thread; its result is handed to the
/// main thread at the start of a later frame of the world that made the request, where `done()`
/// turns true and the callback runs. A routine waits for it with
/// `co_await engine::WaitUntil{[r] { return r->done(); }}`.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpResult {
  long status = 0;    ///< HTTP status; 0 when no answer arrived
  std::string body;   ///< the reply body (also for error statuses), at most the cap
  std::string error;  ///< empty on success; else a transport failure, a status outside 200-299
                      ///< (redirects are not followed) or a body over the cap
  bool ok() const { return error.empty(); }
};

struct HttpOptions {
  /// Largest body accepted; a longer one fails the request.
  std::size_t maxBodyBytes = 1 << 20;
  /// Permits plain http to 127.0.0.1, ::1 and localhost (test servers). Otherwise only https.
  bool allowLoopbackHttp = false;
  /// Longest the whole transfer may take, in milliseconds (connecting: at most 10 s of it).
  long timeoutMs = 30000;
};

class HttpRequest {
 public:
  /// True once the result has been delivered on the main thread.
  bool done() const { return done_; }
  /// Valid once done().
  const HttpResult& result() const { return result_; }

 private:
  friend class HttpClient;
  friend class HttpSystem;
  bool done_ = false;
  HttpResult result_;
  std::function<void(const HttpResult&)> onDone_;
};

class HttpClient {
 public:
  /// Starts a GET of `url` for the current world. Certificates are verified, redirects are not
  /// followed, the connection must be made within 10 s and the whole transfer within
  /// `options.timeoutMs` (30 s), and a transfer slower than 64 bytes/s for 10 s is dropped.
  /// `onDone` (optional) runs on the main thread with the result. Without a world the request is
  /// done at once with an error and `onDone` is not called.
  static std::shared_ptr<HttpRequest> Get(const std::string& url,
                                          std::function<void(const HttpResult&)> onDone = {},
                                          HttpOptions options = {});
};

}  // namespace engine
