/*
 * Renders a ReplaySummary as one text line or one JSON object, in the fixed order of the fields
 * table, with the ledger last.
 */
#include "replay/replay_summary.h"

#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

namespace zolbrant {
namespace {

std::string Money(double value) {
  char text[64];
  // Always two decimals, so 12.5 is written 12.50.
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

std::string FormatReplaySummary(const ReplaySummary& s, bool json) {
  // Every value is a number, left unquoted in JSON; only the ledger is text.
  const std::vector<std::pair<const char*, std::string>> fields = {
      {"games", std::to_string(s.Games)},
      {"credits", Money(s.Credits)},
      {"bank", Money(s.Bank)},
      {"current_win", Money(s.CurrentWin)},
      {"total_bet", Money(s.TotalBet)},
      {"total_won", Money(s.TotalWon)},
      {"free_games_awarded", std::to_string(s.FreeGamesAwarded)},
      {"free_games_played", std::to_string(s.FreeGamesPlayed)},
      {"features", std::to_string(s.Features)},
      {"flower_bonuses", std::to_string(s.FlowerBonuses)},
      {"card_gambles", std::to_string(s.CardGambles)},
      {"roulette_spins", std::to_string(s.RouletteSpins)},
      {"virtual_ms", std::to_string(s.VirtualMs)},
  };
  std::string out = json ? "{" : "";
  for (const auto& [name, value] : fields) {
    if (json) {
      // Each field is followed by ", ", and the ledger, always written last, closes the object
      // without a trailing comma.
      out += JsonString(name) + ": " + value + ", ";
    } else {
      out += std::string(name) + "=" + value + " ";
    }
  }
  if (json) return out + "\"ledger\": " + JsonString(s.Ledger) + "}";
  // In the text form any verdict other than "ok" is quoted and escaped as JSON, so its spaces stay
  // within the one ledger field.
  return out + "ledger=" + (s.Ledger == "ok" ? s.Ledger : JsonString(s.Ledger));
}

}  // namespace zolbrant
