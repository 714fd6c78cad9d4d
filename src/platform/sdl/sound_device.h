#pragma once
#include <SDL_mixer.h>

#include <string>

namespace zolbrant {

// The format the open device mixes in; every chunk handed to the mixer is in it.
struct DeviceFormat {
  int Frequency = 0;
  Uint16 Format = 0;
  int Channels = 0;

  int FrameBytes() const { return Channels * static_cast<int>(SDL_AUDIO_BITSIZE(Format)) / 8; }
  // The byte value of silence: 0 for signed samples, the middle for unsigned 8-bit ones.
  Uint8 Silence() const { return SDL_AUDIO_ISSIGNED(Format) ? 0 : 0x80; }
};

// The sound device, opened once for effects, music and voices alike. A machine without one
// leaves it closed and the game runs silently: nothing that plays asks whether it opened.
class MixerDevice {
 public:
  // Mixing channels reserved for the five music streams, one each (0..4); effects and
  // one-shot voices take any of the others.
  static constexpr int kStreamChannels = 5;

  MixerDevice() = default;  // closed
  ~MixerDevice();
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  // Opens the default device at 44100 Hz (it may mix at another rate; see Format). Returns
  // whether it opened; calling it again does nothing.
  bool Open();
  bool IsOpen() const { return open_; }
  const DeviceFormat& Format() const { return format_; }

 private:
  bool subsystem_ = false;
  bool open_ = false;
  DeviceFormat format_;
};

// Starts one play of chunk on a free effect channel; when every channel is busy, more are
// added, so overlapping copies never cut each other off. Returns the channel, or -1.
int PlayOnFreeChannel(Mix_Chunk* chunk);

// Whether the linked mixer can decode Ogg Vorbis, which the music and voices need. Needs no
// device. On failure *error holds the library's reason.
bool CanDecodeOggVorbis(std::string* error);

}  // namespace zolbrant
