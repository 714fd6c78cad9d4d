#pragma once
// Sound checks run through the real mixer on SDL's dummy audio driver, which mixes in real time
// without a sound card. Waits here are for something the mixer does, never for a time span.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace zolbrant::sound_test {

inline void UseDummyAudio() {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// Lets the mixer run until `done` holds; false if it never does within a generous bound, so a
// broken player fails the test instead of hanging it.
inline bool MixUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 3000; ++i) {
    if (done()) return true;
    SDL_Delay(5);
  }
  return done();
}

// A RIFF WAVE file of a sine tone: 8-bit unsigned mono PCM at `rate`.
inline std::vector<unsigned char> SineWave(int rate, double tone_hz, int frames) {
  std::vector<unsigned char> out;
  auto put = [&out](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  put(36 + static_cast<std::uint32_t>(frames), 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate), 4);  // bytes per second
  put(1, 2);                                 // block align
  put(8, 2);                                 // bits
  tag("data");
  put(static_cast<std::uint32_t>(frames), 4);
  for (int i = 0; i < frames; ++i) {
    const double s = std::sin(2.0 * M_PI * tone_hz * i / rate);
    out.push_back(static_cast<unsigned char>(std::lround(128 + 100 * s)));
  }
  return out;
}

// The tone in device samples (signed 16-bit, interleaved): its frequency from the sign
// changes of the first channel.
inline double ToneFrequency(const std::int16_t* samples, std::size_t frames, int channels,
                            int rate) {
  int crossings = 0;
  for (std::size_t i = 1; i < frames; ++i) {
    const bool before = samples[(i - 1) * channels] >= 0;
    const bool now = samples[i * channels] >= 0;
    crossings += before != now;
  }
  return crossings / 2.0 / (double(frames) / rate);
}

}  // namespace zolbrant::sound_test
