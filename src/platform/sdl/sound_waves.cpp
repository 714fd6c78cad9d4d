#include "platform/sdl/sound_waves.h"

#include <cstring>

#include "platform/sdl/sound_names.h"

namespace zolbrant {

Wavesounds::Wavesounds(std::span<const WaveData> waves, const MixerDevice& device)
    : device_(device) {
  items_.reserve(waves.size());
  for (const WaveData& wave : waves) {
    Item& item = *items_.emplace_back(std::make_unique<Item>());
    item.Name = std::string(wave.Name);
    item.Bytes = wave.Bytes;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!LoadRecorded(item.Bytes, &item.Spec, &samples, &length)) continue;
    SDL_FreeWAV(samples);
    item.Decodable = true;
    const int bits = static_cast<int>(SDL_AUDIO_BITSIZE(item.Spec.format));
    const int frame_bytes = item.Spec.channels * bits / 8;
    item.Recorded = WaveFormat{item.Spec.freq, item.Spec.channels, bits,
                               frame_bytes > 0 ? length / static_cast<Uint32>(frame_bytes) : 0};
  }
  if (!device_.IsOpen()) return;
  converter_ = std::thread([this] {
    for (const auto& item : items_) {
      if (closing_) return;
      ChunkAt(*item, item->Spec.freq);
    }
  });
}

Wavesounds::~Wavesounds() {
  closing_ = true;
  if (converter_.joinable()) converter_.join();
  // Mix_FreeChunk halts the copies still playing before it frees their samples.
  for (const auto& item : items_) {
    Mix_FreeChunk(item->AtRecordedRate);
    for (auto& [rate, chunk] : item->AtOtherRates) Mix_FreeChunk(chunk);
  }
}

// A wave file's samples as recorded (free them with SDL_FreeWAV) and how they were recorded.
bool Wavesounds::LoadRecorded(std::span<const unsigned char> bytes, SDL_AudioSpec* spec,
                              Uint8** samples, Uint32* length) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr) return false;
  return SDL_LoadWAV_RW(rw, 1, spec, samples, length) != nullptr;
}

int Wavesounds::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (SameSoundName(items_[i]->Name, name)) return static_cast<int>(i);
  }
  return -1;
}

int Wavesounds::PlaybackFrequency(int index) const {
  const Item& item = *items_.at(Index(index));
  return item.Frequency != 0 ? item.Frequency : item.Recorded.Frequency;
}

bool Wavesounds::SetFrequency(std::string_view name, int hz) {
  const int index = IndexOf(name);
  if (index < 0) return false;
  if (hz != 0 && (hz < kLowestFrequency || hz > kHighestFrequency)) return false;
  Item& item = *items_[Index(index)];
  item.Frequency = hz;
  // Converted now, while the game pauses anyway, rather than at the start it is set for.
  ChunkAt(item, PlaybackFrequency(index));
  return true;
}

int Wavesounds::Play(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) return -1;
  return PlayOnFreeChannel(ChunkAt(*items_[Index(index)], PlaybackFrequency(index)));
}

const Mix_Chunk* Wavesounds::Chunk(int index) {
  return ChunkAt(*items_.at(Index(index)), PlaybackFrequency(index));
}

Mix_Chunk* Wavesounds::ChunkAt(Item& item, int rate) {
  if (!device_.IsOpen() || !item.Decodable || rate <= 0) return nullptr;
  if (rate == item.Spec.freq) {
    std::call_once(item.RecordedConverted,
                   [this, &item] { item.AtRecordedRate = Convert(item, item.Spec.freq); });
    return item.AtRecordedRate;
  }
  if (auto found = item.AtOtherRates.find(rate); found != item.AtOtherRates.end()) {
    return found->second;
  }
  Mix_Chunk* chunk = Convert(item, rate);
  if (chunk != nullptr) item.AtOtherRates.emplace(rate, chunk);
  return chunk;
}

// The item's samples as the device plays them at `rate` samples a second: resampled from
// `rate` to the device's own, so a higher rate plays shorter and higher.
Mix_Chunk* Wavesounds::Convert(const Item& item, int rate) const {
  const DeviceFormat& out = device_.Format();
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, item.Spec.format, item.Spec.channels, rate, out.Format,
                        static_cast<Uint8>(out.Channels), out.Frequency) < 0) {
    return nullptr;
  }
  Uint8* samples = nullptr;
  Uint32 length = 0;
  SDL_AudioSpec recorded{};
  if (!LoadRecorded(item.Bytes, &recorded, &samples, &length)) return nullptr;
  if (length == 0) {
    SDL_FreeWAV(samples);
    return nullptr;
  }
  cvt.len = static_cast<int>(length);
  cvt.buf = static_cast<Uint8*>(
      SDL_malloc(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult)));
  if (cvt.buf != nullptr) std::memcpy(cvt.buf, samples, length);
  SDL_FreeWAV(samples);
  if (cvt.buf == nullptr) return nullptr;
  if (!cvt.needed) {
    cvt.len_cvt = cvt.len;
  } else if (SDL_ConvertAudio(&cvt) != 0) {
    SDL_free(cvt.buf);
    return nullptr;
  }
  // The converter asks for room for its worst case (len_mult times the input, often sixteen
  // times or more); the wave keeps only what the conversion made.
  if (cvt.len_cvt > 0 && cvt.len_cvt < cvt.len * cvt.len_mult) {
    if (void* fitted = SDL_realloc(cvt.buf, static_cast<std::size_t>(cvt.len_cvt))) {
      cvt.buf = static_cast<Uint8*>(fitted);
    }
  }
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, static_cast<Uint32>(cvt.len_cvt));
  if (chunk == nullptr) {
    SDL_free(cvt.buf);
    return nullptr;
  }
  chunk->allocated = 1;  // Mix_FreeChunk frees the samples with the chunk
  return chunk;
}

}  // namespace zolbrant
