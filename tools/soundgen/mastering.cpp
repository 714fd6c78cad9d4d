#include "mastering.h"

#include <cstdio>

namespace soundgen {

Stereo WrapIntoLoop(const Stereo& rendered, size_t loopFrames) {
  Stereo out(loopFrames);
  for (size_t i = 0; i < rendered.Frames(); ++i) {
    out.left[i % loopFrames] += rendered.left[i];
    out.right[i % loopFrames] += rendered.right[i];
  }
  return out;
}

double StereoRms(const Stereo& s) {
  const double l = Rms(s.left);
  const double r = Rms(s.right);
  return std::sqrt(0.5 * (l * l + r * r));
}

double LoudestWindowRms(const Stereo& s, size_t window) {
  const size_t n = s.Frames();
  if (n == 0) return 0.0;
  window = std::clamp<size_t>(window, 1, n);
  double sum = 0;
  for (size_t i = 0; i < window; ++i) {
    sum += double(s.left[i]) * s.left[i] + double(s.right[i]) * s.right[i];
  }
  double best = sum;
  for (size_t i = window; i < n; ++i) {
    sum += double(s.left[i]) * s.left[i] + double(s.right[i]) * s.right[i];
    sum -= double(s.left[i - window]) * s.left[i - window] +
           double(s.right[i - window]) * s.right[i - window];
    best = std::max(best, sum);
  }
  return std::sqrt(std::max(0.0, best) / double(2 * window));
}

namespace {

// Gain per frame that keeps both channels under the ceiling. Every peak pulls the gain down
// over a short window around it (the look-ahead), the gain recovers slowly afterwards, and a
// moving average smooths the edges; each step can only lower the gain below what a peak
// within the window needs, so no frame exceeds the ceiling.
std::vector<float> LimiterGain(const Stereo& s, double rate, double ceiling, bool circular) {
  const long n = static_cast<long>(s.Frames());
  const long look = std::max(1L, static_cast<long>(0.004 * rate));
  auto wrap = [&](long i) { return circular ? ((i % n) + n) % n : std::clamp(i, 0L, n - 1); };

  std::vector<float> held(static_cast<size_t>(n), 1.0f);
  for (long i = 0; i < n; ++i) {
    const double peak = std::max(std::fabs(s.left[static_cast<size_t>(i)]),
                                 std::fabs(s.right[static_cast<size_t>(i)]));
    if (peak <= ceiling) continue;
    const auto need = static_cast<float>(ceiling / peak);
    for (long j = i - look; j <= i + look; ++j) {
      float& h = held[static_cast<size_t>(wrap(j))];
      h = std::min(h, need);
    }
  }

  std::vector<float> gain(static_cast<size_t>(n), 1.0f);
  const double recover = 1.0 - std::exp(-1.0 / (0.15 * rate));
  double g = 1.0;
  // A circular signal needs a second lap so the recovery at the start sees the end.
  for (int lap = 0; lap < (circular ? 2 : 1); ++lap) {
    for (long i = 0; i < n; ++i) {
      g = std::min<double>(held[static_cast<size_t>(i)], g + (1.0 - g) * recover);
      gain[static_cast<size_t>(i)] = static_cast<float>(g);
    }
  }

  std::vector<float> smooth(static_cast<size_t>(n), 1.0f);
  const long half = look / 2;
  double sum = 0;
  for (long j = -half; j <= half; ++j) sum += gain[static_cast<size_t>(wrap(j))];
  for (long i = 0; i < n; ++i) {
    smooth[static_cast<size_t>(i)] = static_cast<float>(sum / double(2 * half + 1));
    sum +=
        gain[static_cast<size_t>(wrap(i + half + 1))] - gain[static_cast<size_t>(wrap(i - half))];
  }
  return smooth;
}

double Loudness(const Stereo& s, double rate, bool circular) {
  return circular ? StereoRms(s) : LoudestWindowRms(s, static_cast<size_t>(0.1 * rate));
}

void Master(Stereo& s, double rate, double targetRmsDb, double ceilingDb, bool circular) {
  const Stereo original = s;
  const double ceiling = DbToGain(ceilingDb);
  const double rms0 = Loudness(original, rate, circular);
  if (rms0 <= 0) return;
  double level = DbToGain(targetRmsDb) / rms0;
  // A sharp attack (a knock, a click) would be flattened if the limiter had to hold it down
  // by much; such a sound stays quieter than the target instead.
  const double peak0 = std::max(Peak(original.left), Peak(original.right));
  const double loudest = ceiling * DbToGain(circular ? 5.0 : 3.0) / peak0;
  double deepest = 1.0;
  // Limiting lowers the RMS a little; a few rounds settle the level at the target.
  for (int round = 0; round < 4; ++round) {
    level = std::min(level, loudest);
    s = original;
    for (size_t i = 0; i < s.Frames(); ++i) {
      s.left[i] = static_cast<float>(s.left[i] * level);
      s.right[i] = static_cast<float>(s.right[i] * level);
    }
    const std::vector<float> gain = LimiterGain(s, rate, ceiling, circular);
    deepest = 1.0;
    for (size_t i = 0; i < s.Frames(); ++i) {
      s.left[i] *= gain[i];
      s.right[i] *= gain[i];
      deepest = std::min<double>(deepest, gain[i]);
    }
    level *= DbToGain(targetRmsDb) / Loudness(s, rate, circular);
  }
  if (deepest < DbToGain(-6.0)) {
    std::fprintf(stderr, "note: limiter took %.1f dB off the loudest peak\n", GainToDb(deepest));
  }
}

}  // namespace

void MasterLoop(Stereo& loop, double rate, double targetRmsDb, double ceilingDb) {
  Master(loop, rate, targetRmsDb, ceilingDb, true);
}

void MasterOneShot(Stereo& sound, double rate, double targetRmsDb, double ceilingDb) {
  Master(sound, rate, targetRmsDb, ceilingDb, false);
}

void MasterOneShot(Mono& sound, double rate, double targetRmsDb, double ceilingDb) {
  Stereo s;
  s.left = sound;
  s.right = sound;
  Master(s, rate, targetRmsDb, ceilingDb, false);
  sound = s.left;
}

}  // namespace soundgen
