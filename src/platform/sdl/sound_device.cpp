#include "platform/sdl/sound_device.h"

#include <SDL.h>

namespace zolbrant {
namespace {

constexpr int kFirstChannelCount = 64;
// A ceiling far above anything the game starts at once, so a runaway caller cannot take
// unbounded memory.
constexpr int kMostChannels = 4096;
// About 23 ms at 44.1 kHz: a reel stop is heard with the reel, without underruns.
constexpr int kDeviceBufferFrames = 1024;

}  // namespace

bool MixerDevice::Open() {
  if (subsystem_) return open_;
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem_) return false;
  open_ = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kDeviceBufferFrames) == 0;
  if (!open_) return false;
  // The mixer marks a paused channel with the time the pause began, so a pause in the first
  // millisecond after SDL started would read as no pause at all.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  format_ = DeviceFormat{frequency, format, channels};
  // SDL chooses its sample converters, without a lock, the first time a conversion is built.
  // Building one here, before the song and wave threads start converting alongside the game's
  // thread, makes that choice on one thread.
  SDL_AudioCVT first{};
  SDL_BuildAudioCVT(&first, AUDIO_U8, 1, 11025, format_.Format,
                    static_cast<Uint8>(format_.Channels), format_.Frequency);
  Mix_AllocateChannels(kFirstChannelCount);
  Mix_ReserveChannels(kStreamChannels);
  return true;
}

MixerDevice::~MixerDevice() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int PlayOnFreeChannel(Mix_Chunk* chunk) {
  if (chunk == nullptr) return -1;
  for (;;) {
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) return channel;
    const int count = Mix_AllocateChannels(-1);
    if (count <= 0 || count >= kMostChannels) return -1;
    Mix_AllocateChannels(count * 2 < kMostChannels ? count * 2 : kMostChannels);
  }
}

bool CanDecodeOggVorbis(std::string* error) {
  const bool ok = (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) != 0;
  if (!ok && error != nullptr) *error = SDL_GetError();
  return ok;
}

}  // namespace zolbrant
