/*
 * Turns the play in progress into a fixed 37-byte record and back. Encoding writes a four-byte
 * mark, each field at its own offset, and finally a checksum over the 33 bytes before it. Decoding
 * checks the size, the mark, the checksum and then each value's range, so a torn, foreign or
 * out-of-range value gives nothing.
 */
#include "persistence/play_in_progress.h"

#include <cmath>
#include <cstring>

#include "persistence/record_codec.h"

namespace zolbrant {
namespace {

// Only these four characters are written and compared; the terminating null is not part of the
// record.
constexpr char kMark[] = "ZPIP";
constexpr std::size_t kMarkAt = 0;          // four bytes
constexpr std::size_t kGenerationAt = 4;    // i64
constexpr std::size_t kWinAt = 12;          // f64
constexpr std::size_t kRemainingAt = 20;    // i32
constexpr std::size_t kMultiplierAt = 24;   // i32
constexpr std::size_t kFlowerGamesAt = 28;  // u8
constexpr std::size_t kSuspendedAt = 29;    // i32
constexpr std::size_t kChecksumAt = 33;     // u32 over bytes 0 .. 32
// The checksum comes last (33 + 4 = 37), so it covers every other byte.
constexpr std::size_t kSize = 37;

// Far above anything one game and its feature can pay.
constexpr double kHighestWin = 1e12;
constexpr std::int32_t kMostFreeGames = 100000;
constexpr std::int32_t kHighestMultiplier = 1000;

std::uint32_t Checksum(std::span<const std::uint8_t> bytes) {
  std::uint32_t hash = 2166136261U;
  // Reads exactly bytes 0 to 32, so the span must hold at least kSize bytes.
  for (std::size_t i = 0; i < kChecksumAt; ++i) hash = (hash ^ bytes[i]) * 16777619U;
  return hash;
}

}  // namespace

std::string PlayInProgressName(const std::string& profile_value_name) {
  return profile_value_name + " in play";
}

Bytes EncodePlayInProgress(const PlayInProgress& play) {
  Bytes bytes(kSize, 0);
  RecordWriter w(bytes);
  for (std::size_t i = 0; i < 4; ++i) w.U8(kMarkAt + i, static_cast<std::uint8_t>(kMark[i]));
  w.I64(kGenerationAt, play.ProfileGeneration);
  w.F64(kWinAt, play.Win);
  w.I32(kRemainingAt, play.FreeGamesRemaining);
  w.I32(kMultiplierAt, play.WinMultiplier);
  w.U8(kFlowerGamesAt, play.FlowerGamesRunning ? 1 : 0);
  w.I32(kSuspendedAt, play.SuspendedFreeGames);
  // Computed only after every field is written, because it covers them. It is stored as an i32 bit
  // pattern and compared as a u32 when decoding.
  w.I32(kChecksumAt, static_cast<std::int32_t>(Checksum(bytes)));
  return bytes;
}

std::optional<PlayInProgress> DecodePlayInProgress(std::span<const std::uint8_t> bytes) {
  // The size is checked before the checksum, so Checksum never reads past a short span.
  if (bytes.size() != kSize || std::memcmp(bytes.data(), kMark, 4) != 0) return std::nullopt;
  const RecordReader r(bytes);
  if (static_cast<std::uint32_t>(r.I32(kChecksumAt)) != Checksum(bytes)) return std::nullopt;
  PlayInProgress play;
  play.ProfileGeneration = r.I64(kGenerationAt);
  play.Win = r.F64(kWinAt);
  play.FreeGamesRemaining = r.I32(kRemainingAt);
  play.WinMultiplier = r.I32(kMultiplierAt);
  play.FlowerGamesRunning = r.U8(kFlowerGamesAt) == 1;
  play.SuspendedFreeGames = r.I32(kSuspendedAt);
  // The flower byte must be exactly 0 or 1; a 2 is rejected rather than read as false.
  const bool sane = std::isfinite(play.Win) && play.Win >= 0 && play.Win <= kHighestWin &&
                    play.FreeGamesRemaining >= 0 && play.FreeGamesRemaining <= kMostFreeGames &&
                    play.WinMultiplier >= 1 && play.WinMultiplier <= kHighestMultiplier &&
                    play.SuspendedFreeGames >= 0 && play.SuspendedFreeGames <= kMostFreeGames &&
                    r.U8(kFlowerGamesAt) <= 1;
  if (!sane) return std::nullopt;
  return play;
}

}  // namespace zolbrant
