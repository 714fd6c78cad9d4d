// The wave list on the real mixer: the program's waves in the machine's order and formats,
// name lookup, copies that overlap, and playback frequencies that resample and stay set.
#include "platform/sdl/sound_waves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "gui/sound_fixture.h"
#include "platform/sdl/sound_device.h"
#include "platform/sdl/sound_mixer_player.h"
#include "support/wave_table.h"

namespace zolbrant {
namespace {

using sound_test::MixUntil;

// Fixture that opens the mixer device on the dummy audio driver before each test and hands that
// same device to every Wavesounds the tests build.
class WaveList : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dummy driver lets the device open with no sound hardware, so these tests need no audio
    // output.
    sound_test::UseDummyAudio();
    ASSERT_TRUE(device_.Open()) << SDL_GetError();
    // The tone test reads converted chunk bytes as int16_t samples, so a device with any other
    // sample size stops every test here instead of giving meaningless readings.
    ASSERT_EQ(SDL_AUDIO_BITSIZE(device_.Format().Format), 16);
  }

  MixerDevice device_;
};

TEST_F(WaveList, HoldsTheMachinesWavesInOrderWithTheirFormatsAndLengths) {
  const auto& table = test_data::kWaveTable;
  const std::vector<WaveData> program = ProgramWaves();
  Wavesounds waves(program, device_);
  // Eighteen items: fifteen rows of the wave table, then the three greetings checked after the
  // loop.
  ASSERT_EQ(waves.Count(), 18);
  for (int i = 0; i < 15; ++i) {
    const test_data::WaveTableEntry& row = table[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(waves.Name(i), row.name);
    EXPECT_EQ(waves.IndexOf(row.name), i);
    // Recorded gives the format stored in the wave's own bytes, not the device's output format.
    const WaveFormat& f = waves.Recorded(i);
    EXPECT_EQ(f.Frequency, row.rate);
    EXPECT_EQ(f.Channels, row.channels);
    EXPECT_EQ(f.Bits, row.bits);
    // Durations may differ from the table by up to 5 ms.
    EXPECT_NEAR(f.Seconds(), row.seconds, 0.005);
    // A frequency of 0 means none has been set, so the recorded chunk is in use; the frequency
    // test shows that setting 0 restores it.
    EXPECT_EQ(waves.Frequency(i), 0);
    ASSERT_NE(waves.Chunk(i), nullptr);
  }
  // The greetings come after the machine's own waves, under their file names.
  EXPECT_EQ(waves.IndexOf("Good Morning.wav"), 15);
  EXPECT_EQ(waves.IndexOf("Good Afternoon.wav"), 16);
  EXPECT_EQ(waves.IndexOf("Good Evening.wav"), 17);
}

TEST_F(WaveList, FindsNamesWithoutRegardToCaseAndIgnoresUnknownOnes) {
  const std::vector<WaveData> program = ProgramWaves();
  Wavesounds waves(program, device_);
  // Lookups ignore case but match the whole name, so Thud and Thud04 are different items.
  EXPECT_EQ(waves.IndexOf("THUD"), waves.IndexOf("Thud"));
  EXPECT_NE(waves.IndexOf("thud"), waves.IndexOf("Thud04"));
  // The greetings are found only under their full file name, so the name without its .wav
  // extension is unknown.
  EXPECT_EQ(waves.IndexOf("Good Morning"), -1);

  const int channel = waves.Play("rouletteSTART");
  // Channels below kStreamChannels carry the streamed music, so an effect must land at or above
  // that number.
  ASSERT_GE(channel, MixerDevice::kStreamChannels) << "effects keep off the music channels";
  // Mix_GetChunk gives the chunk on that channel; matching it against a lower-case lookup shows
  // the mixed-case Play found the same item.
  EXPECT_EQ(Mix_GetChunk(channel), waves.Chunk(waves.IndexOf("roulettestart")));
  EXPECT_NE(Mix_Playing(channel), 0);
  // An unknown name plays nothing and reports -1, and setting its frequency is refused.
  EXPECT_EQ(waves.Play("Ding"), -1);
  EXPECT_FALSE(waves.SetFrequency("Ding", 22050));
}

TEST_F(WaveList, CopiesStartedWhileOthersPlayAreNeverCutOff) {
  const std::vector<WaveData> program = ProgramWaves();
  Wavesounds waves(program, device_);
  // More copies of the longest wave than the mixer starts with channels for.
  std::set<int> channels;
  for (int i = 0; i < 100; ++i) {
    const int channel = waves.Play("roulettestart");
    ASSERT_GE(channel, 0);
    channels.insert(channel);
  }
  // A hundred distinct channels means no play reused a busy channel, so the mixer gained channels
  // as copies were started.
  EXPECT_EQ(channels.size(), 100U);
  for (const int channel : channels) EXPECT_NE(Mix_Playing(channel), 0) << channel;
}

TEST_F(WaveList, AFrequencyResamplesTheWaveAndStaysForLaterPlays) {
  const std::vector<WaveData> program = ProgramWaves();
  Wavesounds waves(program, device_);
  const int congrats = waves.IndexOf("Congrats");
  // Kept to compare by address once the frequency is cleared again.
  const Mix_Chunk* recorded = waves.Chunk(congrats);
  ASSERT_NE(recorded, nullptr);

  ASSERT_TRUE(waves.SetFrequency("congrats", 35800));
  EXPECT_EQ(waves.PlaybackFrequency(congrats), 35800);
  const Mix_Chunk* slower = waves.Chunk(congrats);
  ASSERT_NE(slower, nullptr);
  // 35800 samples a second of a 44100 Hz recording: the wave lasts 44100 / 35800 times longer.
  EXPECT_NEAR(double(slower->alen) / recorded->alen, 44100.0 / 35800.0, 0.01);
  // Both plays must get the same resampled chunk, so the frequency is applied once and kept rather
  // than redone per play.
  for (int play = 0; play < 2; ++play) {
    const int channel = waves.Play("Congrats");
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_GetChunk(channel), slower) << "play " << play;
  }

  // Out of range: refused, the frequency in force stays.
  EXPECT_FALSE(waves.SetFrequency("Congrats", 50));
  // The earlier 35800 is still in force after the refused 50.
  EXPECT_EQ(waves.Frequency(congrats), 35800);
  ASSERT_TRUE(waves.SetFrequency("Congrats", 0));
  // Setting 0 brings back the very chunk held before any frequency, not a fresh copy at the
  // recorded rate.
  EXPECT_EQ(waves.Chunk(congrats), recorded);
  // Other items never follow another item's frequency.
  EXPECT_EQ(waves.Frequency(waves.IndexOf("Spin")), 0);
}

