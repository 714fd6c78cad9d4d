#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace zolbrant {

// A symbol id is the index of its picture in the reel image list; 0 is no symbol.
inline constexpr std::int32_t kNoSymbol = 0;
inline constexpr std::int32_t kKing = 1;
inline constexpr std::int32_t kQueen = 2;
inline constexpr std::int32_t kJack = 3;
inline constexpr std::int32_t kFlower = 4;  // also the flower bonus symbol
inline constexpr std::int32_t kMitclan = 5;
inline constexpr std::int32_t kScatter = 6;  // pays anywhere; three start the free games
inline constexpr std::int32_t kThing = 7;
inline constexpr std::int32_t kTlaloc = 8;
inline constexpr std::int32_t kWildcard = 9;  // substitutes on paylines
inline constexpr std::int32_t kAce = 10;
inline constexpr std::int32_t kGoldSun = 11;  // only on reel 3 during free games
inline constexpr std::int32_t kMorvishface = 12;
inline constexpr std::int32_t kSidegod = 13;
inline constexpr std::int32_t kFlasher = 14;  // flower-bonus filler; never drawn, pays nothing

// The generator draws symbols 1..13; 14 is the highest id a strip may hold.
inline constexpr std::int32_t kLastDrawnSymbol = kSidegod;
inline constexpr std::int32_t kSymbolCount = kFlasher;

// Picture names in the reel image list, by symbol id.
inline constexpr std::array<std::string_view, kSymbolCount + 1> kSymbolPictureNames = {
    "Left Blank", "King",     "Queen", "Jack",    "Flower",      "Mitclan", "Scatter", "Thing",
    "Tlaloc",     "Wildcard", "Ace",   "GoldSun", "Morvishface", "Sidegod", "Flasher"};

// The most entries of each symbol 1..13 the generator places on one strip (element 0 unused).
using SymbolCounts = std::array<std::int32_t, kLastDrawnSymbol + 1>;

// The normal table, and the one used every fourth paid game: one Thing fewer, one Wildcard more.
inline constexpr SymbolCounts kNormalMaxCounts = {0, 7, 7, 7, 4, 4, 2, 3, 5, 2, 7, 9, 4, 4};
inline constexpr SymbolCounts kFourthGameMaxCounts = {0, 7, 7, 7, 4, 4, 2, 2, 5, 3, 7, 9, 4, 4};

}  // namespace zolbrant
