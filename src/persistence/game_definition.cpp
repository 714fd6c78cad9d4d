/*
 * Reads and writes the 904-byte game definition record and converts its money value to and from
 * text. DecodeGameDef and EncodeGameDef map the record's fields to fixed offsets through the
 * record codec. ReadGameFile reports the record for the game manager, while LoadGameDef reads it
 * at start-up, rejects values outside the editor's ranges and only then copies it into the
 * session. FinalWriteGameFile goes the other way: it parses the denomination text first, fills the
 * record from the editor input and replaces the file. ParseDenomination and FormatDenomination
 * work on Currency's raw value in ten-thousandths.
 */
#include "persistence/game_definition.h"

#include <limits>

#include "persistence/record_codec.h"

namespace zolbrant {
namespace {

// Field offsets in the packed record.
constexpr std::size_t kReservedText1At = 0;    // shortstring[100]
// Each short string takes a length byte plus its maximum, so the next field starts at offset + 1 +
// max: 0 + 1 + 100 = 101.
constexpr std::size_t kReservedText2At = 101;  // shortstring[190]
constexpr std::size_t kFeatureTypeAt = 292;    // i32
constexpr std::size_t kReserved1At = 296;      // i32
constexpr std::size_t kReserved2At = 300;      // i32
constexpr std::size_t kGameNameAt = 304;       // shortstring[100]
constexpr std::size_t kPaytableText1At = 405;  // shortstring[100]
constexpr std::size_t kPaytableText2At = 506;  // shortstring[100]
// 607: one unused byte
constexpr std::size_t kGameTypeAt = 608;  // i32
// 612: four unused bytes
constexpr std::size_t kDenominationAt = 616;  // i64, value x 10000
// A denomination of 0.02 is stored as raw 200.
constexpr std::size_t kUnusedTailAt = 624;    // 280 unused bytes to the end

// These tie the offsets to the header's maximums, so changing a maximum stops compilation instead
// of silently shifting the fields behind it.
static_assert(kReservedText2At == kReservedText1At + 1 + kGameDefReservedText1Max);
static_assert(kFeatureTypeAt == kReservedText2At + 1 + kGameDefReservedText2Max);
static_assert(kPaytableText2At + 1 + kGameDefTextMax == 607);
static_assert(kUnusedTailAt + 280 == kGameDefSize);
static_assert(kGameDefSize == 904);

// The editor's texts are typed as UTF-8: cut to the field without splitting a character.
std::string CutText(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return std::string(text);
  // The loop steps back while text[cut] is a continuation byte (10xxxxxx), so the cut lands before
  // the lead byte of a character that would be split: with max 3 and "ab" followed by a two-byte
  // character, text[3] is a continuation byte and the result is "ab".
  std::size_t cut = max_bytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut));
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Appends one decimal digit to an integer, failing on overflow.
bool PushDigit(std::int64_t& value, int digit) {
  // The builtins store the wrapped result and return true on overflow, so value holds garbage
  // after a failure and callers give up on it.
  return !__builtin_mul_overflow(value, 10, &value) &&
         !__builtin_add_overflow(value, digit, &value);
}

// The editor's lists offer codes 0 to 29 (-1 when nothing is chosen); the statistics page also
// knows game type 176000. A credit is worth more than nothing and at most 1000.00.
constexpr std::int32_t kHighestListCode = 29;
constexpr std::int32_t kWideGameType = 176000;
constexpr std::int64_t kHighestDenominationRaw = 1000 * 10000;

// Plausible means a game type of -1..29 or exactly 176000, a feature type of -1..29 and a raw
// denomination above 0 and at most 10000000, which is 1000.00.
bool PlausibleDefinition(const GameDefRecord& r) {
  const auto listed = [](std::int32_t code) { return code >= -1 && code <= kHighestListCode; };
  return (listed(r.GameType) || r.GameType == kWideGameType) && listed(r.FeatureType) &&
         r.Denomination.raw > 0 && r.Denomination.raw <= kHighestDenominationRaw;
}

}  // namespace

void Init_GameDef(GameDefRecord& record) {
  // The game type and both reserved texts keep their values.
  record.FeatureType = 0;
  record.Reserved1 = 0;
  record.Reserved2 = 0;
  record.GameName.clear();
  record.PaytableText1.clear();
  record.PaytableText2.clear();
  record.Denomination = Currency::FromRaw(0);
}

