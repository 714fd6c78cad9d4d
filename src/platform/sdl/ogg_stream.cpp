#include "platform/sdl/ogg_stream.h"

// Only the callbacks given here; the library's own would be unused statics.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace zolbrant {

std::unique_ptr<OggStream> OggStream::Open(const std::string& path, const DeviceFormat& device) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::unique_ptr<OggStream> stream(new OggStream());
  stream->bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) return nullptr;
  stream->device_ = device;

  ov_callbacks callbacks{};
  callbacks.read_func = [](void* out, std::size_t size, std::size_t count, void* self) {
    auto* s = static_cast<OggStream*>(self);
    if (size == 0) return std::size_t{0};
    const std::size_t items = std::min(count, (s->bytes_.size() - s->offset_) / size);
    std::memcpy(out, s->bytes_.data() + s->offset_, items * size);
    s->offset_ += items * size;
    return items;
  };
  callbacks.seek_func = [](void* self, ogg_int64_t offset, int whence) {
    auto* s = static_cast<OggStream*>(self);
    const auto size = static_cast<ogg_int64_t>(s->bytes_.size());
    ogg_int64_t to = offset;
    if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(s->offset_);
    if (whence == SEEK_END) to += size;
    if (to < 0 || to > size) return -1;
    s->offset_ = static_cast<std::size_t>(to);
    return 0;
  };
  callbacks.close_func = nullptr;
  callbacks.tell_func = [](void* self) {
    return static_cast<long>(static_cast<OggStream*>(self)->offset_);
  };
  auto file = std::make_unique<OggVorbis_File>();
  if (ov_open_callbacks(stream.get(), file.get(), nullptr, 0, callbacks) != 0) return nullptr;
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
