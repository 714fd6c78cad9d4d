// soundgen: renders the game's sounds. See make_sounds.sh for how the commands fit together.
//
//   soundgen waves DIR               every embedded wave of the machine, as DIR/<name>.wav
//   soundgen scatter DIR             the five scatter landings, as DIR/s1.wav .. s5.wav
//   soundgen song SCORE OUT.wav      one music loop from a score file (44.1 kHz stereo)
//   soundgen voice IN.wav OUT.wav    finishes a spoken line (mono, rate and 16 bits kept)
//   soundgen analyse [--loop] F.wav  levels, DC, ends and (with --loop) the seam of a loop
#include <cstdio>
#include <exception>
#include <string>

#include "effects.h"
#include "mastering.h"
#include "music.h"
#include "voice.h"

namespace soundgen {
namespace {

constexpr double kMusicRate = 44100.0;

Mono ToMono(const Stereo& s) {
  Mono m(s.Frames());
  for (size_t i = 0; i < m.size(); ++i) m[i] = 0.5f * (s.left[i] + s.right[i]);
  return m;
}

// Dither seed from the file's own name, not its folder, so a render is the same wherever
// it runs.
std::uint64_t SeedOf(const std::string& path) {
  const std::string name = path.substr(path.find_last_of('/') + 1);
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
  return h;
}

int Waves(const std::string& dir) {
  for (const WaveSpec& spec : WaveTable()) {
    const Stereo sound = RenderWave(spec);
    const std::string path = dir + "/" + spec.name + ".wav";
    const bool ok = spec.format.channels == 2
                        ? WriteWav(path, sound, spec.format, SeedOf(spec.name))
                        : WriteWav(path, ToMono(sound), spec.format, SeedOf(spec.name));
    if (!ok) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

int Scatter(const std::string& dir) {
  for (int n = 1; n <= 5; ++n) {
    const std::string path = dir + "/s" + std::to_string(n) + ".wav";
    if (!WriteWav(path, RenderScatterLanding(n, kMusicRate), {44100, 2, 16}, SeedOf(path))) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

int Song(const std::string& score, const std::string& out) {
  const Stereo loop = RenderScore(score, kMusicRate);
  if (!WriteWav(out, loop, {44100, 2, 16}, SeedOf(score))) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

int Voice(const std::string& in, const std::string& out) {
  std::vector<float> samples;
  WavFormat format;
  if (!ReadWav(in, samples, format) || format.channels != 1) {
    std::fprintf(stderr, "cannot read mono PCM from %s\n", in.c_str());
    return 1;
  }
  const Mono voice = FinishVoice(Mono(samples.begin(), samples.end()), format.rate);
  if (!WriteWav(out, voice, {format.rate, 1, 16}, SeedOf(out))) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

int Analyse(const std::string& path, bool loop) {
  std::vector<float> samples;
  WavFormat f;
  if (!ReadWav(path, samples, f)) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return 1;
  }
  Stereo s(samples.size() / static_cast<size_t>(f.channels));
  for (size_t i = 0; i < s.Frames(); ++i) {
    s.left[i] = samples[i * f.channels];
    s.right[i] = samples[i * f.channels + (f.channels - 1)];
  }
  double dc = 0;
  for (float x : s.left) dc += x;
  dc /= std::max<size_t>(1, s.Frames());
  const size_t edge = static_cast<size_t>(0.005 * f.rate);
  const size_t n = s.Frames();
  std::printf(
      "%s: %d Hz %d ch %d bit %.3f s | peak %.1f dBFS rms %.1f loud %.1f | dc %.5f | "
      "head %.1f tail %.1f dB | first %.4f last %.4f",
      path.c_str(), f.rate, f.channels, f.bits, double(n) / f.rate,
      GainToDb(std::max(Peak(s.left), Peak(s.right))), GainToDb(StereoRms(s)),
      GainToDb(LoudestWindowRms(s, static_cast<size_t>(0.1 * f.rate))), dc,
      GainToDb(Rms(s.left, 0, edge)), GainToDb(Rms(s.left, n - edge, n)), s.left.front(),
      s.left.back());
  if (loop && n > 2) {
    // The step across the seam against the typical step between neighbouring samples.
    double typical = 0;
    for (size_t i = 1; i < n; ++i) typical += std::fabs(s.left[i] - s.left[i - 1]);
    typical /= double(n - 1);
    const double seam = std::fabs(s.left.front() - s.left.back());
    const size_t w = static_cast<size_t>(0.5 * f.rate);
    std::printf(" | seam step %.4f (typical %.4f) | rms last/first 0.5 s %.1f/%.1f dB", seam,
                typical, GainToDb(Rms(s.left, n - w, n)), GainToDb(Rms(s.left, 0, w)));
  }
  std::printf("\n");
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: soundgen waves DIR | scatter DIR | song SCORE OUT.wav | "
               "voice IN.wav OUT.wav | analyse [--loop] FILE.wav...\n");
  return 2;
}

int Run(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  if (command == "waves") return Waves(argv[2]);
  if (command == "scatter") return Scatter(argv[2]);
  if (command == "song" && argc == 4) return Song(argv[2], argv[3]);
  if (command == "voice" && argc == 4) return Voice(argv[2], argv[3]);
  if (command == "analyse") {
    bool loop = false;
    int status = 0;
    for (int i = 2; i < argc; ++i) {
      if (std::string(argv[i]) == "--loop") {
        loop = true;
      } else {
        status |= Analyse(argv[i], loop);
      }
    }
    return status;
  }
  return Usage();
}

}  // namespace
}  // namespace soundgen

int main(int argc, char** argv) {
  try {
    return soundgen::Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundgen: %s\n", e.what());
    return 1;
  }
}
