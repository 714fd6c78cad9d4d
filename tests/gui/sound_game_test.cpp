// The game's sounds on the real mixer: a paid game on the virtual clock with the SDL_mixer
// player, checked by what reached the mixer, in order, and that each started sound plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bonus/zolbrant_cycle.h"
#include "engine/cycle_fixture.h"
#include "gui/sound_fixture.h"
#include "platform/sdl/sound_mixer_player.h"

namespace zolbrant {
namespace {

using testing::kLosingWindow;
using testing::Window;

// A paid game whose reels land on scripted windows, sounding through the real mixer.
struct SoundingGame {
  // The cycle built below keeps references to these fields, and members are destroyed in reverse
  // order, so `cycle`, declared after `sound`, goes before the player and the session it uses.
  GameSession session;
  VirtualHost host;
  testing::RecordingPresenter screen;
  GameServices services;  // does nothing, which is all these checks need
  GambleHooks gamble;
  std::unique_ptr<MixerSoundPlayer> sound;
  std::unique_ptr<ZolbrantCycle> cycle;
  std::vector<Window> windows;
  std::vector<std::string> heard;  // what reached the mixer, without channels
  int silent_starts = 0;           // started sounds the mixer was not playing

  SoundingGame() {
    // The dummy driver is chosen before the player opens the mixer; UseDummyAudio does not
    // overwrite an SDL_AUDIODRIVER that is already set.
    sound_test::UseDummyAudio();
    SoundSetup setup;
    setup.GameFolder = (std::filesystem::path(ZOLBRANT_SOURCE_DIR) / "game").string();
    sound = std::make_unique<MixerSoundPlayer>(std::move(setup), ProgramWaves());
    // Every event is recorded as one string in arrival order: a wave as its name and frequency (as
    // in "Spin 22050"), a file by its name, and the music events by their kind. A wave or file
    // start counts as silent when Mix_Playing reports nothing on its channel at the moment the
    // event arrives.
    sound->SetListener([this](const SoundEvent& e) {
      const bool started = e.What == SoundEvent::Kind::Wave || e.What == SoundEvent::Kind::File;
      if (started && Mix_Playing(e.Channel) == 0) ++silent_starts;
      switch (e.What) {
        case SoundEvent::Kind::Wave:
          heard.push_back(e.Name + " " + std::to_string(e.Frequency));
          break;
        case SoundEvent::Kind::File:
          heard.push_back(e.Name);
          break;
        case SoundEvent::Kind::Song:
          heard.push_back("song");
          break;
        case SoundEvent::Kind::SongsStopped:
          heard.push_back("songs stopped");
          break;
        case SoundEvent::Kind::FeatureMusic:
          heard.push_back("feature music");
          break;
        case SoundEvent::Kind::FeatureMusicStopped:
          heard.push_back("feature music stopped");
          break;
      }
    });

    // Every sound option starts on, so the default case hears everything; the fixed seed makes the
    // draws, and so the sequence heard, the same on each run.
    session.Machine.GameType = kZolbrantGameType;
    session.Meters.Credits = 100000;
    session.Options.SoundsOn = session.Options.ScatterSoundOn = session.Options.MusicOn =
        session.Options.FeatureMusicOn = true;
    session.Rng.Seed(20240611);
    EnterPayLines(session.Pays, session.Machine);
    ActivateAllPaylines(session.Pays);
    for (int reel = 1; reel <= kMaxReels; ++reel)
      session.Reels.ReelStates[reel].Position = 10 * reel;
    RandomizeAllReels(session);
    SetReelContents(session.Reels, session.Machine);
    GameCycle::Options options;
    // Each paid spin lands the next scripted window, taken from the front of `windows`, or the
    // losing window once the script is used up. While FlowerGamesRunning the strips are left as
    // they are.
    options.LayOutStrips = [this](GameSession& s) {
      if (s.Activity.FlowerGamesRunning) return;
      Window next = kLosingWindow;
      if (!windows.empty()) {
        next = windows.front();
        windows.erase(windows.begin());
      }
      testing::LandWindow(s, next);
    };
    cycle =
        std::make_unique<ZolbrantCycle>(session, host, screen, *sound, services, gamble, options);
  }