TEST_F(WaveList, DoublingTheFrequencyPlaysATwiceAsHighToneInHalfTheTime) {
  // One second of a 441 Hz sine at 11025 samples a second, as the first measurement expects.
  const auto tone = sound_test::SineWave(11025, 441.0, 11025);
  const WaveData data[] = {{"Tone", tone}};
  Wavesounds waves(data, device_);
  const DeviceFormat& out = device_.Format();
  // Measures the chunk as the device will play it: frames are bytes over the device frame size,
  // seconds are frames over the device rate, and the tone is counted across all output channels;
  // the ASSERT inside returns only from the lambda.
  auto measure = [&](double* hz, double* seconds) {
    const Mix_Chunk* chunk = waves.Chunk(0);
    ASSERT_NE(chunk, nullptr);
    const std::size_t frames = chunk->alen / static_cast<Uint32>(out.FrameBytes());
    *seconds = double(frames) / out.Frequency;
    *hz = sound_test::ToneFrequency(reinterpret_cast<const std::int16_t*>(chunk->abuf), frames,
                                    out.Channels, out.Frequency);
  };
  double hz = 0;
  double seconds = 0;
  measure(&hz, &seconds);
  EXPECT_NEAR(hz, 441.0, 5.0);
  EXPECT_NEAR(seconds, 1.0, 0.01);

  // Playing the 11025 Hz recording at 22050 Hz takes samples twice as fast: 441 Hz becomes 882 Hz
  // and 1 s becomes 0.5 s.
  ASSERT_TRUE(waves.SetFrequency("Tone", 22050));
  measure(&hz, &seconds);
  EXPECT_NEAR(hz, 882.0, 10.0);
  EXPECT_NEAR(seconds, 0.5, 0.01);
}

// With a device that was never opened the list is still built from the bytes; plays return -1,
// while a frequency is still accepted.
TEST(WaveListWithoutDevice, KnowsItsItemsAndPlaysNothing) {
  MixerDevice closed;
  const std::vector<WaveData> program = ProgramWaves();
  Wavesounds waves(program, closed);
  EXPECT_EQ(waves.Count(), 18);
  EXPECT_EQ(waves.Play("Bell"), -1);
  EXPECT_TRUE(waves.SetFrequency("Congrats", 35800));
  EXPECT_EQ(waves.Play("Congrats"), -1);
}

// A RIFF tag followed by three stray bytes stays an item with no frames that never plays, and a
// valid wave beside it still plays.
TEST_F(WaveList, BytesThatAreNoWaveGiveASilentItem) {
  const unsigned char junk[] = {'R', 'I', 'F', 'F', 1, 2, 3};
  const WaveData data[] = {{"Broken", junk}, {"Spin", ProgramWaves()[1].Bytes}};
  Wavesounds waves(data, device_);
  EXPECT_EQ(waves.Count(), 2);
  EXPECT_EQ(waves.Play("Broken"), -1);
  EXPECT_EQ(waves.Recorded(0).Frames, 0U);
  EXPECT_GE(waves.Play("Spin"), 0);
}

}  // namespace
}  // namespace zolbrant
