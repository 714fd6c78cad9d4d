#include "platform/sdl/sound_streams.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/sdl/sound_names.h"

namespace zolbrant {
namespace {

// Frames of the carrier chunk: short, so its silence takes little memory.
constexpr int kCarrierFrames = 4096;

}  // namespace

std::string ReportErrorText(const std::string& text, const std::string& errorCode) {
  return "Error: " + text + "\r\n" + "(Error code: " + errorCode + ")";
}

TSound::TSound(SoundSetup setup) : setup_(std::move(setup)) {
  std::string reason;
  const bool ogg = setup_.CanDecodeOgg ? setup_.CanDecodeOgg(&reason) : CanDecodeOggVorbis(&reason);
  if (!ogg) {
    if (!reason.empty()) SDL_SetError("%s", reason.c_str());
    ReportError(kOggDecoderMissing);
    if (setup_.EndProgram) setup_.EndProgram();
    return;
  }
  // Without a device every play below finds nothing to play, and the game goes on.
  if (device_.Open()) {
    const DeviceFormat& format = device_.Format();
    const auto bytes = static_cast<std::size_t>(kCarrierFrames * format.FrameBytes());
    auto* silence = static_cast<Uint8*>(SDL_malloc(bytes));
    if (silence != nullptr) {
      std::memset(silence, format.Silence(), bytes);
      carrier_ = Mix_QuickLoad_RAW(silence, static_cast<Uint32>(bytes));
      if (carrier_ == nullptr) {
        SDL_free(silence);
      } else {
        carrier_->allocated = 1;  // Mix_FreeChunk frees the samples with the chunk
      }
    }
  }
  CreateStream(FeatureSong, 4, "feature1.ogg", true);
  CreateStream(Song1, 0, "song1.ogg", false);
  CreateStream(Song2, 1, "song2.ogg", false);
  CreateStream(Song3, 2, "song3.ogg", false);
  CreateStream(Song4, 3, "song4.ogg", false);
  opener_ = std::thread([this] { OpenStreams(); });
}

TSound::~TSound() {
  closing_ = true;
  if (opener_.joinable()) opener_.join();
  if (device_.IsOpen()) {
    // The mixer lets go of the decoders before they go.
    for (std::size_t i = 0; i < kStreams; ++i) {
      Mix_HaltChannel(static_cast<int>(i));
      Mix_UnregisterAllEffects(static_cast<int>(i));
    }
  }
  Mix_FreeChunk(carrier_);
  for (const OneShot& shot : one_shots_) Mix_FreeChunk(shot.Chunk);
}

void TSound::CreateStream(StreamHandle& field, std::size_t index, const char* file, bool loop) {
  Stream& stream = streams_[index];
  stream.Path = SoundFilePath(setup_.GameFolder, file);
  stream.Loop = loop;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(stream.Path, ec)) return;
  stream.Exists = true;
  field = static_cast<StreamHandle>(index + 1);
}

// The songs first that can play soonest: the menu screen's, then the win songs.
void TSound::OpenStreams() {
  constexpr std::size_t kOrder[kStreams] = {3, 0, 1, 2, 4};
  for (const std::size_t index : kOrder) {
    if (closing_) return;
    Ready(streams_[index]);
  }
}

void TSound::WaitUntilLoaded() {
  for (Stream& stream : streams_) Ready(stream);
}

TSound::Stream* TSound::Find(StreamHandle handle) {
  if (handle == 0 || handle > kStreams) return nullptr;
  Stream& stream = streams_[handle - 1];
  return stream.Exists ? &stream : nullptr;
}

const TSound::Stream* TSound::Find(StreamHandle handle) const {
  if (handle == 0 || handle > kStreams) return nullptr;
  const Stream& stream = streams_[handle - 1];
  return stream.Exists ? &stream : nullptr;
}

OggStream* TSound::Ready(Stream& stream) {
  if (!stream.Exists || !device_.IsOpen() || carrier_ == nullptr) return nullptr;
  std::call_once(stream.Opened, [this, &stream] {
    stream.Decoder = OggStream::Open(stream.Path, device_.Format());
    stream.Silence = device_.Format().Silence();
  });
  return stream.Decoder.get();
}

