#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/http.h"

namespace zolbrant {

// A line to nowhere, for replays and tests that must never reach a server: every request is
// answered, on the game's thread like a real reply, as not delivered.
class OfflineHttpClient final : public HttpClient {
 public:
  using Poster = std::function<void(std::function<void()>)>;
  explicit OfflineHttpClient(Poster post) : post_(std::move(post)) {}

  void Get(const HttpRequest& request, std::function<void(HttpReply)> done) override {
    requests_.push_back(request);
    post_([done = std::move(done)] {
      HttpReply reply;
      reply.Error = "offline";
      done(reply);
    });
  }

  // Every request asked for so far.
  const std::vector<HttpRequest>& Requests() const { return requests_; }

 private:
  Poster post_;
  std::vector<HttpRequest> requests_;
};

}  // namespace zolbrant
