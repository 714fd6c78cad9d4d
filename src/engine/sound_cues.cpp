/*
 * Picks the wave or song for the start and menu screens and plays it only when the matching player
 * option is on.
 */
#include "engine/sound_cues.h"

namespace zolbrant {

std::string_view GreetingSoundName(int hour) {
  // Any hour below 12, negative ones included, gives the morning wave.
  if (hour < 12) return "Good Morning.wav";
  if (hour < 18) return "Good Afternoon.wav";
  return "Good Evening.wav";
}

void PlayGreeting(GameSounds& sounds, const PlayerOptions& options, int hour) {
  if (options.GreetingsOn) sounds.PlaySoundByName(GreetingSoundName(hour), 0);
}

void PlayMenuScreenMusic(GameSounds& sounds, const PlayerOptions& options) {
  if (options.FeatureMusicOn) sounds.player().PlaySong(4);
}

}  // namespace zolbrant
