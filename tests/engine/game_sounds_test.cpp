// The game's sound requests: which options let each one through, the pause after it, the
// scatter voices as reels land, and the start screen's and menu screen's cues.
#include "engine/game_sounds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/game_clock.h"
#include "engine/sound_cues.h"
#include "engine/symbols.h"
#include "platform/headless/virtual_host.h"

namespace zolbrant {
namespace {

// Everything the sound device was asked, in order.
class SoundLog final : public SoundPlayer {
 public:
  // Each call becomes one string, so a test compares the whole order of requests with a single
  // vector.
  std::vector<std::string> Log;
  void PlayWave(std::string_view name) override { Log.push_back("wave " + std::string(name)); }
  void SetWaveFrequency(std::string_view name, int hz) override {
    Log.push_back("frequency " + std::string(name) + " " + std::to_string(hz));
  }
  void PlaySong(int song) override { Log.push_back("song " + std::to_string(song)); }
  void StopSongs() override { Log.push_back("stop songs"); }
  void StartFeatureMusic() override { Log.push_back("feature music"); }
  void StopFeatureMusic() override { Log.push_back("stop feature music"); }
  void PlayFile(std::string_view name) override { Log.push_back("file " + std::string(name)); }
};

// Session, host, clock and player are declared before the sounds object built from them, so they
// are initialised first.
struct Sounds {
  GameSession session;
  VirtualHost host;
  GameClock clock{session.Options, host};
  SoundLog player;
  GameSounds sounds{session, player, clock};

