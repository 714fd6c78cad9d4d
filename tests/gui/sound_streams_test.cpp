// Music and voices on the real mixer: the five streams from the game folder, a stopped song
// going on where it stopped, the looping feature song, one-shot files, and the start-up check.
#include "platform/sdl/sound_streams.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "gui/sound_fixture.h"

namespace zolbrant {
namespace {

namespace fs = std::filesystem;
using sound_test::MixUntil;

// ZOLBRANT_SOURCE_DIR is a compile definition; every test reads its real sound files from the game
// folder under it.
const fs::path kGameFolder = fs::path(ZOLBRANT_SOURCE_DIR) / "game";

// A game folder of its own whose songs are the short scatter clip, so a song ends quickly.
class ShortSongFolder {
 public:
  // Anything left from an earlier run is removed first, so copy_file does not fail on an existing
  // file. Only song1 and feature1 exist, so the other songs get no stream.
  explicit ShortSongFolder(const char* name)
      : path_(fs::temp_directory_path() / (std::string("zolbrant-sound-") + name)) {
    fs::remove_all(path_);
    fs::create_directories(path_);
    for (const char* song : {"song1.ogg", "feature1.ogg"}) {
      fs::copy_file(kGameFolder / "s1.ogg", path_ / song);
    }
  }
  ~ShortSongFolder() {
    std::error_code ec;
    // The error_code overload is used so that the destructor cannot throw.
    fs::remove_all(path_, ec);
  }
  std::string Path() const { return path_.string(); }

