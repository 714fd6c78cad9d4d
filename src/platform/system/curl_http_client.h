#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http.h"

namespace zolbrant {

// HTTP over libcurl. Each request runs on a worker thread of its own; its reply is handed to
// post, which must run the given function on the game's thread (the desktop pushes it through
// the host's event pump). Closing the client aborts requests still out and waits for their
// threads; their replies are dropped.
class CurlHttpClient final : public HttpClient {
 public:
  using Poster = std::function<void(std::function<void()>)>;
  explicit CurlHttpClient(Poster post);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  void Get(const HttpRequest& request, std::function<void(HttpReply)> done) override;

  // The request as it runs on a worker: blocking, bounded by the request's time-out. abort
  // ends it early when it becomes true.
  static HttpReply Perform(const HttpRequest& request, const std::atomic<bool>& abort);

 private:
  Poster post_;
  std::atomic<bool> closing_{false};
  std::mutex mutex_;
  std::vector<std::thread> workers_;
};

}  // namespace zolbrant
