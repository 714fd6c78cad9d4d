/*
 * Checks a score submission sent as a query string, and decodes a Basic authorization header.
 * ParseSubmission splits the query on "&&" and looks up each name in kFieldNames. It refuses a
 * name that appears twice, percent-decodes the value and hands it to CheckField, which tests that
 * field's own form and range and copies it into the Submission. The first failure ends parsing
 * with its reason, and missing fields are reported only once the whole query has been read.
 * ParseBasicAuthorization decodes the base64 itself and splits user from password.
 */
#include "rankings_server/submission_parser.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "scores/ranking_account.h"  // IsValidAccountCode

namespace zolbrant::rankings {
namespace {

// A name's position here is the index CheckField switches on, so reordering or inserting a name
// means renumbering the cases; the size also sizes ParseSubmission's seen flags.
constexpr std::array<std::string_view, 14> kFieldNames = {"GRC", "S", "GT", "RC", "GV", "SC", "BET",
                                                          "GP",  "H", "TV", "GC", "N",  "SP", "C5"};

// One hex digit of either case as 0..15, or -1, which PercentDecode treats as a broken escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// True for 1 to max ASCII digits; empty text fails, so no required field can be blank.
bool AllDigits(std::string_view text, std::size_t max) {
  return !text.empty() && text.size() <= max &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Exactly `size` characters of lowercase hex; uppercase A-F fails.
bool IsLowerHex(std::string_view text, std::size_t size) {
  return text.size() == size && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// The whole text must parse as a T: a trailing character fails, and so does a value out of T's
// range, such as "3000000000" read into int32.
template <typename T>
bool ToNumber(std::string_view text, T& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size();
}

// Each field's own rule; an empty string when it holds, else the reason.
std::string CheckField(std::size_t index, const std::string& v, Submission& s) {
  switch (index) {
    case 0:
      if (!IsValidAccountCode(v)) return "the account code is not valid";
      s.AccountCode = v;
      return {};
    case 1:
      // Up to 15 digits with no leading zero rules out 0 and "007" and keeps the value inside
      // int64.
      if (!AllDigits(v, 15) || v.front() == '0' || !ToNumber(v, s.Score))
        return "the score must be a whole number from 1 to 999999999999999";
      s.ScoreText = v;
      return {};
    case 2:
      if (!AllDigits(v, 4)) return "the game code is not valid";
      s.GameCode = v;
      return {};
    case 3:
      if (!AllDigits(v, 2) || !ToNumber(v, s.ReelCount)) return "the reel count is not valid";
      return {};
    case 4:
      if (v.empty() || v.size() > 20 || !std::all_of(v.begin(), v.end(), [](char c) {
            return (c >= '0' && c <= '9') || c == '.';
          }))
        return "the version is not valid";
      s.Version = v;
      return {};
    case 5:
      if (!IsLowerHex(v, 32)) return "the score check is not valid";
      s.ScoreCheck = v;
      return {};
    case 6:
      if (!AllDigits(v, 4) || !ToNumber(v, s.Bet) || s.Bet > 1000) return "the bet is not valid";
      return {};
    case 7:
      if (!AllDigits(v, 10) || !ToNumber(v, s.GamesPlayed) || s.GamesPlayed > 2147483647)
        return "the number of games played is not valid";
      return {};
    case 8:
      if (!AllDigits(v, 6)) return "the machine id is not valid";
      s.MachineId = v;
      return {};
    case 9: {
      // A season may be negative: a single leading '-' is set aside for the digit test, while
      // ToNumber reads the sign from the full text; "-" alone leaves no digits and fails.
      const std::string_view digits = v.starts_with('-') ? std::string_view(v).substr(1) : v;
      if (!AllDigits(digits, 10) || !ToNumber(v, s.Token)) return "the season is not valid";
      return {};
    }
    case 10:
      if (!AllDigits(v, 10)) return "the format code is not valid";
      s.FormatCode = v;
      return {};
    case 11:
      if (v.empty() || v.size() > 64 ||
          !std::all_of(v.begin(), v.end(), [](char c) { return c > 0x20 && c < 0x7F; }))
        return "the computer name is not valid";
      s.ComputerName = v;
      return {};
    case 12:
      // At most four digits with a floor of 1000 leaves 1000..9999.
      if (!AllDigits(v, 4) || !ToNumber(v, s.Installation) || s.Installation < 1000)
        return "the installation number is not valid";
      return {};
    case 13:
      // Either the literal CSI, or OK followed by 32 lowercase hex digits, 34 characters in all.
      if (!(v == "CSI" || (v.starts_with("OK") && IsLowerHex(std::string_view(v).substr(2), 32))))
        return "the record check is not valid";
      s.RecordCheck = v;
      return {};
    default:
      return "an unknown field";
  }
}

}  // namespace

std::optional<std::string> PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // An escape needs two characters after '%', so "%4" at the end or a lone trailing '%' fails.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // A decoded byte may take any value, 0 and bytes above 0x7F included; the field checks decide
    // what is allowed.
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

ParsedSubmission ParseSubmission(std::string_view query) {
  const auto refuse = [](std::string reason) { return ParsedSubmission{std::nullopt, reason}; };
  if (query.size() > kMaxQueryLength) return refuse("the request is too long");
  Submission s;
  std::array<bool, kFieldNames.size()> seen{};
  while (true) {
    // Only a double ampersand separates fields, and the split runs before decoding, so a value can
    // hold a single '&' or an escaped "%26%26" without ending the field.
    const std::size_t end = std::min(query.find("&&"), query.size());
    const std::string_view part = query.substr(0, end);
    const std::size_t equals = part.find('=');
    // Reached by an empty query, an empty piece between separators or a trailing "&&".
    if (equals == std::string_view::npos) return refuse("a field has no value");
    const std::string_view name = part.substr(0, equals);
    const auto found = std::find(kFieldNames.begin(), kFieldNames.end(), name);
    if (found == kFieldNames.end()) return refuse("the request has an unknown field");
    const auto index = static_cast<std::size_t>(found - kFieldNames.begin());
    if (seen[index]) return refuse("the field " + std::string(name) + " appears twice");
    seen[index] = true;
    const auto value = PercentDecode(part.substr(equals + 1));
    if (!value) return refuse("the field " + std::string(name) + " has a broken escape");
    if (std::string reason = CheckField(index, *value, s); !reason.empty()) return refuse(reason);
    if (end == query.size()) break;
    query.remove_prefix(end + 2);
  }
  // Only the first absent field is named, in kFieldNames order.
  for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
    if (!seen[i]) return refuse("the field " + std::string(kFieldNames[i]) + " is missing");
  }
  return ParsedSubmission{std::move(s), {}};
}

std::optional<BasicCredentials> ParseBasicAuthorization(std::string_view header) {
  constexpr std::string_view kBasic = "Basic ";
  // The 512-character cap bounds the decoded string; the prefix must match "Basic " exactly, case
  // and single space included.
  if (!header.starts_with(kBasic) || header.size() > 512) return std::nullopt;
  header.remove_prefix(kBasic.size());
  static constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string decoded;
  std::uint32_t bits = 0;
  int count = 0;
  for (const char c : header) {
    // Decoding stops at the first '=', and whatever follows it is ignored.
    if (c == '=') break;
    const std::size_t at = kAlphabet.find(c);
    if (at == std::string_view::npos) return std::nullopt;
    // Each character adds six bits; once eight or more are held the top byte is emitted, so four
    // characters give three bytes and leftover bits under eight are dropped.
    bits = bits << 6 | static_cast<std::uint32_t>(at);
    count += 6;
    if (count >= 8) {
      count -= 8;
      decoded += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  // The split is at the first colon, so a password may hold colons, and an empty user or password
  // is accepted.
  const std::size_t colon = decoded.find(':');
  if (colon == std::string::npos) return std::nullopt;
  return BasicCredentials{decoded.substr(0, colon), decoded.substr(colon + 1)};
}

}  // namespace zolbrant::rankings
