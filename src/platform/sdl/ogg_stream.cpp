#include "platform/sdl/ogg_stream.h"

// Only the callbacks given here; the library's own would be unused statics.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace zolbrant {

std::unique_ptr<OggStream> OggStream::Open(const std::string& path, const DeviceFormat& device) {
  std::unique_ptr<OggStream> stream(new OggStream());
  stream->source_ = std::fopen(path.c_str(), "rb");
  if (stream->source_ == nullptr) return nullptr;
  stream->device_ = device;

  ov_callbacks callbacks{};
  callbacks.read_func = [](void* out, std::size_t size, std::size_t count, void* source) {
    return std::fread(out, size, count, static_cast<std::FILE*>(source));
  };
  callbacks.seek_func = [](void* source, ogg_int64_t offset, int whence) {
    return fseeko(static_cast<std::FILE*>(source), static_cast<off_t>(offset), whence);
  };
  callbacks.close_func = nullptr;  // the stream closes the file itself
  callbacks.tell_func = [](void* source) {
    return static_cast<long>(ftello(static_cast<std::FILE*>(source)));
  };
  auto file = std::make_unique<OggVorbis_File>();
  if (ov_open_callbacks(stream->source_, file.get(), nullptr, 0, callbacks) != 0) return nullptr;
  stream->file_ = std::move(file);
  const vorbis_info* info = ov_info(stream->file_.get(), -1);
  if (info == nullptr || info->channels <= 0 || info->rate <= 0) return nullptr;
  stream->channels_ = info->channels;
  stream->rate_ = info->rate;
  stream->converter_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                                          static_cast<int>(info->rate), device.Format,
                                          static_cast<Uint8>(device.Channels), device.Frequency);
  if (stream->converter_ == nullptr) return nullptr;
  return stream;
}

// Out of line: OggVorbis_File is complete only here.
OggStream::~OggStream() {
  if (converter_ != nullptr) SDL_FreeAudioStream(converter_);
  if (file_) ov_clear(file_.get());
  if (source_ != nullptr) std::fclose(source_);
}

void OggStream::Rewind() {
  ov_raw_seek(file_.get(), 0);
  SDL_AudioStreamClear(converter_);
  flushed_ = false;
}

bool OggStream::DecodeMore() {
  char block[8192];
  for (;;) {
    int section = 0;
    const long got = ov_read(file_.get(), block, sizeof block,
                             SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
    if (got > 0) {
      // A chained file may change its layout part-way; this game's never do, and a part that
      // does would come out garbled, so it ends the stream instead.
      const vorbis_info* info = ov_info(file_.get(), section);
      if (info == nullptr || info->channels != channels_ || info->rate != rate_) return false;
      return SDL_AudioStreamPut(converter_, block, static_cast<int>(got)) == 0;
    }
    if (got == OV_HOLE) continue;  // a gap in the data: the decoder goes on after it
    return false;
  }
}

int OggStream::Read(Uint8* out, int length, bool loop) {
  int written = 0;
  // A looping file with nothing in it would go round for ever.
  bool went_round = false;
  while (written < length) {
    const int got = SDL_AudioStreamGet(converter_, out + written, length - written);
    if (got < 0) break;
    written += got;
    if (written >= length) break;
    if (got > 0) went_round = false;
    if (flushed_) {
      if (SDL_AudioStreamAvailable(converter_) > 0) continue;
      if (!loop || went_round) break;
      Rewind();
      went_round = true;
      continue;
    }
    if (!DecodeMore()) {
      // What the converter still holds back comes out now.
      SDL_AudioStreamFlush(converter_);
      flushed_ = true;
    } else {
      went_round = false;
    }
  }
  return written;
}

}  // namespace zolbrant
