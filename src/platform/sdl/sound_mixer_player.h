#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound_player.h"
#include "platform/sdl/sound_streams.h"
#include "platform/sdl/sound_waves.h"

namespace zolbrant {

// One thing handed to the mixer.
struct SoundEvent {
  enum class Kind {
    Wave,          // an embedded wave started: Name, Frequency (its playback rate), Channel
    File,          // a one-shot file started: Name as asked for, Channel
    Song,          // a song played: Song (1..4), Channel, Position (frames, where it goes on)
    SongsStopped,  // the four songs stopped
    FeatureMusic,  // the feature song played: Channel, Position
    FeatureMusicStopped,
  };
  Kind What = Kind::Wave;
  std::string Name;
  int Frequency = 0;
  int Song = 0;
  int Channel = -1;
  std::uint64_t Position = 0;
};

// One line for a sound trace, for instance "wave Spin 22050 Hz on channel 7".
std::string DescribeSoundEvent(const SoundEvent& event);

// The game's sound device on SDL_mixer: the embedded waves and the music streams on one
// mixer. Each request that reaches the mixer is told to the listener, if one is set.
class MixerSoundPlayer final : public SoundPlayer {
 public:
  MixerSoundPlayer(SoundSetup setup, std::span<const WaveData> waves);

  TSound& Sound() { return sound_; }
  Wavesounds& Waves() { return waves_; }
  void SetListener(std::function<void(const SoundEvent&)> listener) {
    listener_ = std::move(listener);
  }

  void PlayWave(std::string_view name) override;
  void SetWaveFrequency(std::string_view name, int hz) override;
  void PlaySong(int song) override;
  void StopSongs() override;
  void StartFeatureMusic() override;
  void StopFeatureMusic() override;
  void PlayFile(std::string_view fileName) override;

 private:
  void Tell(SoundEvent event);

  TSound sound_;  // opens the device the waves are converted for
  Wavesounds waves_;
  std::function<void(const SoundEvent&)> listener_;
};

// The waves compiled into the program, in the order of the machine's wave list.
std::vector<WaveData> ProgramWaves();

}  // namespace zolbrant