  // What was heard up to (not including) the first `what`.
  std::vector<std::string> HeardBefore(const std::string& what) const {
    // If `what` was never heard, find returns the end and the whole record comes back.
    return {heard.begin(), std::find(heard.begin(), heard.end(), what)};
  }
  int Count(const std::string& what) const {
    return static_cast<int>(std::count(heard.begin(), heard.end(), what));
  }
};

// Scatters at window indexes 0, 2 and 4 over the losing window; the tests below count on them to
// start the feature.
Window ScattersOnReels135() {
  Window w = kLosingWindow;
  w[0] = w[2] = w[4] = kScatter;
  return w;
}

TEST(SoundingGame, ScattersOnReelsOneThreeFiveVoiceEachLandingBeforeItsClick) {
  SoundingGame g;
  g.windows = {ScattersOnReels135()};
  g.cycle->Prestartgame();

  // Each of the five reels gives a click as it lands, and a scatter reel voices its clip first:
  // reel 1 gives s1 and a click, reel 2 a click, reel 3 s2 and a click, and so on.
  EXPECT_EQ(g.HeardBefore("Bell 11025"),
            (std::vector<std::string>{"songs stopped", "songs stopped",  // game start, spin start
                                      "s1.ogg", "Spin 22050", "Spin 22050", "s2.ogg", "Spin 22050",
                                      "Spin 22050", "s3.ogg", "Spin 22050",
                                      // the scatter pay is a win: its music, then the feature
                                      "song"}));
  // The free games: the bell, the win's count-up ends its song, the feature's music; twenty
  // games of five reel clicks; the music's end.
  const auto bell = std::find(g.heard.begin(), g.heard.end(), "Bell 11025");
  // This also fails when the bell was never heard, because then `bell` is the end and the distance
  // is 0; it keeps `bell + 3` inside the record.
  ASSERT_GE(std::distance(bell, g.heard.end()), 3);
  EXPECT_EQ(std::vector<std::string>(bell, bell + 3),
            (std::vector<std::string>{"Bell 11025", "songs stopped", "feature music"}));
  EXPECT_EQ(g.Count("feature music stopped"), 1);
  // 105 clicks: five for the paid spin and five for each of the twenty free games.
  EXPECT_EQ(g.Count("Spin 22050"), 5 + 20 * 5);
  EXPECT_EQ(g.silent_starts, 0);
}

struct OptionCase {
  const char* name;
  bool sounds, scatter_sound, music, feature_music;
  int scatter_files, clicks, bells, songs, feature_music_starts;
};

class SoundOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(SoundOptions, SilenceOnlyTheirOwnSounds) {
  const OptionCase& c = GetParam();
  SoundingGame g;
  g.session.Options.SoundsOn = c.sounds;
  g.session.Options.ScatterSoundOn = c.scatter_sound;
  g.session.Options.MusicOn = c.music;
  g.session.Options.FeatureMusicOn = c.feature_music;
  g.windows = {ScattersOnReels135()};
  g.cycle->Prestartgame();

  EXPECT_EQ(g.Count("s1.ogg") + g.Count("s2.ogg") + g.Count("s3.ogg"), c.scatter_files);
  EXPECT_EQ(g.Count("Spin 22050"), c.clicks);
  EXPECT_EQ(g.Count("Bell 11025"), c.bells);
  EXPECT_EQ(g.Count("song"), c.songs);
  EXPECT_EQ(g.Count("feature music"), c.feature_music_starts);
  EXPECT_EQ(g.silent_starts, 0);
}

// Reading the rows: SoundsOff drops the clicks and the bell but not the scatter voices, which
// follow ScatterSoundOn alone; each music switch removes only its own start.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundOptions,
    ::testing::Values(OptionCase{"AllOn", true, true, true, true, 3, 105, 1, 1, 1},
                      OptionCase{"SoundsOff", false, true, true, true, 3, 0, 0, 1, 1},
                      OptionCase{"ScatterSoundOff", true, false, true, true, 0, 105, 1, 1, 1},
                      OptionCase{"MusicOff", true, true, false, true, 3, 105, 1, 0, 1},
                      OptionCase{"FeatureMusicOff", true, true, true, false, 3, 105, 1, 1, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The first play uses the default rate of 44100; after the pitched play at 35800, a later play by
// name keeps 35800, even when the name is spelled in lower case.
TEST(SoundingGame, TheGamblesCongratsKeepsItsSlowerRateForLaterPlays) {
  SoundingGame g;
  GameSounds& sounds = g.cycle->sounds();
  sounds.PlaySoundByName("Congrats", 0);
  sounds.PlaySoundPitch("Congrats", 0, 35800);
  sounds.PlaySoundByName("congrats", 0);
  EXPECT_EQ(g.heard,
            (std::vector<std::string>{"Congrats 44100", "Congrats 35800", "Congrats 35800"}));
  EXPECT_EQ(g.silent_starts, 0);
}

TEST(SoundingGame, AWinSongStoppedByTheNextGameMayGoOnWhereItStopped) {
  SoundingGame g;
  GameSounds& sounds = g.cycle->sounds();
  TSound& tsound = g.sound->Sound();
  sounds.PlayMusicNew();
  const int first = sounds.CurrentSong();
  const StreamHandle song = tsound.SongHandle(first);
  // The wait ensures the song has moved more than 4410 frames, so it is stopped in the middle
  // rather than at its start.
  ASSERT_TRUE(sound_test::MixUntil([&] { return tsound.Position(song) > 4410; }));
  sounds.StopMusicNew();
  const std::uint64_t stopped_at = tsound.Position(song);
  // Draw until the same song comes up again.
  for (int draw = 0; draw < 100 && sounds.CurrentSong() == first; ++draw) {
    sounds.StopMusicNew();
    sounds.PlayMusicNew();
  }
  for (int draw = 0; draw < 100 && sounds.CurrentSong() != first; ++draw) {
    sounds.StopMusicNew();
    sounds.PlayMusicNew();
  }
  ASSERT_EQ(sounds.CurrentSong(), first);
  EXPECT_TRUE(tsound.Playing(song));
  // The position is not reset to the start, so the song goes on from `stopped_at` or later.
  EXPECT_GE(tsound.Position(song), stopped_at);
}

}  // namespace
}  // namespace zolbrant
