/*
 * Forwards the SoundPlayer calls to TSound (songs, feature music and one-shot files) and to
 * Wavesounds (embedded waves). Each start that returns a channel and each stop is reported to the
 * optional listener as a SoundEvent. A start that returns a negative channel is not reported.
 * DescribeSoundEvent turns an event into one trace line, and ProgramWaves gathers the compiled-in
 * waves into WaveData.
 */
#include "platform/sdl/sound_mixer_player.h"

#include <utility>

#include "platform/sdl/embedded_sounds.h"

namespace zolbrant {

std::string DescribeSoundEvent(const SoundEvent& event) {
  const std::string on = " on channel " + std::to_string(event.Channel);
  const std::string at = " at frame " + std::to_string(event.Position);
  switch (event.What) {
    case SoundEvent::Kind::Wave:
      return "wave " + event.Name + " " + std::to_string(event.Frequency) + " Hz" + on;
    case SoundEvent::Kind::File:
      return "file " + event.Name + on;
    case SoundEvent::Kind::Song:
      return "song " + std::to_string(event.Song) + on + at;
    case SoundEvent::Kind::SongsStopped:
      return "songs stopped";
    case SoundEvent::Kind::FeatureMusic:
      return "feature music" + on + at;
    case SoundEvent::Kind::FeatureMusicStopped:
      return "feature music stopped";
  }
  // Reached only for a Kind value outside the listed enumerators, and gives an empty line.
  return {};
}

// sound_ is declared before waves_, so it is constructed first and the device it holds already
// exists when waves_ is built from it.
MixerSoundPlayer::MixerSoundPlayer(SoundSetup setup, std::span<const WaveData> waves)
    : sound_(std::move(setup)), waves_(waves, sound_.Device()) {}

void MixerSoundPlayer::Tell(SoundEvent event) {
  if (listener_) listener_(event);
}

void MixerSoundPlayer::PlayWave(std::string_view name) {
  const int channel = waves_.Play(name);
  if (channel < 0) return;
  const int index = waves_.IndexOf(name);
  // The name and rate are looked up by index from the waves, not taken from the request.
  Tell({SoundEvent::Kind::Wave, waves_.Name(index), waves_.PlaybackFrequency(index), 0, channel});
}

void MixerSoundPlayer::SetWaveFrequency(std::string_view name, int hz) {
  waves_.SetFrequency(name, hz);
}

void MixerSoundPlayer::PlaySong(int song) {
  const StreamHandle handle = sound_.SongHandle(song);
  const int channel = sound_.PlayChannel(handle);
  if (channel < 0) return;
  Tell({SoundEvent::Kind::Song, {}, 0, song, channel, sound_.Position(handle)});
}

void MixerSoundPlayer::StopSongs() {
  sound_.StopSongs();
  Tell({SoundEvent::Kind::SongsStopped});
}

void MixerSoundPlayer::StartFeatureMusic() {
  const int channel = sound_.PlayChannel(sound_.FeatureSong);
  if (channel < 0) return;
  Tell({SoundEvent::Kind::FeatureMusic, {}, 0, 0, channel, sound_.Position(sound_.FeatureSong)});
}

void MixerSoundPlayer::StopFeatureMusic() {
  sound_.StopFeatureMusic();
  Tell({SoundEvent::Kind::FeatureMusicStopped});
}

void MixerSoundPlayer::PlayFile(std::string_view fileName) {
  const int channel = sound_.PlayFile(fileName);
  if (channel < 0) return;
  Tell({SoundEvent::Kind::File, std::string(fileName), 0, 0, channel});
}

std::vector<WaveData> ProgramWaves() {
  std::vector<WaveData> waves;
  for (const EmbeddedWave& wave : EmbeddedWaves()) {
    waves.push_back(WaveData{wave.Name, {wave.Data, wave.Size}});
  }
  return waves;
}

}  // namespace zolbrant
