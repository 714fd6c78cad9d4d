#pragma once
#include <cstdint>

namespace zolbrant {

// The player's choices, kept in the profile.
struct PlayerOptions {
  std::int32_t ReelSpeed = 2;
  bool UltrafastMode = false;
  bool WinCounterOn = true;
  bool MusicOn = false;
  bool FeatureMusicOn = true;
  bool GreetingsOn = false;
  bool SoundsOn = false;
  bool SpinBeepOn = false;
  bool ScatterSoundOn = false;
  bool RunInWindow = false;
  std::int32_t FeatureTimerSeconds = 10;
  double AutoplayCutoff = 999999999;
  bool PlentoraSoundOn = false;
  bool PlayLinkedJackpots = false;  // kept off; not in the profile
  std::int32_t AutoCutoffOn = 0;    // 1: a new best score raises AutoplayCutoff
};

}  // namespace zolbrant
