#pragma once
#include <cstdint>
#include <string>

#include "engine/activity_flags.h"
#include "engine/best_scores.h"
#include "engine/bet_settings.h"
#include "engine/credit_meters.h"
#include "engine/feature_state.h"
#include "engine/machine_config.h"
#include "engine/pay_rules.h"
#include "engine/play_counters.h"
#include "engine/player_options.h"
#include "engine/profile_state.h"
#include "engine/random.h"
#include "engine/reel_set.h"

namespace zolbrant {

// The one process-wide game state, one part per subsystem so that code can take only the part
// it uses. Tests make their own; the program owns one in main().
struct GameSession {
  CreditMeters Meters;
  BetSettings Bet;
  MachineConfig Machine;
  PlayCounters Counters;
  ActivityFlags Activity;
  FeatureState Feature;
  ReelSet Reels;
  PayRules Pays;
  PlayerOptions Options;
  ProfileState Profile;
  BestScores Best;

  // Where the game's data files live (the working directory at start-up, no trailing '/').
  std::string GameFolder;
  // Value name of the profile copy in the keyed store; set once the game definition is read.
  std::string ProfileValueName;

  // The one generator every draw comes from.
  Random Rng;
  std::int32_t RandInt(std::int32_t n) { return Rng.RandInt(n); }
};

}  // namespace zolbrant