std::optional<GameDefRecord> DecodeGameDef(std::span<const std::uint8_t> bytes) {
  // Shorter input gives nothing; longer input is cut to exactly one record before reading.
  if (bytes.size() < kGameDefSize) return std::nullopt;
  const RecordReader in(bytes.first(kGameDefSize));
  GameDefRecord r;
  r.ReservedText1 = in.ShortString(kReservedText1At, kGameDefReservedText1Max);
  r.ReservedText2 = in.ShortString(kReservedText2At, kGameDefReservedText2Max);
  r.FeatureType = in.I32(kFeatureTypeAt);
  r.Reserved1 = in.I32(kReserved1At);
  r.Reserved2 = in.I32(kReserved2At);
  r.GameName = in.ShortString(kGameNameAt, kGameDefTextMax);
  r.PaytableText1 = in.ShortString(kPaytableText1At, kGameDefTextMax);
  r.PaytableText2 = in.ShortString(kPaytableText2At, kGameDefTextMax);
  r.GameType = in.I32(kGameTypeAt);
  // The raw value is taken as stored; range checks happen only in LoadGameDef.
  r.Denomination = Currency::FromRaw(in.I64(kDenominationAt));
  return r;
}

Bytes EncodeGameDef(const GameDefRecord& r) {
  // Zero-filled, so the unused byte at 607, the four at 612 and the 280-byte tail are written as
  // 0.
  Bytes bytes(kGameDefSize, 0);
  RecordWriter out(bytes);
  out.ShortString(kReservedText1At, kGameDefReservedText1Max, r.ReservedText1);
  out.ShortString(kReservedText2At, kGameDefReservedText2Max, r.ReservedText2);
  out.I32(kFeatureTypeAt, r.FeatureType);
  out.I32(kReserved1At, r.Reserved1);
  out.I32(kReserved2At, r.Reserved2);
  out.ShortString(kGameNameAt, kGameDefTextMax, r.GameName);
  out.ShortString(kPaytableText1At, kGameDefTextMax, r.PaytableText1);
  out.ShortString(kPaytableText2At, kGameDefTextMax, r.PaytableText2);
  out.I32(kGameTypeAt, r.GameType);
  out.I64(kDenominationAt, r.Denomination.raw);
  return bytes;
}

std::string GameDefPath(const std::string& folder) {
  // An empty folder gives the bare file name, and a trailing slash is not doubled: "games/" and
  // "games" give the same path.
  if (folder.empty()) return kGameDefFileName;
  if (folder.back() == '/') return folder + kGameDefFileName;
  return folder + "/" + kGameDefFileName;
}

GameFileRead ReadGameFile(const FileSystem& files, const std::string& folder) {
  const std::string path = GameDefPath(folder);
  GameFileRead result;
  // A missing file keeps the default NotFound; from here on every failure reports Unreadable.
  if (!files.PathExists(path)) return result;
  result.Status = GameFileStatus::Unreadable;
  // One record is all the file holds; anything far larger is not a definition.
  const auto bytes = files.ReadWholeFile(path, 64 * 1024);
  if (!bytes) return result;
  auto record = DecodeGameDef(*bytes);
  // A file shorter than one record is Unreadable too.
  if (!record) return result;
  result.Status = GameFileStatus::Found;
  result.Record = std::move(*record);
  return result;
}

bool GameFileExists(const FileSystem& files, const std::string& folder) {
  return files.PathExists(GameDefPath(folder));
}

std::string GameFolderMissingMessage(const std::string& folder) {
  return "The game folder " + folder + " cannot be found. Please reinstall this game.";
}

GameDefLoad LoadGameDef(const FileSystem& files, GameSession& session) {
  // An empty folder skips this check and the file is looked for in the current directory.
  if (!session.GameFolder.empty() && !files.PathExists(session.GameFolder)) {
    return GameDefLoad::FolderMissing;
  }
  const GameFileRead read = ReadGameFile(files, session.GameFolder);
  // Missing, unreadable and implausible files all count as Damaged, and the session is written
  // only below.
  if (read.Status != GameFileStatus::Found || !PlausibleDefinition(read.Record)) {
    return GameDefLoad::Damaged;
  }
  session.Machine.GameName = read.Record.GameName;
  session.Machine.GameType = read.Record.GameType;
  session.Machine.FeatureType = read.Record.FeatureType;
  session.Machine.Denomination = read.Record.Denomination;
  // The profile value name is set only on success.
  session.ProfileValueName = kProfileValueNameText;
  return GameDefLoad::Loaded;
}

bool Read_GameDef(const FileSystem& files, GameSession& session) {
  return LoadGameDef(files, session) == GameDefLoad::Loaded;
}

GameFileWrite FinalWriteGameFile(FileSystem& files, const std::string& folder,
                                 const GameDefEditorInput& input, GameDefRecord& record) {
  // The denomination is parsed before Init_GameDef, so a bad text leaves both the record and the
  // file untouched.
  const auto denomination = ParseDenomination(input.DenominationText);
  if (!denomination) return GameFileWrite::BadDenomination;
  Init_GameDef(record);
  // The indices are stored as they are, -1 included.
  record.FeatureType = input.FeatureIndex;
  record.GameType = input.GameTypeIndex;
  record.GameName = CutText(input.GameName, kGameDefTextMax);
  record.PaytableText1 = CutText(input.PaytableText1, kGameDefTextMax);
  record.PaytableText2 = CutText(input.PaytableText2, kGameDefTextMax);
  record.Denomination = *denomination;
  // The record stays filled even when the write fails.
  return files.WriteFileAtomic(GameDefPath(folder), EncodeGameDef(record))
             ? GameFileWrite::Written
             : GameFileWrite::WriteFailed;
}

