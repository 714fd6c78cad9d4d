/*
 * Turns the game's sound requests into sound-player calls, gating each by the session's sound
 * options and pausing through the game clock. ScatterSound counts Scatter landings across a spin
 * in scatter_landings_, which ResetScatterLandings clears, and picks the voice file by that count.
 */
#include "engine/game_sounds.h"

#include <string>

#include "engine/symbols.h"

namespace zolbrant {

void GameSounds::PlaySoundByName(std::string_view name, int waitMs) {
  PlaySoundByCheck(name, waitMs, session_.Options.SoundsOn);
}

void GameSounds::PlaySoundByCheck(std::string_view name, int waitMs, bool enabled) {
  if (!enabled) return;
  player_.PlayWave(name);
  if (waitMs > 0) clock_.Wait(waitMs);
}

void GameSounds::PlaySoundPitch(std::string_view name, int waitMs, int hz) {
  if (session_.Options.SoundsOn) {
    player_.SetWaveFrequency(name, hz);
    player_.PlayWave(name);
  }
  if (waitMs > 0) clock_.Wait(waitMs);
}

void GameSounds::PlayMusicNew() {
  // Song numbers start at 1; the choice is kept for CurrentSong.
  current_song_ = session_.RandInt(4) + 1;
  player_.PlaySong(current_song_);
}

void GameSounds::StopMusicNew() {
  player_.StopSongs();
}

void GameSounds::ReelStopSounds(int reel) {
  // When Scatters do not pay, not even the click plays.
  if (!session_.Machine.ScattersPay) return;
  if (session_.Options.ScatterSoundOn) ScatterSound(reel);
  PlaySoundByName("Spin", 0);
}

void GameSounds::ScatterSound(int reel) {
  const ReelState& state = session_.Reels.ReelStates[static_cast<std::size_t>(reel)];
  const ReelStrip& strip = session_.Reels.ReelStrips[static_cast<std::size_t>(reel)];
  bool shows_scatter = false;
  // Rows 1..3 show strip entries Position+1..+3, wrapping past kStripLength: position 50 shows
  // entries 51, 1 and 2.
  for (int row = 1; row <= 3; ++row) {
    int entry = state.Position + row;
    if (entry > kStripLength) entry -= kStripLength;
    shows_scatter = shows_scatter || strip[static_cast<std::size_t>(entry)] == kScatter;
  }
  if (!shows_scatter) return;
  // The count rises even when the voice stays silent.
  const int n = ++scatter_landings_;
  session_.Reels.ReelShowsScatter[static_cast<std::size_t>(reel)] = true;
  // The voice builds up: any reel once a second Scatter is in, the first three reels for the
  // first, and the last reel only when it makes three.
  bool wanted = n >= 2 || reel <= 3;
  // The last reel overrides the rule above: with n = 2 it stays silent.
  if (reel >= session_.Machine.ReelCount) wanted = n >= 3;
  // Only counts 1 to 5 have a voice file played.
  if (wanted && session_.Options.ScatterSoundOn && n >= 1 && n <= 5) {
    player_.PlayFile(std::string("s").append(std::to_string(n)).append(".ogg"));
  }
}

}  // namespace zolbrant
