#pragma once
#include <functional>
#include <string>

namespace zolbrant {

// One GET with basic authentication.
struct HttpRequest {
  std::string Url;
  std::string User;
  std::string Password;
  int TimeoutSeconds = 10;  // a request that hangs longer ends as a failure
};

// What came back. Delivered is false when no reply arrived (no connection, time-out, refused
// TLS); Error then says why in a few words.
struct HttpReply {
  bool Delivered = false;
  long Status = 0;
  std::string Body;
  std::string Error;
};

// HTTP for the game: requests run away from the drawing thread, and the answer comes back on
// the game's own thread (from inside the host's message pump), so the window stays responsive
// and the handler may touch the game freely.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Starts a GET; done is called exactly once, later, on the game's thread.
  virtual void Get(const HttpRequest& request, std::function<void(HttpReply)> done) = 0;
};

}  // namespace zolbrant
