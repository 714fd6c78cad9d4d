#pragma once
#include <string_view>

#include "engine/game_clock.h"
#include "engine/session.h"
#include "platform/sound_player.h"

namespace zolbrant {

// The game's sound requests: each one decides from the sound options whether it is heard and
// how long the game pauses after it, then tells the sound device.
class GameSounds {
 public:
  GameSounds(GameSession& session, SoundPlayer& player, GameClock& clock)
      : session_(session), player_(player), clock_(clock) {}

  // Plays the wave when SoundsOn, then pauses waitMs (cut short in UltrafastMode); with
  // SoundsOn off there is neither sound nor pause.
  void PlaySoundByName(std::string_view name, int waitMs);
  // The same, gated by `enabled` instead of SoundsOn.
  void PlaySoundByCheck(std::string_view name, int waitMs, bool enabled);
  // Plays the wave at a playback frequency that sticks for later plays; the pause happens
  // whatever SoundsOn is.
  void PlaySoundPitch(std::string_view name, int waitMs, int hz);

  void PlayMusicNew();  // one of the four songs, chosen at random
  void StopMusicNew();
  void StartFeatureMusic() { player_.StartFeatureMusic(); }
  void StopFeatureMusic() { player_.StopFeatureMusic(); }
  void PlayFile(std::string_view fileName) { player_.PlayFile(fileName); }

  // A spin starts: no reel has shown a Scatter yet.
  void ResetScatterLandings() { scatter_landings_ = 0; }
  // A reel came to rest: its scatter voice, then the "Spin" click.
  void ReelStopSounds(int reel);
  // The scatter voice for a reel at rest: "s1.ogg" for the first Scatter to land, and so on.
  void ScatterSound(int reel);
  int ScatterLandings() const { return scatter_landings_; }

  int CurrentSong() const { return current_song_; }
  SoundPlayer& player() { return player_; }

 private:
  GameSession& session_;
  SoundPlayer& player_;
  GameClock& clock_;
  int scatter_landings_ = 0;
  int current_song_ = 0;
};

}  // namespace zolbrant
