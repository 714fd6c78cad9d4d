/*
 * Runs ranking requests as basic-authenticated HTTP GETs through libcurl. Get starts one worker
 * thread per request, which calls Perform and hands the reply to post_ for the game's thread. The
 * destructor sets closing_, which Perform's progress callback turns into an abort, then joins
 * every worker. Bodies are capped and redirects are not followed.
 */
#include "platform/system/curl_http_client.h"

#include <curl/curl.h>

#include <memory>
#include <utility>

namespace zolbrant {
namespace {

// A ranking reply is a sentence; anything this large is not one.
constexpr std::size_t kMaxBody = 64 * 1024;

struct Received {
  std::string body;
  bool too_large = false;
};

// The write callback collects the body; returning fewer bytes than given makes curl end the
// transfer with an error, which Perform reports as too large.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
  auto* received = static_cast<Received*>(user);
  const std::size_t bytes = size * count;
  if (received->body.size() + bytes > kMaxBody) {
    received->too_large = true;
    return 0;  // ends the transfer
  }
  received->body.append(data, bytes);
  return bytes;
}

// Returning non-zero aborts the transfer, so the abort flag is polled for as long as the request
// runs.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

// curl_global_init must run once before any handle is made; call_once keeps several clients from
// repeating it.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlHttpClient::CurlHttpClient(Poster post) : post_(std::move(post)) {
  GlobalInit();
}

CurlHttpClient::~CurlHttpClient() {
  closing_ = true;
  std::vector<std::thread> workers;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    workers.swap(workers_);
  }
  for (std::thread& worker : workers) worker.join();
}

HttpReply CurlHttpClient::Perform(const HttpRequest& request, const std::atomic<bool>& abort) {
  HttpReply reply;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                 &curl_easy_cleanup);
  if (!curl) {
    reply.Error = "no HTTP client";
    return reply;
  }
  Received received;
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  // Keeps libcurl from using signals for its time-outs, which matters because transfers run on
  // worker threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(request.TimeoutSeconds));
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.TimeoutSeconds));
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
  curl_easy_setopt(c, CURLOPT_USERNAME, request.User.c_str());
  curl_easy_setopt(c, CURLOPT_PASSWORD, request.Password.c_str());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &received);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&abort));
  // The local ranking server is never reached through a proxy.
  curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");

  const CURLcode result = curl_easy_perform(c);
  if (result != CURLE_OK) {
    reply.Error = received.too_large ? "the reply is too large" : curl_easy_strerror(result);
    return reply;
  }
  // The status is read only after a completed transfer, so an HTTP error status still counts as
  // delivered.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.Status);
  reply.Delivered = true;
  reply.Body = std::move(received.body);
  return reply;
}

void CurlHttpClient::Get(const HttpRequest& request, std::function<void(HttpReply)> done) {
  const std::lock_guard<std::mutex> lock(mutex_);
  workers_.emplace_back([this, request, done = std::move(done)]() mutable {
    HttpReply reply = Perform(request, closing_);
    // A reply that finishes while the client is closing is dropped, so post_ is not called during
    // teardown.
    if (closing_) return;
    post_([done = std::move(done), reply = std::move(reply)]() mutable { done(std::move(reply)); });
  });
}

}  // namespace zolbrant