 private:
  fs::path path_;
};

// Any error box or end of program is reported as a test failure; the start-up test replaces both
// hooks to observe them.
SoundSetup SetupFor(const std::string& folder) {
  sound_test::UseDummyAudio();
  SoundSetup setup;
  setup.GameFolder = folder;
  setup.ShowErrorBox = [](const std::string& text) { ADD_FAILURE() << "error box: " << text; };
  setup.EndProgram = [] { ADD_FAILURE() << "program ended"; };
  return setup;
}

// The five streams take channels 0 to 4, one each. SongHandle covers songs 1 to 4 only, and 5
// gives no handle.
TEST(Streams, ComeFromTheGameFolderOnChannelsOfTheirOwn) {
  TSound sound(SetupFor(kGameFolder.string()));
  ASSERT_TRUE(sound.Device().IsOpen());
  const StreamHandle all[] = {sound.Song1, sound.Song2, sound.Song3, sound.Song4,
                              sound.FeatureSong};
  std::set<int> channels;
  for (const StreamHandle handle : all) {
    ASSERT_NE(handle, 0U);
    channels.insert(sound.Channel(handle));
  }
  EXPECT_EQ(channels, (std::set<int>{0, 1, 2, 3, 4}));
  for (int song = 1; song <= 4; ++song) EXPECT_EQ(sound.SongHandle(song), all[song - 1]);
  EXPECT_EQ(sound.SongHandle(5), 0U);
}

// With an empty folder every stream handle is 0; playing, starting or stopping such a stream does
// nothing, and the calls that return a channel give -1.
TEST(Streams, MissingFilesGiveNoStreamAndPlayNothing) {
  const fs::path empty = fs::temp_directory_path() / "zolbrant-sound-empty";
  fs::create_directories(empty);
  TSound sound(SetupFor(empty.string()));
  EXPECT_EQ(sound.Song1, 0U);
  EXPECT_EQ(sound.FeatureSong, 0U);
  EXPECT_EQ(sound.PlayChannel(sound.Song2), -1);
  sound.StartFeatureMusic();
  sound.StopSongs();
  EXPECT_EQ(sound.PlayFile("s1.ogg"), -1);
  fs::remove_all(empty);
}

TEST(Streams, AStoppedSongGoesOnWhereItStopped) {
  TSound sound(SetupFor(kGameFolder.string()));
  const int channel = sound.PlayChannel(sound.Song1);
  ASSERT_EQ(channel, sound.Channel(sound.Song1));
  // The song is played past 8820 frames so it is stopped partway through.
  ASSERT_TRUE(MixUntil([&] { return sound.Position(sound.Song1) > 8820; }));

  sound.StopSongs();
  EXPECT_FALSE(sound.Playing(sound.Song1));
  const std::uint64_t stopped_at = sound.Position(sound.Song1);
  // The mixer goes on with a clip meanwhile; the stopped song does not move.
  ASSERT_GE(sound.PlayFile("s1.ogg"), 0);
  ASSERT_TRUE(MixUntil([&] { return sound.OneShotsPlaying() == 0; }));
  EXPECT_EQ(sound.Position(sound.Song1), stopped_at);

  // The song resumes on the same channel, from its stored position rather than from 0.
  EXPECT_EQ(sound.PlayChannel(sound.Song1), channel);
  EXPECT_TRUE(sound.Playing(sound.Song1));
  EXPECT_GE(sound.Position(sound.Song1), stopped_at) << "started again from the beginning";
  EXPECT_TRUE(MixUntil([&] { return sound.Position(sound.Song1) > stopped_at; }));
  // Playing a song that plays changes nothing.
  const std::uint64_t before = sound.Position(sound.Song1);
  sound.PlayChannel(sound.Song1);
  EXPECT_GE(sound.Position(sound.Song1), before);
}

TEST(Streams, ASongThatEndedStartsAgainFromItsBeginning) {
  const ShortSongFolder folder("ended");
  TSound sound(SetupFor(folder.Path()));
  ASSERT_GE(sound.PlayChannel(sound.Song1), 0);
  ASSERT_TRUE(MixUntil([&] { return !sound.Playing(sound.Song1); }));
  // Once the song has ended, its position holds its whole length, which is about 1.4 s of frames
  // at the device rate.
  const std::uint64_t whole = sound.Position(sound.Song1);
  EXPECT_NEAR(double(whole) / sound.Device().Format().Frequency, 1.4, 0.05);

  ASSERT_GE(sound.PlayChannel(sound.Song1), 0);
  EXPECT_TRUE(sound.Playing(sound.Song1));
  // A song that ended starts again from its beginning, so its position falls back below `whole`.
  EXPECT_LT(sound.Position(sound.Song1), whole);
}

// Songs are decoded while they play: a file that is not Ogg Vorbis gives nothing to play, and
// one cut short plays what it has and ends.
TEST(Streams, ABrokenSongFilePlaysNothingAndACutOneEnds) {
  const ShortSongFolder folder("broken");
  // The README has the song's file name, so the stream exists (its handle is nonzero), but it
  // cannot be decoded, so it gives no channel.
  fs::copy_file(kGameFolder / "README.txt", fs::path(folder.Path()) / "song2.ogg");
  const fs::path whole = kGameFolder / "s1.ogg";
  std::ifstream in(whole, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Half the clip's bytes are kept, so the song ends early, between 0.3 and 1.2 s.
  bytes.resize(bytes.size() / 2);
  std::ofstream(fs::path(folder.Path()) / "song3.ogg", std::ios::binary) << bytes;

  TSound sound(SetupFor(folder.Path()));
  ASSERT_NE(sound.Song2, 0U) << "the file is there";
  EXPECT_EQ(sound.PlayChannel(sound.Song2), -1);
  EXPECT_FALSE(sound.Playing(sound.Song2));

  ASSERT_GE(sound.PlayChannel(sound.Song3), 0);
  ASSERT_TRUE(MixUntil([&] { return !sound.Playing(sound.Song3); }));
  const double seconds = double(sound.Position(sound.Song3)) / sound.Device().Format().Frequency;
  EXPECT_GT(seconds, 0.3);
  EXPECT_LT(seconds, 1.2) << "the whole clip is 1.4 s";
}

TEST(Streams, TheFeatureSongLoopsAndOnlyItsOwnStopStopsIt) {
  const ShortSongFolder folder("feature");
  TSound sound(SetupFor(folder.Path()));
  sound.StartFeatureMusic();
  sound.PlayChannel(sound.Song1);
  // StopSongs stops the numbered songs only; the feature song keeps playing.
  sound.StopSongs();
  EXPECT_FALSE(sound.Playing(sound.Song1));
  EXPECT_TRUE(sound.Playing(sound.FeatureSong));

  // Past the end of its 1.4 s and still playing.
  const std::uint64_t loop_frames = sound.Device().Format().Frequency * 3 / 2;
  ASSERT_TRUE(MixUntil([&] { return sound.Position(sound.FeatureSong) > loop_frames; }));
  EXPECT_TRUE(sound.Playing(sound.FeatureSong));

  sound.StopFeatureMusic();
  EXPECT_FALSE(sound.Playing(sound.FeatureSong));
  const std::uint64_t stopped_at = sound.Position(sound.FeatureSong);
  sound.StartFeatureMusic();
  EXPECT_TRUE(sound.Playing(sound.FeatureSong));
  // Restarting the feature music resumes it at or after `stopped_at` and does not rewind it.
  EXPECT_GE(sound.Position(sound.FeatureSong), stopped_at);
}

TEST(OneShotFiles, OverlapAndFreeThemselvesWhenTheyEnd) {
  TSound sound(SetupFor(kGameFolder.string()));
  std::set<int> channels;
  // Backslashes and a leading separator in the file name are accepted; a file may also be played
  // twice at once.
  for (const char* file : {"s1.ogg", "s1.ogg", "voice\\zero.ogg", "\\voice\\one.ogg"}) {
    const int channel = sound.PlayFile(file);
    // One-shot files always play above the stream channels, each on a channel of its own.
    ASSERT_GE(channel, MixerDevice::kStreamChannels) << file;
    channels.insert(channel);
  }
  EXPECT_EQ(channels.size(), 4U);
  for (const int channel : channels) EXPECT_NE(Mix_Playing(channel), 0);
  EXPECT_EQ(sound.OneShotsPlaying(), 4);
  EXPECT_TRUE(MixUntil([&] { return sound.OneShotsPlaying() == 0; }));

  EXPECT_EQ(sound.PlayFile("voice/nobody.ogg"), -1);
  // A missing file and a file that is not audio both give -1 and hold no channel.
  EXPECT_EQ(sound.PlayFile("README.txt"), -1) << "not a sound";
  EXPECT_EQ(sound.OneShotsPlaying(), 0);
}

TEST(StartUp, WithoutAnOggDecoderTheErrorBoxEndsTheProgram) {
  SoundSetup setup = SetupFor(kGameFolder.string());
  std::string box;
  int ended = 0;
  setup.ShowErrorBox = [&box](const std::string& text) { box = text; };
  setup.EndProgram = [&ended] { ++ended; };
  // The decoder check fails with the text that the error box must quote.
  setup.CanDecodeOgg = [](std::string* error) {
    *error = "no Vorbis here";
    return false;
  };
  TSound sound(std::move(setup));
  EXPECT_EQ(box, "Error: Ogg Vorbis playback was not loaded!\r\n(Error code: no Vorbis here)");
  EXPECT_EQ(ended, 1);
  // After the failed check the device stays closed and no streams are loaded.
  EXPECT_FALSE(sound.Device().IsOpen());
  EXPECT_EQ(sound.Song1, 0U);
}

TEST(StartUp, AMachineWithoutASoundDeviceRunsSilently) {
  // Overwriting the driver with one that does not exist leaves the sound device closed.
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    TSound sound(SetupFor(kGameFolder.string()));
    EXPECT_FALSE(sound.Device().IsOpen());
    EXPECT_EQ(sound.PlayChannel(sound.Song1), -1);
    sound.StartFeatureMusic();
    sound.StopSongs();
    sound.StopFeatureMusic();
    EXPECT_EQ(sound.PlayFile("s1.ogg"), -1);
    EXPECT_FALSE(sound.Playing(sound.Song1));
  }
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace zolbrant
