#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyed_store.h"  // Bytes

namespace zolbrant {

// The gamble history file in the game folder: one packed little-endian record, no header.
inline constexpr std::string_view kGambleRecordFileName =
    "465E42A5-F183-83F5-FC6E-7BF1F4BE7355-ggh-v3.txt";

inline constexpr std::size_t kRecentSpinCount = 15;
inline constexpr std::size_t kRouletteHistoryLength = 1000;
inline constexpr std::size_t kEntryTimeMax = 40;

// Automatic double-up picks: -1 none, 0..3 a suit, 4 black, 5 red.
inline constexpr std::int32_t kNoAutoPick = -1;
inline constexpr std::int32_t kLastPick = 5;
// Entries of the automatic roulette's selection list.
inline constexpr std::int32_t kAutoRouletteChoices = 40;

// What the roulette counts per kind of bet.
struct RouletteCounters {
  std::int32_t EvenOddPlayed = 0;
  std::int32_t EvenOddWon = 0;
  std::int32_t EvenOddLost = 0;
  std::int32_t RedBlackPlayed = 0;
  std::int32_t RedBlackWon = 0;
  std::int32_t RedBlackLost = 0;
  std::int32_t DozenPlayed = 0;
  std::int32_t DozenWon = 0;
  std::int32_t DozenLost = 0;
  std::int32_t HalfPlayed = 0;  // "1 to 18" or "19 to 36"
  std::int32_t HalfWon = 0;
  std::int32_t HalfLost = 0;
  std::int32_t NumberPlayed = 0;  // a single number, 0 or 00
  std::int32_t NumberHit = 0;
  std::int32_t NumberLost = 0;
  friend bool operator==(const RouletteCounters&, const RouletteCounters&) = default;
};

// The gamble's persistent record: the automatic choices, the last roulette spins and the
// roulette history. Arrays are newest first: element 0 is entry 1.
struct TGambleRecord {
  std::array<std::int32_t, kRecentSpinCount> RecentDraws{};  // drawn codes; 0 empty
  std::array<std::int32_t, kRecentSpinCount> RecentBets{};   // bet codes of the same spins
  std::int32_t DoubleUpAutoPick = kNoAutoPick;
  std::int32_t AutoRouletteOn = 0;
  std::int32_t AutoRouletteChoice = 0;
  std::int32_t RouletteStyle = 1;
  std::array<double, kRouletteHistoryLength> EntryStake{};   // the win that was gambled
  std::array<double, kRouletteHistoryLength> EntryResult{};  // the win after the spin
  std::array<std::int32_t, kRouletteHistoryLength> EntryBet{};
  std::array<std::int32_t, kRouletteHistoryLength> EntryDrawn{};
  std::array<std::string, kRouletteHistoryLength> EntryTime{};  // date and time text
  RouletteCounters Counters;
  std::array<std::uint8_t, 4> Reserved{};  // carried as found
  friend bool operator==(const TGambleRecord&, const TGambleRecord&) = default;
};

namespace gamble_layout {
inline constexpr std::size_t kRecentDraws = 0;  // i32[15]
inline constexpr std::size_t kRecentBets = 60;  // i32[15]
inline constexpr std::size_t kDoubleUpAutoPick = 120;
inline constexpr std::size_t kAutoRouletteOn = 124;
inline constexpr std::size_t kAutoRouletteChoice = 128;
inline constexpr std::size_t kRouletteStyle = 132;
inline constexpr std::size_t kEntryStake = 136;    // f64[1000]
inline constexpr std::size_t kEntryResult = 8136;  // f64[1000]
inline constexpr std::size_t kEntryBet = 16136;    // i32[1000]
inline constexpr std::size_t kEntryDrawn = 20136;  // i32[1000]
inline constexpr std::size_t kEntryTime = 24136;   // 1000 x shortstring[40]
inline constexpr std::size_t kEntryTimeSize = 1 + kEntryTimeMax;
inline constexpr std::size_t kCounters = 65136;  // i32[15], in RouletteCounters order
inline constexpr std::size_t kCounterCount = 15;
inline constexpr std::size_t kReserved = 65196;  // 4 bytes
inline constexpr std::size_t kRecordSize = 65200;

static_assert(kRecentBets == kRecentDraws + 4 * kRecentSpinCount);
static_assert(kDoubleUpAutoPick == kRecentBets + 4 * kRecentSpinCount);
static_assert(kEntryStake == kRouletteStyle + 4);
static_assert(kEntryResult == kEntryStake + 8 * kRouletteHistoryLength);
static_assert(kEntryBet == kEntryResult + 8 * kRouletteHistoryLength);
static_assert(kEntryDrawn == kEntryBet + 4 * kRouletteHistoryLength);
static_assert(kEntryTime == kEntryDrawn + 4 * kRouletteHistoryLength);
static_assert(kCounters == kEntryTime + kEntryTimeSize * kRouletteHistoryLength);
static_assert(kReserved == kCounters + 4 * kCounterCount);
static_assert(kRecordSize == kReserved + 4);
static_assert(sizeof(RouletteCounters) == 4 * kCounterCount);
}  // namespace gamble_layout

inline constexpr std::size_t kGambleRecordSize = gamble_layout::kRecordSize;
static_assert(kGambleRecordSize == 65200);

// Bet codes: 1..36 a number, 37..39 the dozens, 40 "1 to 18", 41 "EVEN", 42 "RED", 43 "BLACK",
// 44 "ODD", 45 "19 to 36", 46 "0", 47 "00", 48..50 the columns; 0 an empty slot.
bool ValidBetCode(std::int32_t code);
// Drawn codes: 1..36, 46 "0", 47 "00"; 0 an empty slot.
bool ValidDrawnCode(std::int32_t code);

// Always the whole record.
Bytes EncodeGambleRecord(const TGambleRecord& record);

// What a load made of the bytes: the fields that could be read, and what was wrong with the
// rest (empty for a sound record).
struct DecodedGambleRecord {
  TGambleRecord Record;
  std::vector<std::string> Faults;
};

// Reads any bytes. A short file gives what it holds over the defaults; bytes past the record
// are ignored. Values no program writes (an unknown pick or code, a negative count, an amount
// that is not a finite number at or above zero, an over-long text) are set back to their
// defaults, and every such finding is listed.
DecodedGambleRecord DecodeGambleRecord(std::span<const std::uint8_t> bytes);

}  // namespace zolbrant
