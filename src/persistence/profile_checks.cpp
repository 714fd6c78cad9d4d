/*
 * Decides whether a profile record can be trusted, and seals records on save. StructureFault
 * checks the bytes every save writes: zero fields, the star run, digit filler, a known version,
 * and either a matching seal checksum or an all-zero seal area. ValueFault then checks that
 * amounts and counters are in range and agree with each other. ProfileFault runs the value checks
 * only after the structure passes and returns the first fault found. SealProfile must write the
 * mark and generation before the checksum, since the checksum covers them.
 */
#include "persistence/profile_checks.h"

#include <cmath>
#include <cstring>

#include "persistence/profile_layout.h"
#include "persistence/record_codec.h"

namespace zolbrant {
namespace {

using namespace profile_layout;

constexpr char kSealText[] = "ZGEN";
// Far above any real meter: the credit meter is cut back at 99,999,999,999.
constexpr double kHighestAmount = 1e15;
// Every paid game bets at least one credit and at most this (every line at the highest bet).
constexpr double kMostBetPerGame = 1e6;
constexpr std::int32_t kHighestBetPerLine = 1000000;

std::int64_t Checksum(const ProfileRecord& record) {
  // 64-bit FNV-1a: cheap, and any damaged byte changes it.
  std::uint64_t hash = 14695981039346656037ULL;
  // Stops just before the checksum field, so the mark and generation bytes are covered, as is all
  // the data before them.
  for (std::size_t i = 0; i < kSealChecksum; ++i) {
    hash = (hash ^ record[i]) * 1099511628211ULL;
  }
  return static_cast<std::int64_t>(hash);
}

// Only the four mark bytes decide; an older record holds zeros there and counts as unsealed.
bool Sealed(const ProfileRecord& record) {
  return std::memcmp(record.data() + kSealMark, kSealText, 4) == 0;
}

// Half-open range; an empty range passes.
bool AllOf(const ProfileRecord& record, std::size_t from, std::size_t to,
           bool (*ok)(std::uint8_t)) {
  for (std::size_t i = from; i < to; ++i) {
    if (!ok(record[i])) return false;
  }
  return true;
}

bool Amount(double value) {
  return std::isfinite(value) && std::fabs(value) <= kHighestAmount;
}

std::string StructureFault(const ProfileRecord& record) {
  const RecordReader r(record);
  const bool zeros = r.I32(kLeadingZero) == 0 && r.I32(kZeroAt2024) == 0 &&
                     r.I32(kZeroAt2048) == 0 && r.I32(kZeroAt8078) == 0 && r.U8(kLastByte) == 0;
  const auto digit = [](std::uint8_t c) { return c >= '0' && c <= '9'; };
  const auto star = [](std::uint8_t c) { return c == '*'; };
  const auto zero = [](std::uint8_t c) { return c == 0; };
  if (!zeros || !AllOf(record, kStars, kStarsEnd, star) ||
      !AllOf(record, kFillerA, kFillerAEnd, digit) ||
      !AllOf(record, kFillerB, kFillerBEnd, digit)) {
    return "it is not a profile record";
  }
  const std::int32_t version = r.I32(kVersion);
  if (version <= 0 || version > kProfileFormatVersion) return "it has an unknown version";
  if (Sealed(record)) {
    if (r.I64(kSealChecksum) != Checksum(record)) return "its check value does not match";
  } else if (!AllOf(record, kSealMark, kLastByte, zero)) {
    return "it is not a profile record";
  }
  return {};
}

std::string ValueFault(const ProfileRecord& record) {
  const RecordReader r(record);
  const double credits = r.F64(kCredits);
  const double turnover = r.F64(kHistoryTurnover);
  const double win_loss = r.F64(kHistoryWinLoss);
  const std::int32_t games = r.I32(kGamesPlayed);
  if (!Amount(credits) || !Amount(r.F64(kBankBalance)) || !Amount(turnover) || !Amount(win_loss) ||
      !Amount(r.F64(kBestGameWin)) || !Amount(r.F64(kBestFeatureWin))) {
    return "it holds impossible amounts";
  }
  if (games < 0 || turnover < 0 || r.I32(kFeaturesAwarded) < 0 || r.I32(kGamesAtLastFeature) < 0 ||
      r.I32(kGamesAtLastFeature) > games || r.I32(kBetPerLine) < 0 ||
      r.I32(kBetPerLine) > kHighestBetPerLine) {
    return "it holds impossible counters";
  }
  // A new profile counts one game before any bet; every later game bets at least one credit.
  if (games > turnover + 1 || turnover > games * kMostBetPerGame || win_loss < -turnover) {
    return "its games played do not match the amount bet";
  }
  return {};
}

}  // namespace

void SealProfile(ProfileRecord& record, std::int64_t generation) {
  RecordWriter w(record);
  for (std::size_t i = 0; i < 4; ++i) w.U8(kSealMark + i, static_cast<std::uint8_t>(kSealText[i]));
  w.I64(kSealGeneration, generation);
  // Written last: the checksum covers the mark and generation written just above.
  w.I64(kSealChecksum, Checksum(record));
}

// An unsealed record reads as generation 0, older than any sealed save.
std::int64_t ProfileGeneration(const ProfileRecord& record) {
  return Sealed(record) ? RecordReader(record).I64(kSealGeneration) : 0;
}

std::string ProfileFault(const ProfileRecord& record) {
  std::string fault = StructureFault(record);
  return fault.empty() ? ValueFault(record) : fault;
}

}  // namespace zolbrant
