#pragma once
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sdl/ogg_stream.h"
#include "platform/sdl/sound_device.h"

namespace zolbrant {

// A music stream of TSound; 0 is no stream (its file was missing), and playing it does nothing.
using StreamHandle = std::uint32_t;

// What TSound needs from the program around it.
struct SoundSetup {
  // Music and voice files are read from here.
  std::string GameFolder;
  // The error box; the text may hold "\r\n".
  std::function<void(const std::string& text)> ShowErrorBox;
  // Ends the program after the error box of a missing Ogg Vorbis decoder. When it returns
  // (tests), the TSound stays silent.
  std::function<void()> EndProgram;
  // Whether Ogg Vorbis can be decoded; CanDecodeOggVorbis when empty.
  std::function<bool(std::string* error)> CanDecodeOgg;
};

// Text of TSound's error box.
std::string ReportErrorText(const std::string& text, const std::string& errorCode);

// The message of the start-up check that the music and voices can be decoded.
inline constexpr char kOggDecoderMissing[] = "Ogg Vorbis playback was not loaded!";

// Music and spoken voices, Ogg Vorbis files in the game folder: four win songs and the looping
// feature song, each on a mixing channel of its own so that a song stopped part-way goes on
// from there when played again, and one-shot files that overlap and free themselves.
//
// A song is decoded while it plays, a block at a time as the mixer asks for it, so it takes its
// compressed size rather than the tens of megabytes of the whole song decoded. The files are
// read on a thread of their own so that start-up does not wait for them; a play that comes
// before its song is ready reads that song itself (or waits for it), never for the others.
class TSound {
 public:
  // Checks that Ogg Vorbis can be decoded (otherwise the error box and the end of the
  // program), opens the sound device (a machine without one stays silent) and creates the
  // five streams.
  explicit TSound(SoundSetup setup);
  ~TSound();
  TSound(const TSound&) = delete;
  TSound& operator=(const TSound&) = delete;

  StreamHandle Song1 = 0;
  StreamHandle Song2 = 0;
  StreamHandle Song3 = 0;
  StreamHandle Song4 = 0;
  StreamHandle FeatureSong = 0;

  // Plays a file of the game folder once, from its start, alongside anything else playing;
  // its memory goes when it has finished. Returns the channel, or -1 when nothing plays (a
  // missing or undecodable file).
  int PlayFile(std::string_view fileName);
  void ReportError(const std::string& text);
  // Plays a stream without restarting it: a stream stopped part-way continues where it
  // stopped, one that is playing plays on, one that has ended or never played starts from its
  // beginning. Returns the stream's channel, or -1 when nothing plays.
  int PlayChannel(StreamHandle handle);
  void StopSongs();  // Song1..Song4, each keeping its place
  void StartFeatureMusic() { PlayChannel(FeatureSong); }
  void StopFeatureMusic() { Stop(FeatureSong); }

  // Song1..Song4 by number; 0 for any other number.
  StreamHandle SongHandle(int song) const;
  const MixerDevice& Device() const { return device_; }

  // --- What the mixer is doing, for checks ---
  // The channel a stream plays on; -1 for no stream.
  int Channel(StreamHandle handle) const;
  // Sounding now: started and neither stopped nor ended.
  bool Playing(StreamHandle handle) const;
  // Frames of the stream mixed since it last started from its beginning.
  std::uint64_t Position(StreamHandle handle) const;
  // One-shot files still sounding.
  int OneShotsPlaying();
  // Blocks until every stream is ready to play.
  void WaitUntilLoaded();

 private:
  struct Stream {
    std::string Path;
    bool Loop = false;
    bool Exists = false;
    std::once_flag Opened;
    std::unique_ptr<OggStream> Decoder;  // read only after Opened has run
    Uint8 Silence = 0;
    // Bytes of the song mixed since the last start from the beginning; counted on the mixing
    // thread.
    std::atomic<std::uint64_t> MixedBytes{0};
    // The song is over and its channel is told to stop; set on the mixing thread.
    std::atomic<bool> Ending{false};
  };
  struct OneShot {
    int Channel;
    Mix_Chunk* Chunk;
  };

  static constexpr std::size_t kStreams = 5;

  Stream* Find(StreamHandle handle);
  const Stream* Find(StreamHandle handle) const;
  OggStream* Ready(Stream& stream);  // opens it if nobody has yet
  void Stop(StreamHandle handle);
  void CreateStream(StreamHandle& field, std::size_t index, const char* file, bool loop);
  void OpenStreams();
  // The mixer's effect on a stream's channel: puts the song's next samples in place of the
  // carrier's silence.
  static void MixStream(int channel, void* samples, int length, void* stream);
  void ReleaseFinishedOneShots();

  SoundSetup setup_;
  MixerDevice device_;  // first in, last out: everything below plays through it
  // A short silent chunk each stream's channel plays round and round while its song is
  // decoded over it.
  Mix_Chunk* carrier_ = nullptr;
  std::array<Stream, kStreams> streams_;
  std::vector<OneShot> one_shots_;
  std::atomic<bool> closing_{false};
  std::thread opener_;
};

}  // namespace zolbrant
