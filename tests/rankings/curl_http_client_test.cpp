/*
 * Exercises CurlHttpClient against loopback sockets. A listener that takes connections into its
 * backlog but never reads or writes makes a request hang until its time-out. A closed port fails
 * at once. A non-web URL is not fetched. The static Perform call is tested directly with an abort
 * flag that stays false. The instance Get path is tested with a posting callback that captures the
 * reply's work. This shows the reply runs only when the caller runs that work, and that destroying
 * the client with a request still out posts nothing more.
 */
#include "platform/system/curl_http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace zolbrant {
namespace {

// A loopback port that takes connections into its backlog and never answers them.
class SilentServer {
 public:
  SilentServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The address has port 0, so bind lets the kernel pick a free port; getsockname then reads
    // back which one was chosen.
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(fd_, 4);
    socklen_t size = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { close(fd_); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST(CurlHttpClient, ARequestThatHangsEndsAtItsTimeOut) {
  SilentServer server;
  HttpRequest request;
  request.Url = server.Url();
  request.TimeoutSeconds = 1;
  const std::atomic<bool> no_abort{false};
  const HttpReply reply = CurlHttpClient::Perform(request, no_abort);
  EXPECT_FALSE(reply.Delivered);
  // Searching for "imeout" matches the time-out text whether it starts with a capital or not; the
  // one-second limit keeps the test short.
  EXPECT_NE(reply.Error.find("imeout"), std::string::npos) << reply.Error;
}

TEST(CurlHttpClient, OnlyWebSchemesAreFetched) {
  HttpRequest request;
  request.Url = "file:///etc/hostname";
  const std::atomic<bool> no_abort{false};
  EXPECT_FALSE(CurlHttpClient::Perform(request, no_abort).Delivered);
}

TEST(CurlHttpClient, TheAnswerIsPostedAndClosingDropsARequestStillOut) {
  SilentServer server;
  std::mutex mutex;
  std::condition_variable posted;
  std::function<void()> work;
  int posts = 0;
  {
    CurlHttpClient client([&](std::function<void()> w) {
      const std::lock_guard<std::mutex> lock(mutex);
      work = std::move(w);
      ++posts;
      posted.notify_all();
    });
    HttpRequest request;
    request.Url = "http://127.0.0.1:1/";  // nothing listens there: refused at once
    bool done = false;
    client.Get(request, [&](HttpReply reply) {
      done = true;
      EXPECT_FALSE(reply.Delivered);
    });
    {
      std::unique_lock<std::mutex> lock(mutex);
      posted.wait(lock, [&] { return posts == 1; });
    }
    EXPECT_FALSE(done);  // only the game's thread runs the answer
    work();
    EXPECT_TRUE(done);

    request.Url = server.Url();  // never answers; the client closes with it out
    client.Get(request, [](HttpReply) { ADD_FAILURE() << "answered after closing"; });
  }
  // Exactly one post happened, so the second request, still out when the client was destroyed,
  // never reached the callback.
  EXPECT_EQ(posts, 1);
}

}  // namespace
}  // namespace zolbrant
