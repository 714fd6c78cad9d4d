#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/keyed_store.h"  // Bytes

namespace zolbrant {

// One line of the top-ten table. Day counts days since 30 December 1899 (no time part); a free
// entry has Win 0.
struct TopTenEntry {
  double Win = 0;
  double Day = 0;
  friend bool operator==(const TopTenEntry&, const TopTenEntry&) = default;
};

inline constexpr std::size_t kTopTenCount = 10;
// Entries 1..10, entry 1 the largest; element 0 is unused.
using TopTenTable = std::array<TopTenEntry, kTopTenCount + 1>;

// Top-ten file: one record per entry in table order, no header.
inline constexpr std::size_t kTopTenRecordSize = 16;  // 0 Win f64, 8 Day f64
inline constexpr std::size_t kTopTenFileSize = kTopTenCount * kTopTenRecordSize;
static_assert(kTopTenFileSize == 160);

// Always the ten entries.
Bytes EncodeTopTen(const TopTenTable& table);
// Reads whole records from the start into entries 1, 2, ... (at most ten; a partial record at
// the end is left out) and returns how many it read. A value that is not a finite number makes
// a free entry, so a damaged file cannot hold a place forever.
std::size_t DecodeTopTen(std::span<const std::uint8_t> bytes, TopTenTable& table);

// The current score season, as handed out by the ranking server.
inline constexpr std::size_t kTokenTextMax = 45;
inline constexpr std::string_view kDefaultTokenText = "{681DA11E-9B5F-4E9B-ACB1-672508CC5800}";
struct ScoreSeason {
  std::int32_t Token = 1;
  std::string TokenText{kDefaultTokenText};
  friend bool operator==(const ScoreSeason&, const ScoreSeason&) = default;
};

// Season block, packed.
inline constexpr std::size_t kSeasonTokenAt = 0;      // i32
inline constexpr std::size_t kSeasonTokenTextAt = 4;  // shortstring[45], 46 bytes
inline constexpr std::size_t kSeasonFillerAt = 50;    // shortstring[32], 33 bytes
inline constexpr std::size_t kSeasonZeroesAt = 83;    // 9 zero bytes
inline constexpr std::size_t kSeasonBlockSize = 92;
static_assert(kSeasonTokenTextAt + 1 + kTokenTextMax == kSeasonFillerAt);
static_assert(kSeasonFillerAt + 33 == kSeasonZeroesAt && kSeasonZeroesAt + 9 == kSeasonBlockSize);

Bytes EncodeSeasonBlock(const ScoreSeason& season);
// The stored bytes are laid over the block of base: a short block changes only what it holds,
// bytes past 92 are ignored and an oversized text length is cut to 45 characters.
ScoreSeason DecodeSeasonBlock(std::span<const std::uint8_t> bytes, const ScoreSeason& base);

}  // namespace zolbrant
