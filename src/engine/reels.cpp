#include "engine/reels.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace zolbrant {
namespace {

// One budget of draws for a whole strip, so a strip whose limits cannot be met still ends.
constexpr int kDrawAttemptLimit = 3000;

std::int32_t RandomLineSymbol(GameSession& session) {
  return session.RandInt(12) + 1;
}

// Limits on each symbol for this strip: they are how the game steers how often scatters,
// wilds and the feature symbols come up.
SymbolCounts MaxCountsFor(const GameSession& session, int reel) {
  const bool fourth_game = session.Counters.GamesPlayed % 4 == 0 && !session.Activity.InFeature &&
                           !session.Activity.GambleActive;
  SymbolCounts max =
      fourth_game ? session.Machine.MaxCountsFourthGame : session.Machine.MaxCountsNormal;
  const std::int64_t games_since_feature = std::int64_t{session.Counters.GamesPlayed} -
                                           std::int64_t{session.Counters.GamesAtLastFeature};

  if (session.Machine.GameType == kZolbrantGameType) {
    max[kGoldSun] = 0;
    if (session.Activity.InFeature && reel == 3) max[kGoldSun] = 3;
    if (session.Counters.GamesPlayed % 3 == 0) max[kScatter] = 2;
    if (!session.Activity.InFeature && games_since_feature > 30) max[kScatter] = 4;
    if (session.Activity.InFeature && reel >= 1 && reel <= 4) max[kFlower] += 4;
  } else if (session.Machine.GameType == 0) {
    if (session.Counters.GamesPlayed % 3 == 0) max[kScatter] = 2;
    if (session.Counters.GamesPlayed % 15 == 0) max[kScatter] = 3;
    if (session.Activity.InFeature) max[kScatter] = 3;
    if (!session.Activity.InFeature && games_since_feature > 40) max[kScatter] = 3;
  }
  return max;
}

bool IsDrawnSymbol(std::int32_t symbol) {
  return symbol >= 1 && symbol <= kLastDrawnSymbol;
}

// Entries after k still hold the old strip, so j is compared with the old entries k+1 and k+2
// and with the new entries k-1 and k-2; entry 1 has nothing drawn before it.
bool DiffersFromNeighbours(const ReelStrip& strip, int k, std::int32_t j) {
  if (j == strip[GetNextImage(k + 1)] || j == strip[GetNextImage(k + 2)]) return false;
  if (k == 1) return true;
  return j != strip[k - 1] && j != strip[GetNextImage(k - 2)];
}

// A strip never drawn before holds zeros; the flower bonus leaves filler above the draw range.
void CleanUpStrip(GameSession& session, ReelStrip& strip) {
  // Nearly every strip has nothing to clean: one pass without draws tells (negative entries,
  // which neither rule touches, only send it the long way). The pass counts in whole groups of
  // four entries, which the compiler turns into vector code.
  const auto untidy = [&strip](int k) {
    return static_cast<std::uint32_t>(strip[k]) - 1u >= static_cast<std::uint32_t>(kSymbolCount);
  };
  constexpr int kGrouped = kStripLength / 4 * 4;
  int untidy_entries = 0;
  for (int k = 1; k <= kGrouped; ++k) untidy_entries += untidy(k);
  for (int k = kGrouped + 1; k <= kStripLength; ++k) untidy_entries += untidy(k);
  if (untidy_entries == 0) return;
  for (int k = 1; k <= kStripLength; ++k) {
    if (strip[k] > kSymbolCount) strip[k] = RandomLineSymbol(session);
  }
  for (int k = 1; k <= kStripLength; ++k) {
    if (strip[k] == kNoSymbol) strip[k] = RandomLineSymbol(session);
  }
}

// The entry just above the window and the three visible ones stay as the player sees them.
using KeptEntries = std::array<int, 4>;

KeptEntries KeptAround(int position) {
  return {GetNextImage(position), GetNextImage(position + 1), GetNextImage(position + 2),
          GetNextImage(position + 3)};
}

bool IsKept(const KeptEntries& kept, int k) {
  return std::find(kept.begin(), kept.end(), k) != kept.end();
}

// Draws entries 1..51 in turn, each a symbol still under its limit that differs from its
// neighbours. Kept entries are drawn for too (which spends attempts) but not written, and count
// towards the limits from the start. Returns the entries settled before the attempts ran out.
int DrawStrip(GameSession& session, ReelStrip& strip, const SymbolCounts& max,
              const KeptEntries& kept) {
  SymbolCounts counts{};
  for (int k : kept) {
    if (IsDrawnSymbol(strip[k])) ++counts[strip[k]];
  }

  int attempts = 0;
  for (int k = 1; k <= kStripLength; ++k) {
    if (attempts >= kDrawAttemptLimit) return k - 1;
    bool accepted = false;
    do {
      ++attempts;
      const std::int32_t j = session.RandInt(kLastDrawnSymbol) + 1;
      accepted = counts[j] < max[j] && DiffersFromNeighbours(strip, k, j);
      if (accepted && !IsKept(kept, k)) {
        strip[k] = j;
        ++counts[j];
      }
    } while (!accepted && attempts <= kDrawAttemptLimit);
    if (!accepted) return k - 1;
  }
  return kStripLength;
}

void MakeWild(ReelStrip& strip, int index) {
  strip[GetNextImage(index)] = kWildcard;
}

// Wild rules of other titles of the series, applied after the draw.
void AddGameTypeWilds(const GameSession& session, int reel, ReelStrip& strip, int position) {
  const bool inner_reel = reel >= 2 && reel <= session.Machine.ReelCount - 1;
  if (session.Machine.GameType == 10) {
    const bool outer_reel_in_feature =
        session.Activity.InFeature && (reel == 1 || reel == session.Machine.ReelCount);
    if (inner_reel || outer_reel_in_feature) {
      for (int k = 1; k <= session.Machine.RowCount + 1; ++k) strip[k] = kWildcard;
    }
  } else if (session.Machine.GameType == 11 && session.Activity.InFeature && inner_reel) {
    int last_wild = GetNextImage(position + 3);
    for (int k = 1; k <= kStripLength; ++k) {
      if (strip[k] == kWildcard) last_wild = k;
    }
    MakeWild(strip, last_wild - 1);
    MakeWild(strip, last_wild + 1);
  }
}

}  // namespace