std::optional<Currency> ParseDenomination(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  std::size_t i = 0;
  // Past the end at returns '\0', which is no digit, sign, point or 'e', so every loop stops at
  // the end of the text without its own bounds check.
  const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };

  bool negative = false;
  // A lone sign passes here; the any_digit check below rejects text with no digit.
  if (at(i) == '+' || at(i) == '-') negative = at(i++) == '-';

  // The significant digits as one string and the power of ten that scales them.
  std::string digits;
  std::int64_t power = 0;
  bool any_digit = false;
  for (; IsDigit(at(i)); ++i) {
    any_digit = true;
    // Leading zeros are left out of digits but still count as digits, and after the point each
    // digit lowers power: "0.02" gives digits "2" and power -2.
    if (!digits.empty() || at(i) != '0') digits.push_back(at(i));
  }
  if (at(i) == '.') {
    for (++i; IsDigit(at(i)); ++i) {
      any_digit = true;
      if (!digits.empty() || at(i) != '0') digits.push_back(at(i));
      --power;
    }
  }
  // "" and "." are rejected here, while "0" passes with empty digits.
  if (!any_digit) return std::nullopt;
  if (at(i) == 'e' || at(i) == 'E') {
    ++i;
    bool exp_negative = false;
    if (at(i) == '+' || at(i) == '-') exp_negative = at(i++) == '-';
    if (!IsDigit(at(i))) return std::nullopt;
    std::int64_t exponent = 0;
    for (; IsDigit(at(i)); ++i)
      exponent = std::min<std::int64_t>(exponent * 10 + (at(i) - '0'), 100000);
    power += exp_negative ? -exponent : exponent;
  }
  // Any trailing character, such as "0.02$", makes the text invalid.
  if (i != text.size()) return std::nullopt;
  // Zero values such as "0.000" or "-0" give raw 0.
  if (digits.empty()) return Currency::FromRaw(0);

  // Scale to ten-thousandths: digits x 10^shift.
  const std::int64_t shift = power + 4;
  std::int64_t raw = 0;
  if (shift >= 0) {
    // More than 19 digits cannot fit in 64 bits; 19 digits may still overflow, which PushDigit
    // catches.
    if (static_cast<std::int64_t>(digits.size()) + shift > 19) return std::nullopt;
    for (const char c : digits)
      if (!PushDigit(raw, c - '0')) return std::nullopt;
    for (std::int64_t k = 0; k < shift; ++k)
      if (!PushDigit(raw, 0)) return std::nullopt;
  } else {
    // Round the dropped digits to nearest, ties to even.
    const std::int64_t kept = static_cast<std::int64_t>(digits.size()) + shift;
    // With kept below zero no dropped digit sits in the first dropped place, so dropped[0] below
    // would not exist.
    if (kept < 0) return Currency::FromRaw(0);  // below 0.1 of the last place
    const std::string_view all(digits);
    for (const char c : all.substr(0, static_cast<std::size_t>(kept)))
      if (!PushDigit(raw, c - '0')) return std::nullopt;
    const std::string_view dropped = all.substr(static_cast<std::size_t>(kept));
    // The search starts at position 1: any non-zero digit after a leading 5 makes the dropped part
    // more than half.
    const bool beyond_half_digit = dropped.find_first_not_of('0', 1) != std::string_view::npos;
    const bool round_up =
        dropped[0] > '5' || (dropped[0] == '5' && (beyond_half_digit || raw % 2 != 0));
    if (round_up && __builtin_add_overflow(raw, 1, &raw)) return std::nullopt;
  }
  // The sign is applied after rounding, so negative ties also round to even in magnitude; raw is
  // never below zero here, so negating cannot overflow.
  return Currency::FromRaw(negative ? -raw : raw);
}

std::string FormatDenomination(Currency denomination) {
  const std::int64_t raw = denomination.raw;
  // Work on the magnitude as unsigned so the most negative value is safe too.
  const std::uint64_t magnitude = raw < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(raw)
                                          : static_cast<std::uint64_t>(raw);
  // Ten-thousandths become cents with a remainder of 50 or more rounding up: raw 12345 gives 123
  // cents and "1.23", raw 149 gives "0.01".
  std::uint64_t cents = magnitude / 100;
  if (magnitude % 100 >= 50) ++cents;
  // The minus sign appears only when the rounded amount is not zero, so raw -40 gives "0.00".
  std::string text = (raw < 0 && cents != 0) ? "-" : "";
  text += std::to_string(cents / 100);
  text += '.';
  text += static_cast<char>('0' + cents / 10 % 10);
  text += static_cast<char>('0' + cents % 10);
  return text;
}

}  // namespace zolbrant
