/*
 * Tests the reel code: indexing that wraps over entries 1..kStripLength, reading the window and
 * sorting it by reel, and above all RandomizeReel, which draws a new strip but keeps the four
 * entries around the window. The StripRules cases check per-symbol limits and the neighbour rule
 * over thousands of draws, and DrawnStrip compares titles that force wilds with a title that
 * forces none, using the same seeded draws.
 */
#include "engine/reels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

namespace zolbrant {
namespace {

// Entry 0 stays zero, because strips are read from entry 1.
ReelStrip StripOf(std::int32_t symbol) {
  ReelStrip strip{};
  std::fill(strip.begin() + 1, strip.end(), symbol);
  return strip;
}

// Counting starts at entry 1, so entry 0 never adds.
int CountOf(const ReelStrip& strip, std::int32_t symbol) {
  return static_cast<int>(std::count(strip.begin() + 1, strip.end(), symbol));
}

// Distance round the circular strip: entries 1 and 50 are min(49, 51 - 49) = 2 apart.
int CircularDistance(int a, int b) {
  const int d = std::abs(a - b);
  return std::min(d, kStripLength - d);
}

TEST(GetNextImage, WrapsAroundTheStrip) {
  // Index 0 maps to 51 and 52 to 1, so the strip has 51 entries; 102 and -1 show that the wrap
  // holds beyond one turn and below zero.
  const std::pair<int, int> cases[] = {{0, 51}, {1, 1},  {50, 50},  {51, 51},
                                       {52, 1}, {54, 3}, {102, 51}, {-1, 50}};
  for (auto [index, expected] : cases) EXPECT_EQ(GetNextImage(index), expected) << index;
}

TEST(SetReelContents, ReadsThreeRowsBelowEachPositionAcrossTheWrap) {
  GameSession s;
  for (int reel = 1; reel <= 5; ++reel) {
    for (int k = 1; k <= kStripLength; ++k) s.Reels.ReelStrips[reel][k] = reel * 100 + k;
  }
  // Row r shows entry GetNextImage(position + r): reel 3 at 49 shows entries 50, 51 and 1, and
  // reel 4 at 50 shows 51, 1 and 2.
  const int positions[] = {0, 0, 0, 49, 50, 17};  // by reel
  for (int reel = 1; reel <= 5; ++reel) s.Reels.ReelStates[reel].Position = positions[reel];

  SetReelContents(s.Reels, s.Machine);

  // Cells run across the rows: 1..5 top, 6..10 middle, 11..15 bottom.
  const std::int32_t expected[] = {0,   101, 201, 350, 451, 518,  // top
                                   102, 202, 351, 401, 519,       // middle
                                   103, 203, 301, 402, 520};      // bottom
  for (int cell = 1; cell <= 15; ++cell)
    EXPECT_EQ(s.Reels.WindowSymbols[cell], expected[cell]) << cell;
}

TEST(SortWindowByReel, GroupsCellsByReelAndFlagsScattersAndWilds) {
  GameSession s;
  s.Reels.ReelShowsWild[6] = true;  // stale from a bigger machine
  for (int cell = 1; cell <= 15; ++cell) s.Reels.WindowSymbols[cell] = kJack;
  s.Reels.WindowSymbols[7] = kScatter;    // reel 2, middle
  s.Reels.WindowSymbols[15] = kWildcard;  // reel 5, bottom
  s.Reels.WindowSymbols[3] = kScatter;    // reel 3, top
  s.Reels.WindowSymbols[13] = kWildcard;  // reel 3, bottom

  SortWindowByReel(s.Reels, s.Machine);

  EXPECT_EQ(s.Reels.WindowByReel[2][2], kScatter);
  EXPECT_EQ(s.Reels.WindowByReel[5][3], kWildcard);
  EXPECT_EQ(s.Reels.WindowByReel[3][1], kScatter);
  EXPECT_EQ(s.Reels.WindowByReel[1][1], kJack);
  // Reel 3 holds both a Scatter and a wild; reels 6 and 7 must read false, so the flags are reset
  // beyond the five reels in view.
  const bool scatter[] = {false, false, true, true, false, false, false, false};
  const bool wild[] = {false, false, false, true, false, true, false, false};
  for (int reel = 1; reel <= kMaxReels; ++reel) {
    EXPECT_EQ(s.Reels.ReelShowsScatter[reel], scatter[reel]) << reel;
    EXPECT_EQ(s.Reels.ReelShowsWild[reel], wild[reel]) << reel;
  }
}

// The flower bonus's own games keep the strips, so only the clean-up acts.
TEST(RandomizeReel, CleanUpFillsEmptyEntriesAndRemovesUnknownSymbolsButKeepsFiller) {
  GameSession s;
  s.Activity.FlowerGamesRunning = true;
  ReelStrip strip = StripOf(kNoSymbol);
  strip[10] = 15;
  strip[11] = 99;
  strip[12] = kFlasher;
  strip[13] = kSidegod;

  // A return of 0 means the draw placed nothing; only the clean-up changed the strip.
  EXPECT_EQ(RandomizeReel(s, 1, strip), 0);

  for (int k = 1; k <= kStripLength; ++k) {
    // Entries 12 and 13 hold symbols the clean-up keeps; every other entry, whether empty, 15 or
    // 99, becomes a symbol from 1 to 12.
    if (k == 12 || k == 13) continue;
    EXPECT_GE(strip[k], 1) << k;
    EXPECT_LE(strip[k], 12) << k;
  }
  EXPECT_EQ(strip[12], kFlasher);
  EXPECT_EQ(strip[13], kSidegod);
}

TEST(RandomizeReel, AStripOfZerosIsFilledThenDrawnInFull) {
  GameSession s;
  s.Machine.GameType = 1;
  s.Counters.GamesPlayed = 1;
  s.Rng.Seed(3);
  ReelStrip strip = StripOf(kNoSymbol);
  // The return is the highest entry the draw reached, here the whole strip.
  EXPECT_EQ(RandomizeReel(s, 2, strip), kStripLength);
  for (int k = 1; k <= kStripLength; ++k) {
    EXPECT_GE(strip[k], 1);
    EXPECT_LE(strip[k], kLastDrawnSymbol);
  }
}

TEST(RandomizeReel, ProtectedEntriesAtPositionZeroAreKeptEvenAboveTheLimit) {
  GameSession s;
  s.Machine.GameType = 23;
  s.Counters.GamesPlayed = 1;
  s.Rng.Seed(11);
  // Position 0 keeps entries 51, 1, 2 and 3 out of the draw.
  s.Reels.ReelStates[4].Position = 0;  // entry 51 above the window, 1..3 visible
  for (int round = 0; round < 200; ++round) {
    ReelStrip strip = StripOf(kKing);
    strip[51] = kScatter;
    strip[1] = kScatter;
    strip[2] = kScatter;  // three, one above the limit of two
    strip[3] = kWildcard;
    strip[4] = kGoldSun;  // not protected: drawn over

    RandomizeReel(s, 4, strip);

    EXPECT_EQ(strip[51], kScatter);
    EXPECT_EQ(strip[1], kScatter);
    EXPECT_EQ(strip[2], kScatter);
    EXPECT_EQ(strip[3], kWildcard);
    EXPECT_EQ(CountOf(strip, kScatter), 3) << "no Scatter may be drawn once the limit is passed";
    // At most two wilds in all, counting the kept one at entry 3.
    EXPECT_LE(CountOf(strip, kWildcard), 2);
  }
}

// A game state for the strip generator and the limits it must produce.
struct DrawCase {
  const char* name;
  int game_type;
  int games_played;
  int games_at_last_feature;
  bool in_feature;
  bool gamble_active;
  int reel;
  SymbolCounts limits;  // symbols 1..13
  int scatter_setting = 2;
};

// Lets gtest print a failing case by its name.
void PrintTo(const DrawCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr SymbolCounts kA = kNormalMaxCounts;

// Takes the limits by value and overrides the listed symbols, so kA itself never changes.
SymbolCounts With(SymbolCounts limits, std::initializer_list<std::pair<int, int>> changes) {
  for (auto [symbol, limit] : changes) limits[symbol] = limit;
  return limits;
}

// The fourth-game cases with and without an active gamble show that the gamble drops the Thing and
// wild limits; Scatter settings of 5 and 4 still give a limit of 2 in the third-game cases, while
// the supervisor case keeps its 5.
const DrawCase kDrawCases[] = {
    {"ThisGameBase", 23, 41, 30, false, false, 1, With(kA, {{kGoldSun, 0}})},
    {"ThisGameFourthGame", 23, 40, 30, false, false, 2,
     With(kA, {{kGoldSun, 0}, {kThing, 2}, {kWildcard, 3}})},
    {"ThisGameFourthGameDuringGamble", 23, 40, 30, false, true, 2, With(kA, {{kGoldSun, 0}})},
    {"ThisGameLongWithoutFeature", 23, 31, 0, false, false, 3,
     With(kA, {{kGoldSun, 0}, {kScatter, 4}})},
    {"ThisGameThirdGameResetsScatters", 23, 33, 30, false, false, 3,
     With(kA, {{kGoldSun, 0}, {kScatter, 2}}), 5},
    {"ThisGameFeatureReel3", 23, 40, 40, true, false, 3, With(kA, {{kGoldSun, 3}, {kFlower, 8}})},
    {"ThisGameFeatureReel5", 23, 40, 40, true, false, 5, With(kA, {{kGoldSun, 0}})},
    {"ThisGameFeatureReel1", 23, 41, 41, true, false, 1, With(kA, {{kGoldSun, 0}, {kFlower, 8}})},
    {"Type0Fifteenth", 0, 45, 40, false, false, 2, With(kA, {{kScatter, 3}})},
    {"Type0Third", 0, 42, 40, false, false, 2, With(kA, {{kScatter, 2}}), 4},
    {"Type0Feature", 0, 43, 43, true, false, 4, With(kA, {{kScatter, 3}})},
    {"Type0LongWithoutFeature", 0, 41, 0, false, false, 5, With(kA, {{kScatter, 3}})},
    {"Type10FourthGame", 10, 44, 0, false, false, 1, With(kA, {{kThing, 2}, {kWildcard, 3}})},
    {"Type11Feature", 11, 45, 40, true, false, 1, kA},
    {"SupervisorScatters", 1, 45, 0, false, false, 1, With(kA, {{kScatter, 5}}), 5},
};

class StripRules : public ::testing::TestWithParam<DrawCase> {};

// Over thousands of draws from the previous strip at random positions: the four entries around
// the window never change; every symbol drawn keeps its total (kept entries included) within its
// limit and differs from the entries within two places of it, as the draw compared them; and
// the limits are reached by the draws, so they are not stricter than intended.
TEST_P(StripRules, HoldOverManyDraws) {
  const DrawCase& c = GetParam();
  GameSession s;
  s.Machine.GameType = c.game_type;
  s.Counters.GamesPlayed = c.games_played;
  s.Counters.GamesAtLastFeature = c.games_at_last_feature;
  s.Activity.InFeature = c.in_feature;
  s.Activity.GambleActive = c.gamble_active;
  // Both tables get the same Scatter setting, so the case's limit holds whichever table the state
  // selects.
  s.Machine.MaxCountsNormal[kScatter] = c.scatter_setting;
  s.Machine.MaxCountsFourthGame[kScatter] = c.scatter_setting;
  // A seed per case, e.g. 41 * 131 + 1 = 5372 for ThisGameBase.
  s.Rng.Seed(static_cast<std::uint64_t>(c.games_played * 131 + c.reel));

  // The highest total of each symbol seen in rounds in which the draw placed at least one of it.
  SymbolCounts most_seen{};
  int full_draws = 0;
  ReelStrip strip{};
  for (int round = 0; round < 3000; ++round) {
    // Over 3000 rounds this starts over six times; the kept entries of a fresh strip come from the
    // clean-up, so they are not compared with before.
    const bool fresh = round % 500 == 0;  // the clean-up fills a fresh strip first
    if (fresh) strip = StripOf(kNoSymbol);
    const int position = s.RandInt(kStripLength);
    s.Reels.ReelStates[c.reel].Position = position;
    const ReelStrip before = strip;

    const int settled = RandomizeReel(s, c.reel, strip);
    if (settled == kStripLength) ++full_draws;

    // The entry above the window and the three visible ones: position 50 keeps 50, 51, 1 and 2.
    auto is_kept = [&](int k) {
      return k == GetNextImage(position) || k == GetNextImage(position + 1) ||
             k == GetNextImage(position + 2) || k == GetNextImage(position + 3);
    };
    // Entries above the returned index were not drawn this time and take no part in the checks.
    auto is_drawn = [&](int k) { return k <= settled && !is_kept(k); };
    SymbolCounts on_strip{};
    SymbolCounts drawn{};
    for (int k = 1; k <= kStripLength; ++k) {
      if (is_drawn(k)) ++drawn[strip[k]];
      if (is_kept(k) && !fresh) {
        ASSERT_EQ(strip[k], before[k]) << "kept entry " << k;
      }
      // Totals include only kept and drawn entries, the ones this draw had to weigh against the
      // limit.
      if (is_kept(k) || is_drawn(k)) ++on_strip[strip[k]];
    }
    for (int k = 1; k <= kStripLength; ++k) {
      if (!is_drawn(k)) continue;
      ASSERT_LE(on_strip[strip[k]], c.limits[strip[k]]) << "symbol " << strip[k];
      // Each entry within two places round the circle, so entry 51's neighbours include 1 and 2.
      for (int other = 1; other <= kStripLength; ++other) {
        const int d = CircularDistance(k, other);
        if (d == 0 || d > 2) continue;
        // Entry 1 is drawn first and only looks ahead; entries 50 and 51 look back at it.
        if (k == 1 && other >= 50 && !is_drawn(other)) continue;
        ASSERT_NE(strip[k], strip[other]) << "entries " << k << " and " << other;
      }
    }
    for (int symbol = 1; symbol <= kLastDrawnSymbol; ++symbol) {
      if (drawn[symbol] > 0) most_seen[symbol] = std::max(most_seen[symbol], on_strip[symbol]);
    }
  }

  // More than two thirds of the rounds must reach the whole strip.
  EXPECT_GT(full_draws, 2000);
  for (int symbol : {kScatter, kThing, kWildcard, kGoldSun, kFlower}) {
    // Only limits of 8 or less must be reached; for them, the highest total seen has to equal the
    // limit exactly.
    if (c.limits[symbol] <= 8) {
      EXPECT_EQ(most_seen[symbol], c.limits[symbol]) << symbol;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(GameStates, StripRules, ::testing::ValuesIn(kDrawCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Other titles of the series force wilds after the draw; with the same draws as a title without
// such rules, the strips differ by exactly those wilds.
ReelStrip DrawnStrip(int game_type, bool in_feature, int reel, int position,
                     int wild_limit = kNormalMaxCounts[kWildcard]) {
  // Each call uses seed 77, one game played and an empty strip, so calls with equal arguments draw
  // identical strips.
  GameSession s;
  s.Machine.MaxCountsNormal[kWildcard] = wild_limit;
  s.Machine.GameType = game_type;
  s.Counters.GamesPlayed = 1;
  s.Activity.InFeature = in_feature;
  s.Reels.ReelStates[reel].Position = position;
  s.Rng.Seed(77);
  ReelStrip strip = StripOf(kNoSymbol);
  RandomizeReel(s, reel, strip);
  return strip;
}

TEST(RandomizeReel, Type10MakesTheTopEntriesWildOnInnerReelsAndOnOuterReelsInFeature) {
  const struct {
    int reel;
    bool in_feature;
    bool forced;
  } cases[] = {{1, false, false}, {2, false, true}, {4, false, true},
               {5, false, false}, {1, true, true},  {5, true, true}};
  for (auto c : cases) {
    ReelStrip expected = DrawnStrip(1, c.in_feature, c.reel, 20);
    // Position 20 keeps entries 20 to 23, so forcing entries 1 to 4 meets no kept entry; the
    // forced reels are 2 and 4 outside the feature and 1 and 5 inside it.
    if (c.forced) std::fill(expected.begin() + 1, expected.begin() + 5, kWildcard);
    EXPECT_EQ(DrawnStrip(10, c.in_feature, c.reel, 20), expected) << c.reel << c.in_feature;
  }
}

// Without a wild on the strip the bottom visible entry stands in for the last wild.
TEST(RandomizeReel, Type11InFeatureWildsBothSidesOfTheLastWild) {
  int strips_without_wild = 0;
  for (int wild_limit : {2, 0}) {
    for (int position : {0, 20, 48, 50}) {
      ReelStrip expected = DrawnStrip(1, true, 3, position, wild_limit);
      // Starts at the bottom visible entry, e.g. entry 2 for position 50, and moves to the
      // highest-numbered wild if the strip has one.
      int last = GetNextImage(position + 3);
      if (CountOf(expected, kWildcard) == 0) ++strips_without_wild;
      for (int k = 1; k <= kStripLength; ++k) {
        if (expected[k] == kWildcard) last = k;
      }
      // Both neighbours wrap, so a last wild at 51 also makes entry 1 wild.
      expected[GetNextImage(last - 1)] = kWildcard;
      expected[GetNextImage(last + 1)] = kWildcard;
      EXPECT_EQ(DrawnStrip(11, true, 3, position, wild_limit), expected) << position;
      // Outside the feature, or on reel 1, type 11 draws exactly as type 1 does.
      EXPECT_EQ(DrawnStrip(11, false, 3, position), DrawnStrip(1, false, 3, position));
      EXPECT_EQ(DrawnStrip(11, true, 1, position), DrawnStrip(1, true, 1, position));
    }
  }
  // A wild limit of 0 must give at least one strip without wilds, so the bottom-entry rule gets
  // exercised.
  EXPECT_GT(strips_without_wild, 0);
}

TEST(RandomizeAllReels, DrawsEveryReelInPlayAndNoOther) {
  GameSession s;
  s.Machine.GameType = 23;
  s.Reels.ReelStrips[6] = StripOf(kNoSymbol);
  RandomizeAllReels(s);
  // A default session has five reels in play; reel 6 is out of play and keeps every empty entry.
  for (int reel = 1; reel <= 5; ++reel) EXPECT_EQ(CountOf(s.Reels.ReelStrips[reel], kNoSymbol), 0);
  EXPECT_EQ(CountOf(s.Reels.ReelStrips[6], kNoSymbol), kStripLength);
}

TEST(RemoveIllegalImages, ReplacesFillerAndEmptyEntriesOnReelsInPlay) {
  GameSession s;
  for (int reel = 1; reel <= 6; ++reel) s.Reels.ReelStrips[reel] = StripOf(kSidegod);
  s.Reels.ReelStrips[2][5] = kFlasher;
  s.Reels.ReelStrips[5][51] = kNoSymbol;
  s.Reels.ReelStrips[6][1] = kFlasher;

  RemoveIllegalImages(s);

  // The filler on reel 2 and the empty entry on reel 5 become symbols from 1 to 12.
  for (auto [reel, k] : {std::pair{2, 5}, {5, 51}}) {
    EXPECT_GE(s.Reels.ReelStrips[reel][k], 1);
    EXPECT_LE(s.Reels.ReelStrips[reel][k], 12);
  }
  // Only entry 5 of reel 2 changed, and not to Sidegod; reel 6 is out of play, so its filler
  // stays.
  EXPECT_EQ(CountOf(s.Reels.ReelStrips[2], kSidegod), kStripLength - 1);
  EXPECT_EQ(s.Reels.ReelStrips[6][1], kFlasher);
}

TEST(AddWild, TurnsTheFirstNonWildEntryAndFillsTheStripOneCallAtATime) {
  ReelStrip strip = StripOf(kKing);
  strip[2] = kWildcard;
  // Entry 1 is the first entry that is not wild; the next call skips wild entry 2 and turns entry
  // 3.
  AddWild(strip);
  EXPECT_EQ(strip[1], kWildcard);
  AddWild(strip);
  EXPECT_EQ(strip[3], kWildcard);
  EXPECT_EQ(CountOf(strip, kWildcard), 3);

  strip = StripOf(kQueen);
  for (int call = 0; call < kStripLength; ++call) AddWild(strip);
  EXPECT_EQ(CountOf(strip, kWildcard), kStripLength);
  // Once every entry is wild, a further call changes nothing.
  AddWild(strip);
  EXPECT_EQ(CountOf(strip, kWildcard), kStripLength);
}

TEST(ChangeNumberofScatters, StoresAnIntegerInBothTables) {
  GameSession s;
  EXPECT_EQ(CurrentScatterLimitText(s.Machine), "2");
  // Surrounding spaces and a leading plus are accepted; success returns no message.
  const std::pair<const char*, int> accepted[] = {{"4", 4}, {" 3 ", 3}, {"+5", 5}, {"0", 0}};
  for (auto [text, value] : accepted) {
    EXPECT_EQ(ChangeNumberofScatters(s.Machine, text), std::nullopt) << text;
    EXPECT_EQ(s.Machine.MaxCountsNormal[kScatter], value);
    EXPECT_EQ(s.Machine.MaxCountsFourthGame[kScatter], value);
  }
  EXPECT_EQ(CurrentScatterLimitText(s.Machine), "0");
  // A cancelled box hands back its default text, which stores the current value again.
  EXPECT_EQ(ChangeNumberofScatters(s.Machine, CurrentScatterLimitText(s.Machine)), std::nullopt);
  EXPECT_EQ(s.Machine.MaxCountsNormal[kScatter], 0);
}

TEST(ChangeNumberofScatters, RefusesTextThatIsNotAnIntegerAndKeepsTheTables) {
  GameSession s;
  for (const char* text : {"", "abc", "2.5", "3x", "+-3", "99999999999", " "}) {
    // Each refusal quotes the text as given and leaves both tables at their defaults; a number
    // beyond the integer range is refused just like letters.
    EXPECT_EQ(ChangeNumberofScatters(s.Machine, text),
              std::string("'").append(text).append("' is not a valid integer value"));
    EXPECT_EQ(s.Machine.MaxCountsNormal, kNormalMaxCounts);
    EXPECT_EQ(s.Machine.MaxCountsFourthGame, kFourthGameMaxCounts);
  }
}

}  // namespace
}  // namespace zolbrant
