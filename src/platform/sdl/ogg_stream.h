#pragma once
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/sdl/sound_device.h"

struct OggVorbis_File;

namespace zolbrant {

// An Ogg Vorbis file decoded a block at a time as the mixer asks for it, in the device's format.
// A song of a few minutes takes a decoder's few hundred kilobytes instead of the tens of
// megabytes it takes decoded whole; the file is read as it plays.
//
// Not thread-safe: it belongs to the mixing thread while its channel plays, and to the game's
// thread while it does not.
class OggStream {
 public:
  // The open file with a decoder and a converter to `device`; null when the file cannot be
  // read or is not Ogg Vorbis.
  static std::unique_ptr<OggStream> Open(const std::string& path, const DeviceFormat& device);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  // Back to the beginning.
  void Rewind();
  // Writes up to `length` bytes of device-format sound to `out`, going round to the
  // beginning at the end when `loop`. Returns how many it wrote; fewer than asked only at the
  // end of a stream that does not loop (0 once it is over).
  int Read(Uint8* out, int length, bool loop);

 private:
  OggStream() = default;
  // Decodes the next block into the converter; false at the end of the file (or on damage
  // that ends it).
  bool DecodeMore();

  // The file, read a little at a time as the song plays (by the mixer's thread then).
  std::FILE* source_ = nullptr;
  std::unique_ptr<OggVorbis_File> file_;  // open when set
  SDL_AudioStream* converter_ = nullptr;
  bool flushed_ = false;  // the decoder is at the end and the converter holds the rest
  int channels_ = 0;
  long rate_ = 0;
  DeviceFormat device_;
};

}  // namespace zolbrant
