#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "rankings_server/ranking_store.h"
#include "scores/ranking_config.h"

namespace zolbrant::rankings {

// A reply to send: status and plain text (the page is HTML).
struct Reply {
  int Status = 200;
  std::string Body;
  std::string ContentType = "text/plain; charset=us-ascii";
};

// The ranking server's rules, without the HTTP around them: who may submit, which scores are
// genuine, what is kept and what the game is told.
class RankingService {
 public:
  using Md5Hex = std::function<std::string(std::string_view)>;
  RankingService(RankingStore& store, RankingConfig secrets, Md5Hex md5);

  // A submission: the raw query (after '?') and the Authorization header.
  Reply Submit(std::string_view query, std::string_view authorization);
  // The current season's rankings, top 100 per game, as a small HTML page.
  Reply RankingPage();
  // For the administrator: the next season begins. Text: 1 to 45 printable ASCII characters.
  Reply NewSeason(const std::string& text);

 private:
  RankingStore& store_;
  RankingConfig secrets_;
  Md5Hex md5_;
};

// Text for an HTML page: &, <, >, " and ' escaped.
std::string HtmlEscape(std::string_view text);

}  // namespace zolbrant::rankings
