// The sounds the game ships: every wave the machine plays by name is committed with its stored
// format and length, sounds clean at its ends, and every music, scatter and voice file the game
// opens from its folder is there as an Ogg Vorbis stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/wave_table.h"

namespace zolbrant {
namespace {

const std::filesystem::path kSourceDir = ZOLBRANT_SOURCE_DIR;

std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Le(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= std::uint32_t(p[i]) << (8 * i);
  return v;
}

struct Wave {
  int rate = 0;
  int channels = 0;
  int bits = 0;
  std::vector<double> samples;  // interleaved, full scale = 1
  std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// A RIFF/WAVE file with 8-bit unsigned or 16-bit signed PCM; nothing else is a wave here.
std::optional<Wave> ParseWave(const std::vector<unsigned char>& b) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
      std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  Wave wave;
  std::size_t pos = 12;
  while (pos + 8 <= b.size()) {
    const std::size_t size = Le(b.data() + pos + 4, 4);
    const std::size_t body = pos + 8;
    if (size > b.size() - body) return std::nullopt;
    if (std::memcmp(b.data() + pos, "fmt ", 4) == 0) {
      if (size < 16 || Le(b.data() + body, 2) != 1) return std::nullopt;
      wave.channels = static_cast<int>(Le(b.data() + body + 2, 2));
      wave.rate = static_cast<int>(Le(b.data() + body + 4, 4));
      wave.bits = static_cast<int>(Le(b.data() + body + 14, 2));
      const std::uint32_t blockAlign = Le(b.data() + body + 12, 2);
      if ((wave.bits != 8 && wave.bits != 16) || wave.channels < 1 ||
          blockAlign != std::uint32_t(wave.channels * wave.bits / 8)) {
        return std::nullopt;
      }
    } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
      if (wave.channels == 0) return std::nullopt;
      const std::size_t bytes = static_cast<std::size_t>(wave.bits / 8);
      for (std::size_t i = 0; i + bytes <= size; i += bytes) {
        const unsigned char* p = b.data() + body + i;
        wave.samples.push_back(bytes == 1 ? (int(p[0]) - 128) / 128.0
                                          : static_cast<std::int16_t>(Le(p, 2)) / 32768.0);
      }
      return wave;
    }
    pos = body + size + (size & 1);
  }
  return std::nullopt;
}

using test_data::kWaveTable;
using TableEntry = test_data::WaveTableEntry;

constexpr const char* kGreetings[] = {"Good Morning.wav", "Good Afternoon.wav", "Good Evening.wav"};

// name|file lines of assets/sounds/manifest.txt, the list the build embeds.
std::vector<std::pair<std::string, std::string>> Manifest() {
  std::ifstream in(kSourceDir / "assets/sounds/manifest.txt");
  std::vector<std::pair<std::string, std::string>> entries;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t bar = line.find('|');
    if (bar == std::string::npos) {
      ADD_FAILURE() << "manifest line without '|': " << line;
      continue;
    }
    entries.emplace_back(line.substr(0, bar), line.substr(bar + 1));
  }
  return entries;
}

std::optional<Wave> ManifestWave(const std::string& name) {
  for (const auto& [entry, file] : Manifest()) {
    if (entry == name) return ParseWave(ReadBytes(kSourceDir / "assets/sounds" / file));
  }
  return std::nullopt;
}

TEST(WaveTable, ManifestListsTheWaveTableInOrderThenTheGreetings) {
  std::vector<std::string> expected;
  for (const TableEntry& e : kWaveTable) expected.emplace_back(e.name);
  for (const char* g : kGreetings) expected.emplace_back(g);
  std::vector<std::string> names;
  for (const auto& entry : Manifest()) names.push_back(entry.first);
  EXPECT_EQ(names, expected);
}

TEST(WaveTable, EveryWaveHasItsStoredFormatAndLength) {
  for (const TableEntry& e : kWaveTable) {
    SCOPED_TRACE(e.name);
    const std::optional<Wave> wave = ManifestWave(e.name);
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->rate, e.rate);
    EXPECT_EQ(wave->channels, e.channels);
    EXPECT_EQ(wave->bits, e.bits);
    EXPECT_NEAR(double(wave->Frames()) / wave->rate, e.seconds, 0.01);
  }
}

// Peaks stay 1 dB under full scale, there is no standing offset, and each wave starts and ends
// on silence, so it neither clips nor clicks however often it is started.
TEST(WaveTable, WavesNeitherClipNorClickAtTheirEnds) {
  std::vector<std::string> names;
  for (const TableEntry& e : kWaveTable) names.emplace_back(e.name);
  for (const char* g : kGreetings) names.emplace_back(g);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::optional<Wave> wave = ManifestWave(name);
    ASSERT_TRUE(wave.has_value());
    ASSERT_GT(wave->Frames(), 2U);
    double peak = 0;
    double sum = 0;
    for (double s : wave->samples) {
      peak = std::max(peak, std::fabs(s));
      sum += s;
    }
    EXPECT_LT(peak, std::pow(10.0, -1.0 / 20.0));
    EXPECT_LT(std::fabs(sum / double(wave->samples.size())), 0.005);
    const double step = wave->bits == 8 ? 1.0 / 128 : 1.0 / 32768;
    const auto channels = static_cast<std::size_t>(wave->channels);
    for (std::size_t c = 0; c < channels; ++c) {
      EXPECT_LE(std::fabs(wave->samples[c]), 2 * step);
      EXPECT_LE(std::fabs(wave->samples[wave->samples.size() - channels + c]), 2 * step);
    }
  }
}

// The Ogg files the game opens from its folder: the four songs and the feature music, the
// scatter landings, the roulette call-out numbers and the score-submission clips.
std::vector<std::string> NamedOggFiles() {
  std::vector<std::string> files = {"song1.ogg", "song2.ogg", "song3.ogg", "song4.ogg",
                                    "feature1.ogg"};
  for (int n = 1; n <= 5; ++n)
    files.push_back(std::string("s").append(std::to_string(n)).append(".ogg"));
  const char* numbers[] = {"one",      "two",      "three",   "four",    "five",      "six",
                           "seven",    "eight",    "nine",    "ten",     "eleven",    "twelve",
                           "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen",
                           "nineteen", "twenty",   "thirty",  "zero",    "doublezero"};
  for (const char* n : numbers) files.push_back(std::string("voice/") + n + ".ogg");
  for (const char* clip : {"wow", "nice win", "thyname", "hs-accepted"}) {
    files.push_back(std::string("voice/") + clip + ".ogg");
  }
  return files;
}

TEST(ShippedGameFolder, EveryOggTheGameOpensIsAVorbisStream) {
  for (const std::string& file : NamedOggFiles()) {
    SCOPED_TRACE(file);
    const std::vector<unsigned char> b = ReadBytes(kSourceDir / "game" / file);
    ASSERT_GT(b.size(), 64U);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "OggS");
    // The first page carries the Vorbis identification header: packet type 1, "vorbis".
    const std::string head(b.begin(), b.begin() + 64);
    EXPECT_NE(head.find("\x01vorbis"), std::string::npos);
  }
}

}  // namespace
}  // namespace zolbrant
