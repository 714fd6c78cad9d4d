// The waves compiled into the program: the committed files, byte for byte, in the wave-list
// order, found by name without regard to case, and readable by SDL at their recorded rates.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/embedded_sounds.h"

namespace zolbrant {
namespace {

// ZOLBRANT_SOURCE_DIR points the test at the files in the source tree, so the embedded bytes are
// compared with the committed files and not with a copy.
const std::filesystem::path kSoundsDir =
    std::filesystem::path(ZOLBRANT_SOURCE_DIR) / "assets/sounds";

// Reads `name|file` lines in order, skipping blank lines, lines starting with '#', and lines with
// no '|'. The split is at the first '|', so the line "A|b|c" gives ("A", "b|c"). A missing
// manifest gives an empty list, which then fails the count checks.
std::vector<std::pair<std::string, std::string>> Manifest() {
  std::ifstream in(kSoundsDir / "manifest.txt");
  std::vector<std::pair<std::string, std::string>> entries;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t bar = line.find('|');
    if (line.empty() || line[0] == '#' || bar == std::string::npos) continue;
    entries.emplace_back(line.substr(0, bar), line.substr(bar + 1));
  }
  return entries;
}

TEST(EmbeddedSounds, HoldTheCommittedFilesInListOrder) {
  const auto manifest = Manifest();
  const auto waves = EmbeddedWaves();
  ASSERT_EQ(waves.size(), manifest.size());
  // Fixing the count at 18 catches an entry dropped from both the manifest and the embedded list,
  // which the size comparison above would miss.
  ASSERT_EQ(waves.size(), 18U);
  EXPECT_EQ(waves.front().Name, "Bell");
  // An index in the middle checks the order as well as the ends.
  EXPECT_EQ(waves[14].Name, "Rejected");
  for (std::size_t i = 0; i < waves.size(); ++i) {
    SCOPED_TRACE(manifest[i].first);
    EXPECT_EQ(waves[i].Name, manifest[i].first);
    std::ifstream in(kSoundsDir / manifest[i].second, std::ios::binary);
    // istreambuf_iterator copies every byte unchanged, and the stream is opened in binary mode, so
    // the vector holds the file exactly as committed.
    const std::vector<unsigned char> file{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    // The size is asserted first because std::equal reads file.size() bytes from Data; a shorter
    // embedded wave would be read past its end.
    ASSERT_EQ(waves[i].Size, file.size());
    EXPECT_TRUE(std::equal(file.begin(), file.end(), waves[i].Data));
  }
}

// Matching ignores case but covers the whole name. "thud" finds Thud and not Thud04. "good
// evening.wav" matches only with its extension. "Good Evening" and the empty string find nothing.
TEST(EmbeddedSounds, FoundByNameIgnoringCase) {
  ASSERT_NE(FindEmbeddedWave("bell"), nullptr);
  EXPECT_EQ(FindEmbeddedWave("bell")->Name, "Bell");
  ASSERT_NE(FindEmbeddedWave("thud"), nullptr);
  EXPECT_EQ(FindEmbeddedWave("thud")->Name, "Thud") << "not Thud04";
  ASSERT_NE(FindEmbeddedWave("ROULETTESTART"), nullptr);
  EXPECT_EQ(FindEmbeddedWave("ROULETTESTART")->Name, "roulettestart");
  ASSERT_NE(FindEmbeddedWave("good evening.wav"), nullptr);
  EXPECT_EQ(FindEmbeddedWave("Good Evening"), nullptr);
  EXPECT_EQ(FindEmbeddedWave("Ding"), nullptr);
  EXPECT_EQ(FindEmbeddedWave(""), nullptr);
}

// SDL_LoadWAV keeps the recorded rate and sample format, which the player relies on to set
// a playback frequency of its own.
TEST(EmbeddedSounds, SdlReadsEveryWaveAtItsRecordedFormat) {
  struct Case {
    const char* name;
    int rate;
    SDL_AudioFormat format;
    int channels;
  };
  // The cases cover 8- and 16-bit samples, mono and stereo, and a non-standard rate of 11000 Hz,
  // so the check shows that SDL reports each file's own rate and does not round it to a common
  // one.
  const Case cases[] = {{"Bell", 11025, AUDIO_U8, 1},
                        {"Bounce", 11000, AUDIO_U8, 1},
                        {"Exdisk47", 48000, AUDIO_U8, 2},
                        {"Transmitting", 44100, AUDIO_S16LSB, 1},
                        {"Good Morning.wav", 22050, AUDIO_S16LSB, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EmbeddedWave* wave = FindEmbeddedWave(c.name);
    ASSERT_NE(wave, nullptr);
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // freesrc is 1, so SDL_LoadWAV_RW closes the memory stream itself. The size is cast because
    // SDL_RWFromConstMem takes an int. A null result means the parse failed, and SDL_GetError
    // gives the reason.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wave->Data, static_cast<int>(wave->Size)), 1, &spec,
                             &buffer, &length),
              nullptr)
        << SDL_GetError();
    EXPECT_EQ(spec.freq, c.rate);
    EXPECT_EQ(spec.format, c.format);
    EXPECT_EQ(spec.channels, c.channels);
    EXPECT_GT(length, 0U);
    // The sample buffer is allocated by SDL and must be released with SDL_FreeWAV.
    SDL_FreeWAV(buffer);
  }
  // The second loop parses every embedded wave, not just the listed cases. It uses EXPECT so that
  // one bad file does not hide failures in the rest.
  for (const EmbeddedWave& wave : EmbeddedWaves()) {
    SCOPED_TRACE(std::string(wave.Name));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    EXPECT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.Data, static_cast<int>(wave.Size)), 1, &spec,
                             &buffer, &length),
              nullptr);
    SDL_FreeWAV(buffer);
  }
}

}  // namespace
}  // namespace zolbrant
