// The ranking server's query parser and authorization reader take any bytes from the network:
// they must never crash, and what they accept must follow the field rules.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rankings_server/submission_parser.h"
#include "scores/ranking_account.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zolbrant;
  using namespace zolbrant::rankings;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ParsedSubmission parsed = ParseSubmission(text);
  if (parsed.Value.has_value() == !parsed.Error.empty()) std::abort();
  if (parsed.Value) {
    const Submission& s = *parsed.Value;
    if (!IsValidAccountCode(s.AccountCode) || s.Score < 1 || s.Score > 999999999999999 ||
        s.ScoreText.size() > 15 || s.Bet < 0 || s.Bet > 1000 || s.ScoreCheck.size() != 32 ||
        s.ComputerName.empty() || s.ComputerName.size() > 64 || s.Installation < 1000 ||
        s.Installation > 9999)
      std::abort();
  }
  if (const auto decoded = PercentDecode(text); decoded && decoded->size() > size) std::abort();
  if (const auto c = ParseBasicAuthorization(text); c && c->User.size() + c->Password.size() > size)
    std::abort();
  return 0;
}
