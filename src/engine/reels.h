#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/session.h"

namespace zolbrant {

// Strip entries are numbered 1..51 around a circle: past 51 comes 1 again, and 0 is 51.
// Inline: the window and the strip draw index strips with it many times a game.
inline int GetNextImage(int index) {
  // Plain modular arithmetic also keeps any out-of-range index on the strip.
  const int wrapped = (index - 1) % kStripLength;
  return (wrapped < 0 ? wrapped + kStripLength : wrapped) + 1;
}

// Reads the visible window (WindowSymbols) off the strips at the reels' positions.
void SetReelContents(ReelSet& reels, const MachineConfig& machine);

// Rebuilds WindowByReel, ReelShowsScatter and ReelShowsWild from WindowSymbols.
void SortWindowByReel(ReelSet& reels, const MachineConfig& machine);

// Redraws one strip under the symbol limits of the game's current state, keeping the four
// entries around the window (the one above it and the three visible). Returns how many entries,
// from entry 1, the draw got through before running out of attempts: 51 normally, 0 while the
// flower bonus's own games keep the strips as they are.
int RandomizeReel(GameSession& session, int reel, ReelStrip& strip);

// RandomizeReel for every reel in play, left to right.
void RandomizeAllReels(GameSession& session);

// Replaces the flower bonus filler (and any empty entry) on every strip in play by one of the
// symbols 1..12.
void RemoveIllegalImages(GameSession& session);

// Turns the first entry that is not a Wildcard into one; a strip of all wilds stays as it is.
void AddWild(ReelStrip& strip);

// The supervisor's "Change &Number of Scatters" input box.
inline constexpr std::string_view kChangeScattersCaption = "Change maximum scatters per reel";
inline constexpr std::string_view kChangeScattersPrompt = "New Max Scatters per Reel:";
// The box's default text, which is also what a cancelled box returns.
std::string CurrentScatterLimitText(const MachineConfig& machine);
// Stores the typed number as the Scatter limit of both tables. Text that is not an integer
// leaves the tables unchanged and returns the conversion error to show.
std::optional<std::string> ChangeNumberofScatters(MachineConfig& machine, std::string_view text);

// The steps of RandomizeReel around the draw itself, shared with the fast strip draw
// (engine/strip_generator.h): the limits of each symbol on this strip in the game's current
// state, the clean-up of empty and filler entries, and the wild rules of other game types.
SymbolCounts StripMaxCounts(const GameSession& session, int reel);
void CleanUpStripEntries(GameSession& session, ReelStrip& strip);
void ApplyGameTypeWilds(const GameSession& session, int reel, ReelStrip& strip, int position);

}  // namespace zolbrant