void SetReelContents(ReelSet& reels, const MachineConfig& machine) {
  for (int reel = 1; reel <= machine.ReelCount; ++reel) {
    const ReelStrip& strip = reels.ReelStrips[reel];
    for (int row = 1; row <= machine.RowCount; ++row) {
      const int cell = (row - 1) * machine.ReelCount + reel;
      reels.WindowSymbols[cell] = strip[GetNextImage(reels.ReelStates[reel].Position + row)];
    }
  }
}

void SortWindowByReel(ReelSet& reels, const MachineConfig& machine) {
  for (int reel = 1; reel <= kMaxReels; ++reel) {
    reels.WindowByReel[reel] = {};
    reels.ReelShowsScatter[reel] = false;
    reels.ReelShowsWild[reel] = false;
    if (reel > machine.ReelCount) continue;
    for (int row = 1; row <= machine.RowCount; ++row) {
      const std::int32_t symbol = reels.WindowSymbols[(row - 1) * machine.ReelCount + reel];
      reels.WindowByReel[reel][row] = symbol;
      if (symbol == kScatter) reels.ReelShowsScatter[reel] = true;
      if (symbol == kWildcard) reels.ReelShowsWild[reel] = true;
    }
  }
}

int RandomizeReel(GameSession& session, int reel, ReelStrip& strip) {
  CleanUpStrip(session, strip);
  const SymbolCounts max = MaxCountsFor(session, reel);
  const int position = session.Reels.ReelStates[reel].Position;
  const KeptEntries kept = KeptAround(position);
  const int settled =
      session.Activity.FlowerGamesRunning ? 0 : DrawStrip(session, strip, max, kept);
  AddGameTypeWilds(session, reel, strip, position);
  return settled;
}

void RandomizeAllReels(GameSession& session) {
  for (int reel = 1; reel <= session.Machine.ReelCount; ++reel) {
    RandomizeReel(session, reel, session.Reels.ReelStrips[reel]);
  }
}

void RemoveIllegalImages(GameSession& session) {
  for (int reel = 1; reel <= session.Machine.ReelCount; ++reel) {
    for (int k = 1; k <= kStripLength; ++k) {
      std::int32_t& entry = session.Reels.ReelStrips[reel][k];
      if (entry > kLastDrawnSymbol || entry == kNoSymbol) entry = RandomLineSymbol(session);
    }
  }
}

void AddWild(ReelStrip& strip) {
  for (int k = 1; k <= kStripLength; ++k) {
    if (strip[k] != kWildcard) {
      strip[k] = kWildcard;
      return;
    }
  }
}

std::string CurrentScatterLimitText(const MachineConfig& machine) {
  return std::to_string(machine.MaxCountsNormal[kScatter]);
}

std::optional<std::string> ChangeNumberofScatters(MachineConfig& machine, std::string_view text) {
  std::string_view digits = text;
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
  if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);

  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
    return std::string("'").append(text).append("' is not a valid integer value");
  }
  machine.MaxCountsNormal[kScatter] = value;
  machine.MaxCountsFourthGame[kScatter] = value;
  return std::nullopt;
}

// The rules RandomizeReel shares with the fast strip draw (engine/strip_generator.h).
SymbolCounts StripMaxCounts(const GameSession& session, int reel) {
  return MaxCountsFor(session, reel);
}

void CleanUpStripEntries(GameSession& session, ReelStrip& strip) {
  CleanUpStrip(session, strip);
}

void ApplyGameTypeWilds(const GameSession& session, int reel, ReelStrip& strip, int position) {
  AddGameTypeWilds(session, reel, strip, position);
}

}  // namespace zolbrant
