// zolbrant-rankings: the game's online ranking server.
//
//   zolbrant-rankings --port N [--db FILE] [--config FILE] [--host ADDRESS]
//       serves submissions and the ranking page until Ctrl+C or SIGTERM; --port 0 takes a free
//       port. The first line on standard output names the address it listens on.
//   zolbrant-rankings --db FILE --new-season TEXT
//       starts the next score season; games on an older one are told to reset their scores.
#include <httplib.h>

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "platform/system/openssl_digest.h"
#include "platform/system/posix_file_system.h"
#include "rankings_server/ranking_service.h"
#include "rankings_server/sqlite_ranking_store.h"
#include "scores/ranking_config.h"
#include "scores/score_records.h"
#include "scores/score_submission.h"

namespace {

using namespace zolbrant;
using namespace zolbrant::rankings;

struct Options {
  std::optional<int> Port;
  std::string Db = "rankings.db";
  std::string Config;
  std::string Host = "127.0.0.1";
  std::optional<std::string> NewSeason;
};

int Usage() {
  std::cerr << "usage: zolbrant-rankings --port N [--db FILE] [--config FILE] [--host ADDRESS]\n"
               "       zolbrant-rankings [--db FILE] --new-season TEXT\n";
  return 2;
}

std::optional<Options> ReadOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string value = argv[++i];
    if (arg == "--port") {
      try {
        std::size_t used = 0;
        const int port = std::stoi(value, &used);
        if (used != value.size() || port < 0 || port > 65535) return std::nullopt;
        o.Port = port;
      } catch (const std::exception&) {
        return std::nullopt;
      }
    } else if (arg == "--db") {
      o.Db = value;
    } else if (arg == "--config") {
      o.Config = value;
    } else if (arg == "--host") {
      o.Host = value;
    } else if (arg == "--new-season") {
      o.NewSeason = value;
    } else {
      return std::nullopt;
    }
  }
  if (o.Port.has_value() == o.NewSeason.has_value()) return std::nullopt;
  return o;
}

void Send(httplib::Response& res, const Reply& reply) {
  res.status = reply.Status;
  if (reply.Status == 401) res.set_header("WWW-Authenticate", "Basic realm=\"rankings\"");
  res.set_content(reply.Body, reply.ContentType.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = ReadOptions(argc, argv);
  if (!options) return Usage();

  // The same secrets as the game: the defaults, or a game's ranking.cfg.
  RankingConfig secrets = DefaultRankingConfig();
  if (!options->Config.empty()) {
    const auto bytes = PosixFileSystem().ReadWholeFile(options->Config, 64 * 1024);
    if (!bytes) {
      std::cerr << "zolbrant-rankings: cannot read " << options->Config << "\n";
      return 1;
    }
    secrets = ParseRankingConfig(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  }

  std::optional<SqliteRankingStore> store;
  try {
    store.emplace(options->Db, std::string(kDefaultTokenText));
  } catch (const std::exception& e) {
    std::cerr << "zolbrant-rankings: " << e.what() << "\n";
    return 1;
  }
  OpenSslDigest digest;
  RankingService service(*store, secrets,
                         [&digest](std::string_view text) { return digest.Md5Hex(text); });

  if (options->NewSeason) {
    const Reply reply = service.NewSeason(*options->NewSeason);
    (reply.Status == 200 ? std::cout : std::cerr) << reply.Body;
    return reply.Status == 200 ? 0 : 1;
  }

  // Ctrl+C and SIGTERM are taken by a thread of their own, which stops the server cleanly.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  httplib::Server server;
  server.set_read_timeout(10, 0);
  server.set_write_timeout(10, 0);
  server.set_payload_max_length(4096);
  server.Get(
      std::string(kSubmissionPath), [&](const httplib::Request& req, httplib::Response& res) {
        const std::size_t question = req.target.find('?');
        const std::string_view query = question == std::string::npos
                                           ? std::string_view{}
                                           : std::string_view(req.target).substr(question + 1);
        Send(res, service.Submit(query, req.get_header_value("Authorization")));
      });
  server.Get("/", [&](const httplib::Request&, httplib::Response& res) {
    Send(res, service.RankingPage());
  });
  // Runs for every status from 400 on; our own refusals already carry their reason.
  server.set_error_handler(
      httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        const std::string text = res.status == 404 ? "Not found.\n" : "Refused: a bad request.\n";
        res.set_content(text, "text/plain; charset=us-ascii");
        return httplib::Server::HandlerResponse::Handled;
      }));
  server.set_exception_handler(
      [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 500;
        res.set_content("The server had a problem, please try again later.\n",
                        "text/plain; charset=us-ascii");
      });

  int port = *options->Port;
  if (port == 0) {
    port = server.bind_to_any_port(options->Host);
  } else if (!server.bind_to_port(options->Host, port)) {
    port = -1;
  }
  if (port < 0) {
    std::cerr << "zolbrant-rankings: cannot listen on " << options->Host << ":" << *options->Port
              << "\n";
    return 1;
  }

  std::atomic<bool> signalled{false};
  std::atomic<bool> listen_ended{false};
  std::thread stopper([&server, &signalled, &listen_ended, stop_signals] {
    int signal = 0;
    sigwait(&stop_signals, &signal);
    signalled = true;
    // A signal can arrive before the listen loop runs, and a stop only takes hold once it does.
    while (!listen_ended) {
      if (server.is_running()) {
        server.stop();
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  std::cout << "zolbrant-rankings listening on http://" << options->Host << ":" << port
            << " (database " << options->Db << ")" << std::endl;
  const bool clean = server.listen_after_bind();
  listen_ended = true;
  // listen ended on its own (not by a signal): wake the signal thread so it can be joined.
  if (!signalled) pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  std::cout << "zolbrant-rankings stopped" << std::endl;
  return clean ? 0 : 1;
}