  Sounds() {
    // All sound switches start on and scatters pay; each test turns off only what it checks.
    session.Options.SoundsOn = true;
    session.Options.GreetingsOn = true;
    session.Options.ScatterSoundOn = true;
    session.Machine.ScattersPay = true;
    session.Machine.ReelCount = 5;
    for (int reel = 1; reel <= 5; ++reel) {
      // Every strip is all Kings, so the only Scatter is one a test places.
      session.Reels.ReelStrips[reel].fill(kKing);
      session.Reels.ReelStates[reel].Position =
          50;  // shows entries 51, 1 and 2: the wrap is looked at
    }
  }
  // A Scatter in the last visible row of `reel`, which lies past the strip's end.
  void ScatterOn(int reel) { session.Reels.ReelStrips[reel][2] = kScatter; }
};

struct WaveCase {
  const char* name;
  bool sounds_on;
  bool ultrafast;
  // log is the expected device log; paused_ms is the virtual time the call took.
  std::vector<std::string> log;
  std::int64_t paused_ms;
};

class NamedWave : public ::testing::TestWithParam<WaveCase> {};

TEST_P(NamedWave, PlaysAndPausesByTheSoundOption) {
  const WaveCase& c = GetParam();
  Sounds s;
  s.session.Options.SoundsOn = c.sounds_on;
  s.session.Options.UltrafastMode = c.ultrafast;
  // 1000 ms is the pause after the wave, spent on the virtual clock.
  s.sounds.PlaySoundByName("Bell", 1000);
  EXPECT_EQ(s.player.Log, c.log);
  EXPECT_EQ(s.host.NowMs(), c.paused_ms);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamedWave,
    ::testing::Values(WaveCase{"SoundsOn", true, false, {"wave Bell"}, 1000},
                      // The free games' one-second "Bell" pause goes with the sound.
                      WaveCase{"SoundsOffSkipsThePause", false, false, {}, 0},
                      WaveCase{"UltrafastCutsThePauseShort", true, true, {"wave Bell"}, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The third argument decides alone: Transmitting plays with sounds off, Rejected is dropped with
// sounds on, and only the played one pauses 300 ms.
TEST(NamedWave, ByCheckFollowsItsOwnSwitchNotTheSoundOption) {
  Sounds s;
  s.session.Options.SoundsOn = false;
  s.sounds.PlaySoundByCheck("Transmitting", 300, true);
  s.session.Options.SoundsOn = true;
  s.sounds.PlaySoundByCheck("Rejected", 300, false);
  EXPECT_EQ(s.player.Log, std::vector<std::string>{"wave Transmitting"});
  EXPECT_EQ(s.host.NowMs(), 300);
}

TEST(NamedWave, PitchIsSetBeforeThePlayAndThePauseHappensEvenWithSoundsOff) {
  Sounds s;
  // Frequency reaches the device before the play; with sounds off nothing is sent, but the 1000 ms
  // pause still runs, taking the clock to 2000.
  s.sounds.PlaySoundPitch("Congrats", 1000, 35800);
  EXPECT_EQ(s.player.Log, (std::vector<std::string>{"frequency Congrats 35800", "wave Congrats"}));
  EXPECT_EQ(s.host.NowMs(), 1000);

  s.session.Options.SoundsOn = false;
  s.sounds.PlaySoundPitch("Congrats", 1000, 35800);
  EXPECT_EQ(s.player.Log.size(), 2U);
  EXPECT_EQ(s.host.NowMs(), 2000);
}

struct LandingCase {
  const char* name;
  std::vector<int> scatter_reels;
  std::vector<std::string> files;
};

class ScatterLandings : public ::testing::TestWithParam<LandingCase> {};

TEST_P(ScatterLandings, VoiceTheCountAsItBuildsUp) {
  const LandingCase& c = GetParam();
  Sounds s;
  for (int reel : c.scatter_reels) s.ScatterOn(reel);
  // The count is cleared before reels 1 to 5 stop in order, as at the start of a spin.
  s.sounds.ResetScatterLandings();
  for (int reel = 1; reel <= 5; ++reel) s.sounds.ReelStopSounds(reel);
  std::vector<std::string> files;
  // Only the voiced files are compared; the Spin clicks are filtered out.
  for (const std::string& entry : s.player.Log) {
    if (entry.starts_with("file ")) files.push_back(entry.substr(5));
  }
  EXPECT_EQ(files, c.files);
  // The landing count includes every Scatter, voiced or not.
  EXPECT_EQ(s.sounds.ScatterLandings(), static_cast<int>(c.scatter_reels.size()));
  for (int reel : c.scatter_reels) EXPECT_TRUE(s.session.Reels.ReelShowsScatter[reel]) << reel;
}

// A first Scatter on reel 4 or 5 is silent, as is a second on the last reel; a third and later
// Scatter is voiced even on reel 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScatterLandings,
    ::testing::Values(LandingCase{"OneThreeFive", {1, 3, 5}, {"s1.ogg", "s2.ogg", "s3.ogg"}},
                      LandingCase{"SingleOnReelFour", {4}, {}},
                      LandingCase{"SingleOnTheLastReel", {5}, {}},
                      // The second Scatter is voiced on reel 4 but not on the last reel.
                      LandingCase{"SecondOnReelFour", {1, 4}, {"s1.ogg", "s2.ogg"}},
                      LandingCase{"SecondOnTheLastReel", {1, 5}, {"s1.ogg"}},
                      LandingCase{"AllFive",
                                  {1, 2, 3, 4, 5},
                                  {"s1.ogg", "s2.ogg", "s3.ogg", "s4.ogg", "s5.ogg"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ReelRest, ScatterVoiceComesBeforeTheClick) {
  Sounds s;
  s.ScatterOn(1);
  s.ScatterOn(2);
  s.sounds.ResetScatterLandings();
  s.sounds.ReelStopSounds(1);
  s.sounds.ReelStopSounds(2);
  s.sounds.ReelStopSounds(3);
  // Reel 3 shows no Scatter, so only its click plays.
  EXPECT_EQ(s.player.Log, (std::vector<std::string>{"file s1.ogg", "wave Spin", "file s2.ogg",
                                                    "wave Spin", "wave Spin"}));
}

TEST(ReelRest, EachSwitchSilencesOnlyItsOwnSounds) {
  {
    Sounds s;
    s.ScatterOn(1);
    s.session.Options.ScatterSoundOn = false;
    s.sounds.ReelStopSounds(1);
    // ScatterSoundOn off drops the voice and keeps the click; SoundsOn off drops the click and
    // keeps the voice; ScattersPay off drops both.
    EXPECT_EQ(s.player.Log, std::vector<std::string>{"wave Spin"});
  }
  {
    Sounds s;
    s.ScatterOn(1);
    s.session.Options.SoundsOn = false;
    s.sounds.ReelStopSounds(1);
    EXPECT_EQ(s.player.Log, std::vector<std::string>{"file s1.ogg"});
  }
  {
    Sounds s;
    s.ScatterOn(1);
    s.session.Machine.ScattersPay = false;
    s.sounds.ReelStopSounds(1);
    EXPECT_TRUE(s.player.Log.empty());
  }
}

TEST(ReelRest, TheLandingCountStartsAgainWithEachSpin) {
  Sounds s;
  s.ScatterOn(1);
  for (int spin = 0; spin < 2; ++spin) {
    // Each reset makes reel 1's Scatter the first again, so both spins play s1.ogg.
    s.sounds.ResetScatterLandings();
    s.sounds.ReelStopSounds(1);
  }
  EXPECT_EQ(s.player.Log,
            (std::vector<std::string>{"file s1.ogg", "wave Spin", "file s1.ogg", "wave Spin"}));
}

TEST(WinMusic, PlaysTheSongItDrewAndStopOnlyStopsTheSongs) {
  Sounds s;
  // A fixed seed makes the 200 draws repeatable; all four songs 1 to 4 appear, and each play logs
  // exactly the song CurrentSong reports.
  s.session.Rng.Seed(7);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) {
    s.player.Log.clear();
    s.sounds.PlayMusicNew();
    drawn.insert(s.sounds.CurrentSong());
    ASSERT_EQ(s.player.Log,
              std::vector<std::string>{"song " + std::to_string(s.sounds.CurrentSong())});
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4}));
  s.player.Log.clear();
  // Stopping sends only stop songs, not stop feature music.
  s.sounds.StopMusicNew();
  EXPECT_EQ(s.player.Log, std::vector<std::string>{"stop songs"});
}

TEST(Greeting, FollowsTheHourOfTheDay) {
  // Hours 0 to 11 are morning, 12 to 17 afternoon and 18 to 23 evening; both ends of each range
  // are tested.
  const std::pair<int, const char*> cases[] = {
      {0, "Good Morning.wav"},    {11, "Good Morning.wav"}, {12, "Good Afternoon.wav"},
      {17, "Good Afternoon.wav"}, {18, "Good Evening.wav"}, {23, "Good Evening.wav"}};
  for (const auto& [hour, name] : cases) {
    Sounds s;
    PlayGreeting(s.sounds, s.session.Options, hour);
    EXPECT_EQ(s.player.Log, std::vector<std::string>{"wave " + std::string(name)}) << hour;
  }
}

TEST(Greeting, NeedsGreetingsAndSoundsOn) {
  // Either switch off on its own silences the greeting.
  for (const auto& [greetings, sounds_on] : {std::pair{false, true}, std::pair{true, false}}) {
    Sounds s;
    s.session.Options.GreetingsOn = greetings;
    s.session.Options.SoundsOn = sounds_on;
    PlayGreeting(s.sounds, s.session.Options, 9);
    EXPECT_TRUE(s.player.Log.empty());
  }
}

TEST(MenuScreenMusic, IsTheFourthSongWhenFeatureMusicIsOn) {
  Sounds s;
  s.session.Options.FeatureMusicOn = true;
  // Only the call with FeatureMusicOn plays song 4; the second call sends nothing.
  PlayMenuScreenMusic(s.sounds, s.session.Options);
  s.session.Options.FeatureMusicOn = false;
  PlayMenuScreenMusic(s.sounds, s.session.Options);
  EXPECT_EQ(s.player.Log, std::vector<std::string>{"song 4"});
  EXPECT_EQ(s.sounds.CurrentSong(), 0) << "the menu music is not a drawn win song";
}

}  // namespace
}  // namespace zolbrant
