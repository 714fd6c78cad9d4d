#pragma once
#include <string_view>

namespace zolbrant {

// The sound device as the game sees it: it plays what it is told. Whether a sound is wanted
// (the sound options) and the pause after it are the game's business (GameSounds), so this
// stays small enough for an SDL_mixer adapter and a silent one.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;

  // One more copy of an embedded wave, by name, case-insensitive; an unknown name is silent.
  virtual void PlayWave(std::string_view name) = 0;
  // Playback frequency of a wave in Hz for this and every later play (0: recorded rate).
  virtual void SetWaveFrequency(std::string_view name, int hz) = 0;

  // Songs 1..4 ("song1.ogg".."song4.ogg"); a song stopped part-way continues where it stopped.
  virtual void PlaySong(int song) = 0;
  virtual void StopSongs() = 0;          // the four songs; the feature song plays on
  virtual void StartFeatureMusic() = 0;  // "feature1.ogg", looping
  virtual void StopFeatureMusic() = 0;

  // A one-shot Ogg file from the game folder ("s1.ogg", "voice/wow.ogg"); overlapping plays
  // allowed; a missing file is silent.
  virtual void PlayFile(std::string_view fileName) = 0;
};

class NullSoundPlayer final : public SoundPlayer {
 public:
  void PlayWave(std::string_view) override {}
  void SetWaveFrequency(std::string_view, int) override {}
  void PlaySong(int) override {}
  void StopSongs() override {}
  void StartFeatureMusic() override {}
  void StopFeatureMusic() override {}
  void PlayFile(std::string_view) override {}
};

}  // namespace zolbrant
