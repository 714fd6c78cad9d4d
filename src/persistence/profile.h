#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/random.h"
#include "engine/session.h"
#include "platform/keyed_store.h"

namespace zolbrant {

// The player profile record, kept three times: a file in the game folder, a copy in the keyed
// store (the one trusted on load) and a marker value whose existence says a profile was made.
inline constexpr std::size_t kProfileSize = 8139;
using TTeleDyne = std::array<std::uint8_t, kProfileSize>;

inline constexpr std::int32_t kProfileFormatVersion = 901013;
inline constexpr char kProgramVersionText[] = "18.020708";
inline constexpr char kProfileFileName[] = "465E42A5-F183-83F5-FC6E-7BF1F4BE7355-g.txt";
inline constexpr char kProfileKey[] = "SOFTWARE\\MICROSOFT\\DIRECTX\\";
inline constexpr char kProfileMarkerKey[] = "SOFTWARE\\MICROSOFT\\WINDOWS\\";
// Set while loading when the profile file is missing; always cleared before the load ends.
inline constexpr char kProfileFileMissing[] = " Error AF7C";

// An autoplay cutoff at or below this is no cutoff a player meant; it is taken as the raised one.
inline constexpr double kLowestAutoplayCutoff = 5000;
inline constexpr double kRaisedAutoplayCutoff = 10000000;

// The marker's value name: the profile value name's inner characters reversed, in braces.
std::string ProfileMarkerName(std::string_view profile_value_name);

// A blank record: numbers zero, texts empty, the fixed filler and fresh random digit filler
// (each digit the first character of a draw from 0..254, so '1' is the most common).
void InitTeleDyne(TTeleDyne& record, Random& rng);
// Copies the record's fields into the session: the version goes to ProfileVersion, carried
// fields to CarriedProfile; an autoplay cutoff not above 5000 becomes 10,000,000.
void TransferDyneToGame(const TTeleDyne& record, GameSession& session);
// Copies the session into the fields of a blank record, with the current version and version
// text; the record holds 10,000,000 for an autoplay cutoff not above 5000.
void TransferGameToDyne(const GameSession& session, TTeleDyne& record);
// Any bytes as a record: what is there overwrites the start of base, the rest stays as in base.
TTeleDyne OverlayTeleDyne(TTeleDyne base, std::span<const std::uint8_t> bytes);
// The games-played field, which the load compares between copies.
std::int32_t GamesPlayedIn(const TTeleDyne& record);

// The session values a profile starts from before any profile is read.
void ApplyNewProfileDefaults(GameSession& session);

// The four profile operations on the session, its game folder and the keyed store.
class PlayerProfile {
 public:
  PlayerProfile(GameSession& session, KeyedStore& store);

  // Saves the session as the profile: file (replaced atomically), the first copy in
  // GameFolder + "Z" when that folder exists and holds none yet, the store copy and the marker.
  // Failures are silent; the session stays authoritative.
  void SPP();

  // Loads the profile into the session at start-up, repairing a missing file or store copy.
  // True when StartupError is empty afterwards.
  bool LoadPlayerProfile();
  const std::string& StartupError() const { return startup_error_; }

  // Called where the load refreshes the credit meter.
  void SetCreditsRefresh(std::function<void()> refresh) { refresh_credits_ = std::move(refresh); }

  std::string FilePath() const;
  std::string FirstCopyPath() const;
  // The record the last SPP built.
  const TTeleDyne& LastSaved() const { return last_saved_; }

 private:
  void LoadOnce(bool& again);

  GameSession& session_;
  KeyedStore& store_;
  std::string startup_error_;
  std::function<void()> refresh_credits_;
  TTeleDyne last_saved_{};
};

}  // namespace zolbrant
