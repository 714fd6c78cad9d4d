// Buffers, mixing helpers, WAV files and level measurements shared by the renders.
#pragma once

#include <string>
#include <vector>

#include "dsp.h"

namespace soundgen {

struct Stereo {
  Mono left;
  Mono right;

  explicit Stereo(size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
  size_t Frames() const { return left.size(); }
  void Resize(size_t frames) {
    left.resize(frames, 0.0f);
    right.resize(frames, 0.0f);
  }
};

// Adds a mono sound at a frame offset, growing the buffer when the sound runs past its end.
void AddPanned(Stereo& out, const Mono& sound, long start, double gain, double pan);
void AddMono(Mono& out, const Mono& sound, long start, double gain);

// Raised-cosine fades at both ends, so a sound never starts or stops with a step.
void FadeEnds(Mono& s, double rate, double fadeInSeconds, double fadeOutSeconds);
void FadeEnds(Stereo& s, double rate, double fadeInSeconds, double fadeOutSeconds);

// Removes DC and sub-audio rumble.
void HighPass(Mono& s, double rate, double freq);

double Peak(const Mono& s);
double Rms(const Mono& s, size_t from = 0, size_t to = static_cast<size_t>(-1));

// Scales so the RMS reaches targetRmsDb without the peak passing peakCeilingDb.
void Normalise(Mono& s, double targetRmsDb, double peakCeilingDb);
void Normalise(Stereo& s, double targetRmsDb, double peakCeilingDb);

// Stored formats of the waves: unsigned 8-bit or signed 16-bit PCM, one or two channels.
struct WavFormat {
  int rate = 44100;
  int channels = 1;
  int bits = 16;
};

// Quantises with dither that fades out with the signal, so silence stays exactly silent.
bool WriteInterleavedWav(const std::string& path, const std::vector<float>& interleaved,
                         const WavFormat& format, std::uint64_t seed);
bool WriteWav(const std::string& path, const Mono& mono, const WavFormat& format,
              std::uint64_t seed);
bool WriteWav(const std::string& path, const Stereo& stereo, const WavFormat& format,
              std::uint64_t seed);

// Reads 8- or 16-bit PCM; returns false on anything else.
bool ReadWav(const std::string& path, std::vector<float>& interleaved, WavFormat& format);

}  // namespace soundgen