void TSound::MixStream(int channel, void* samples, int length, void* udata) {
  auto& stream = *static_cast<Stream*>(udata);
  auto* out = static_cast<Uint8*>(samples);
  const int written = stream.Decoder->Read(out, length, stream.Loop);
  if (written > 0) stream.MixedBytes.fetch_add(static_cast<unsigned>(written));
  if (written >= length) return;
  std::memset(out + written, stream.Silence, static_cast<std::size_t>(length - written));
  // Halting the channel from inside its own effect would free the effect being run; an expiry
  // stops it at the mixer's next block instead.
  if (!stream.Ending.exchange(true)) Mix_ExpireChannel(channel, 1);
}

StreamHandle TSound::SongHandle(int song) const {
  switch (song) {
    case 1:
      return Song1;
    case 2:
      return Song2;
    case 3:
      return Song3;
    case 4:
      return Song4;
    default:
      return 0;
  }
}

int TSound::Channel(StreamHandle handle) const {
  return Find(handle) != nullptr ? static_cast<int>(handle - 1) : -1;
}

bool TSound::Playing(StreamHandle handle) const {
  const Stream* stream = Find(handle);
  if (stream == nullptr || !device_.IsOpen()) return false;
  const int channel = Channel(handle);
  return Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

std::uint64_t TSound::Position(StreamHandle handle) const {
  const Stream* stream = Find(handle);
  const int frame_bytes = device_.Format().FrameBytes();
  if (stream == nullptr || frame_bytes <= 0) return 0;
  return stream->MixedBytes.load() / static_cast<std::uint64_t>(frame_bytes);
}

int TSound::PlayChannel(StreamHandle handle) {
  ReleaseFinishedOneShots();
  Stream* stream = Find(handle);
  if (stream == nullptr) return -1;
  OggStream* decoder = Ready(*stream);
  if (decoder == nullptr) return -1;
  const int channel = Channel(handle);
  // A song that has played out but whose channel has not stopped yet starts again, as one
  // that has stopped does.
  if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == carrier_ && !stream->Ending) {
    if (Mix_Paused(channel) != 0) Mix_Resume(channel);
    return channel;
  }
  // From the beginning. Once the channel is halted and the old effect unhooked (both wait for
  // the mixer) the decoder is the game's; the new effect is hooked up before the channel
  // starts, so it misses no mixed block, and the mixer drops it again when the channel ends.
  Mix_HaltChannel(channel);
  Mix_UnregisterAllEffects(channel);
  decoder->Rewind();
  stream->MixedBytes = 0;
  stream->Ending = false;
  Mix_RegisterEffect(channel, MixStream, nullptr, stream);
  if (Mix_PlayChannel(channel, carrier_, -1) < 0) {
    Mix_UnregisterAllEffects(channel);
    return -1;
  }
  return channel;
}

void TSound::Stop(StreamHandle handle) {
  Stream* stream = Find(handle);
  if (stream == nullptr || !device_.IsOpen()) return;
  const int channel = Channel(handle);
  if (Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0) Mix_Pause(channel);
}

void TSound::StopSongs() {
  ReleaseFinishedOneShots();
  for (const StreamHandle song : {Song1, Song2, Song3, Song4}) Stop(song);
}

int TSound::PlayFile(std::string_view fileName) {
  ReleaseFinishedOneShots();
  if (!device_.IsOpen()) return -1;
  const std::string path = SoundFilePath(setup_.GameFolder, fileName);
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (chunk == nullptr) return -1;
  const int channel = PlayOnFreeChannel(chunk);
  if (channel < 0) {
    Mix_FreeChunk(chunk);
    return -1;
  }
  one_shots_.push_back(OneShot{channel, chunk});
  return channel;
}

int TSound::OneShotsPlaying() {
  ReleaseFinishedOneShots();
  return static_cast<int>(one_shots_.size());
}

// A one-shot is over once its channel has stopped or moved on to another chunk. Its chunk
// cannot have been reused meanwhile, since it is only freed here.
void TSound::ReleaseFinishedOneShots() {
  std::erase_if(one_shots_, [](const OneShot& shot) {
    if (Mix_Playing(shot.Channel) != 0 && Mix_GetChunk(shot.Channel) == shot.Chunk) return false;
    Mix_FreeChunk(shot.Chunk);
    return true;
  });
}

void TSound::ReportError(const std::string& text) {
  const char* code = SDL_GetError();
  const std::string error_code = code != nullptr && *code != '\0' ? code : "0";
  if (setup_.ShowErrorBox) setup_.ShowErrorBox(ReportErrorText(text, error_code));
}

}  // namespace zolbrant
