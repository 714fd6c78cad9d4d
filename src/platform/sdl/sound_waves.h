#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sdl/sound_device.h"

namespace zolbrant {

// One wave as it ships inside the program: a name and the bytes of a RIFF WAVE file, which
// stay where they are for as long as the list that plays them.
struct WaveData {
  std::string_view Name;
  std::span<const unsigned char> Bytes;
};

// How a wave was recorded.
struct WaveFormat {
  int Frequency = 0;
  int Channels = 0;
  int Bits = 0;
  std::uint32_t Frames = 0;

  double Seconds() const { return Frequency > 0 ? double(Frames) / Frequency : 0.0; }
};

// The short effects (`Wavesounds`): the embedded waves in their order, found by name without
// regard to case, each with a playback frequency that stays in force once set. Every start is
// a copy of its own on a free channel, so a wave started while it still plays overlaps itself.
class Wavesounds {
 public:
  // Lowest and highest playback frequency accepted; a request outside is refused and the
  // item keeps the frequency it had.
  static constexpr int kLowestFrequency = 100;
  static constexpr int kHighestFrequency = 200000;

  // Reads how every wave was recorded now and converts them for the device on a thread of its
  // own, so start-up does not wait; a start that comes first converts its wave itself. Only
  // the conversions are kept: a new frequency converts from the wave file again. With the
  // device closed the list still knows its items but plays nothing.
  Wavesounds(std::span<const WaveData> waves, const MixerDevice& device);
  ~Wavesounds();
  Wavesounds(const Wavesounds&) = delete;
  Wavesounds& operator=(const Wavesounds&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  // Position of the item in the list, or -1 when no item has that name.
  int IndexOf(std::string_view name) const;
  const std::string& Name(int index) const { return items_.at(Index(index))->Name; }
  // As recorded; all zero when the embedded bytes were not a wave.
  const WaveFormat& Recorded(int index) const { return items_.at(Index(index))->Recorded; }
  // 0 plays at the recorded rate.
  int Frequency(int index) const { return items_.at(Index(index))->Frequency; }
  // The rate the item's copies play at now: its frequency, or the recorded rate.
  int PlaybackFrequency(int index) const;

  // Sets an item's playback frequency (0: the recorded rate) for this and every later start.
  // False when there is no such item or the frequency is out of range.
  bool SetFrequency(std::string_view name, int hz);
  // Starts one more copy; returns its channel, or -1 when nothing was started (unknown name,
  // no device, a wave that could not be decoded).
  int Play(std::string_view name);
  // The device-format samples a start of the item hands to the mixer now (null when none).
  const Mix_Chunk* Chunk(int index);

 private:
  struct Item {
    std::string Name;
    WaveFormat Recorded;
    SDL_AudioSpec Spec{};
    // The wave file, read again whenever the wave is converted for another rate rather than
    // kept decoded beside its conversions.
    std::span<const unsigned char> Bytes;
    bool Decodable = false;
    int Frequency = 0;
    // At the recorded rate, made once by whichever thread comes first.
    std::once_flag RecordedConverted;
    Mix_Chunk* AtRecordedRate = nullptr;
    // At other rates, made on the game's thread; kept while copies may still play.
    std::map<int, Mix_Chunk*> AtOtherRates;
  };

  static std::size_t Index(int index) { return static_cast<std::size_t>(index); }
  static bool LoadRecorded(std::span<const unsigned char> bytes, SDL_AudioSpec* spec,
                           Uint8** samples, Uint32* length);
  Mix_Chunk* ChunkAt(Item& item, int rate);
  Mix_Chunk* Convert(const Item& item, int rate) const;

  const MixerDevice& device_;
  std::vector<std::unique_ptr<Item>> items_;
  std::atomic<bool> closing_{false};
  std::thread converter_;
};

}  // namespace zolbrant
