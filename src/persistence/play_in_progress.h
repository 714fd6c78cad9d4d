#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/keyed_store.h"  // Bytes

namespace zolbrant {

// What a game holds outside the profile record: the win on the WIN meter and a running
// free-games feature. It is stored beside the profile's store copy, in the same transaction, and
// belongs to the profile save of the same generation; a restart comes back to it.
struct PlayInProgress {
  std::int64_t ProfileGeneration = 0;
  double Win = 0;                       // on the WIN meter, not yet collected
  std::int32_t FreeGamesRemaining = 0;  // free games still to play
  std::int32_t WinMultiplier = 1;
  bool FlowerGamesRunning = false;
  std::int32_t SuspendedFreeGames = 0;  // the feature's games a flower bonus holds back
  friend bool operator==(const PlayInProgress&, const PlayInProgress&) = default;
};

// The store value's name beside the profile copy named profile_value_name.
std::string PlayInProgressName(const std::string& profile_value_name);

Bytes EncodePlayInProgress(const PlayInProgress& play);
// Any bytes; nothing when they are not a whole, checked record with values in range.
std::optional<PlayInProgress> DecodePlayInProgress(std::span<const std::uint8_t> bytes);

}  // namespace zolbrant
