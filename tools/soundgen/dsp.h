// Small signal-processing kit for the sound generator: a seeded noise source, filters,
// envelopes and a stereo reverb. Everything works at any sample rate so the same instrument
// can be rendered straight into the rate a wave is stored at.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Mono = std::vector<float>;

// Every render is seeded so that regenerating the sounds gives identical files.
class Rng {
 public:
  // Mixes the seed with a multiply and an add, then discards four outputs before the first value a
  // caller sees; the same seed always yields the same sequence.
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 0x1234567ULL) {
    for (int i = 0; i < 4; ++i) Next();
  }
  // Three shift-and-xor steps on the 64-bit state; the new state is also the value returned.
  std::uint64_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  // Keeps the top 53 bits and scales them, so the result lies in [0, 1) and never reaches 1.
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  // Maps Uniform onto [-1, 1); Range below maps it onto [lo, hi) the same way.
  double Bipolar() { return 2.0 * Uniform() - 1.0; }
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

 private:
  std::uint64_t state_;
};

// Equal temperament with note 69 at 440 Hz, doubling every 12 notes: 81 gives 880 Hz and 57 gives
// 220 Hz.
inline double MidiToHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}
inline double DbToGain(double db) {
  return std::pow(10.0, db / 20.0);
}
// Flooring the gain at 1e-12 makes zero or negative input return -240 dB instead of minus infinity
// or NaN.
inline double GainToDb(double g) {
  return 20.0 * std::log10(std::max(g, 1e-12));
}

// Exponential decay reaching -60 dB after t60 seconds.
inline double DecayPerSample(double t60, double rate) {
  // Gives the multiplier m whose power t60*rate is 0.001; e.g. t60 = 1 s at 44100 Hz gives m about
  // 0.99984, and after 44100 samples the level is 0.001, which is -60 dB.
  return std::exp(std::log(0.001) / (t60 * rate));
}

// Raised-cosine ramp 0..1 for x in 0..1; used for every fade so ends never click.
inline double SmoothStep(double x) {
  // The clamps let callers pass unbounded ratios such as (t - start) / length and get a held 0
  // before the ramp and 1 after it.
  if (x <= 0.0) return 0.0;
  if (x >= 1.0) return 1.0;
  return 0.5 - 0.5 * std::cos(kPi * x);
}

// RBJ biquad; coefficients are recomputed only when a sweep asks for it.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass, Peak, LowShelf, HighShelf };

  // Only Peak and the shelves use gainDb. The state z1_ and z2_ is kept, so a sweep can call Set
  // every few samples without restarting the filter.
  void Set(Kind kind, double freq, double q, double rate, double gainDb = 0.0) {
    // Keeps the frequency between 10 Hz and 49% of the rate, so w stays below pi and sin(w) stays
    // positive.
    freq = std::clamp(freq, 10.0, rate * 0.49);
    const double w = kTwoPi * freq / rate;
    const double cw = std::cos(w);
    const double sw = std::sin(w);
    const double alpha = sw / (2.0 * q);
    double b0 = 0, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (kind) {
      case Kind::LowPass:
        b0 = (1 - cw) / 2;
        b1 = 1 - cw;
        b2 = (1 - cw) / 2;
        a0 = 1 + alpha;
        a1 = -2 * cw;
        a2 = 1 - alpha;
        break;
      case Kind::HighPass:
        b0 = (1 + cw) / 2;
        b1 = -(1 + cw);
        b2 = (1 + cw) / 2;
        a0 = 1 + alpha;
        a1 = -2 * cw;
        a2 = 1 - alpha;
        break;
      case Kind::BandPass:  // 0 dB at the centre
        b0 = alpha;
        b1 = 0;
        b2 = -alpha;
        a0 = 1 + alpha;
        a1 = -2 * cw;
        a2 = 1 - alpha;
        break;
      case Kind::Peak: {
        const double a = std::pow(10.0, gainDb / 40.0);
        b0 = 1 + alpha * a;
        b1 = -2 * cw;
        b2 = 1 - alpha * a;
        a0 = 1 + alpha / a;
        a1 = -2 * cw;
        a2 = 1 - alpha / a;
        break;
      }
      case Kind::LowShelf:
      case Kind::HighShelf: {
        const double a = std::pow(10.0, gainDb / 40.0);
        const double k = 2.0 * std::sqrt(a) * alpha;
        const double sign = kind == Kind::LowShelf ? 1.0 : -1.0;
        b0 = a * ((a + 1) - sign * (a - 1) * cw + k);
        b1 = sign * 2 * a * ((a - 1) - sign * (a + 1) * cw);
        b2 = a * ((a + 1) - sign * (a - 1) * cw - k);
        a0 = (a + 1) + sign * (a - 1) * cw + k;
        a1 = -sign * 2 * ((a - 1) + sign * (a + 1) * cw);
        a2 = (a + 1) + sign * (a - 1) * cw - k;
        break;
      }
    }
    // Dividing through by a0 lets Process treat a0 as 1.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
  }

  // Transposed direct form II: z1_ and z2_ carry the two delayed partial sums between calls.
  double Process(double x) {
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }

  void Reset() { z1_ = z2_ = 0; }

 private:
  // These defaults pass the input through unchanged until Set is called.
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

class OnePoleLowPass {
 public:
  // For example, 1000 Hz at 44100 Hz gives a_ about 0.133; the default of 1.0 makes the output
  // copy the input.
  void Set(double freq, double rate) { a_ = 1.0 - std::exp(-kTwoPi * freq / rate); }
  double Process(double x) { return y_ += a_ * (x - y_); }

 private:
  double a_ = 1.0;
  double y_ = 0.0;
};

// A fresh filter with zeroed history, so each call filters the buffer independently.
inline void FilterInPlace(Mono& s, Biquad::Kind kind, double freq, double q, double rate) {
  Biquad f;
  f.Set(kind, freq, q, rate);
  for (float& x : s) x = static_cast<float>(f.Process(x));
}

// Freeverb-style reverb: eight damped combs and four allpasses per side, the right side's
// delays spread a little so the tail is wide.
class Reverb {
 public:
  // room sets the comb feedback, damp the treble loss inside it, and width how far each side's
  // tail stays apart.
  Reverb(double rate, double room, double damp, double width = 1.0) : width_(width) {
    static constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr std::array<int, 4> kAllpasses = {556, 441, 341, 225};
    constexpr int kSpread = 23;
    // Delays are given in samples at 44100 Hz and scaled, so the 1116-sample comb becomes 558 at
    // 22050 Hz; the right side adds 23 before scaling.
    const double scale = rate / 44100.0;
    for (int side = 0; side < 2; ++side) {
      for (int c : kCombs) {
        combs_[side].push_back(Comb(static_cast<int>((c + side * kSpread) * scale)));
      }
      for (int a : kAllpasses) {
        allpasses_[side].push_back(Allpass(static_cast<int>((a + side * kSpread) * scale)));
      }
    }
    // room 0 gives feedback 0.28 and room 1 gives 0.98, and the tail lengthens as feedback nears
    // 1.
    feedback_ = 0.28 + 0.7 * room;
    damp_ = 0.4 * damp;
  }

  // Mono in, stereo wet out.
  void Process(double in, double& outL, double& outR) {
    // The input is attenuated heavily because eight feedback combs are summed on each side.
    const double input = in * 0.015;
    double wet[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
      // Combs run in parallel and are summed, then the allpasses run in series on that sum.
      for (Comb& c : combs_[side]) wet[side] += c.Process(input, feedback_, damp_);
      for (Allpass& a : allpasses_[side]) wet[side] = a.Process(wet[side]);
    }
    // width 1 keeps the sides apart (w1 = 1, w2 = 0); width 0 gives both outputs the average of
    // the two sides.
    const double w1 = 0.5 * (1.0 + width_);
    const double w2 = 0.5 * (1.0 - width_);
    outL = wet[0] * w1 + wet[1] * w2;
    outR = wet[1] * w1 + wet[0] * w2;
  }

 private:
  struct Comb {
    // std::max keeps at least one slot, so pos still wraps when scaling to a low rate rounds a
    // delay to zero.
    explicit Comb(int n) : buf(static_cast<size_t>(std::max(n, 1)), 0.0) {}
    double Process(double x, double feedback, double damp) {
      const double y = buf[pos];
      // A one-pole low-pass inside the feedback loop: a higher damp keeps more of the previous
      // value and dulls the tail.
      store = y * (1.0 - damp) + store * damp;
      // Each returned sample was written buf.size() calls earlier.
      buf[pos] = x + store * feedback;
      if (++pos == buf.size()) pos = 0;
      return y;
    }
    std::vector<double> buf;
    size_t pos = 0;
    double store = 0;
  };
  struct Allpass {
    explicit Allpass(int n) : buf(static_cast<size_t>(std::max(n, 1)), 0.0) {}
    double Process(double x) {
      const double b = buf[pos];
      const double y = -x + b;
      // Fixed feedback of 0.5; the output is the delayed value minus the input.
      buf[pos] = x + b * 0.5;
      if (++pos == buf.size()) pos = 0;
      return y;
    }
    std::vector<double> buf;
    size_t pos = 0;
  };

  std::array<std::vector<Comb>, 2> combs_;
  std::array<std::vector<Allpass>, 2> allpasses_;
  double feedback_;
  double damp_;
  double width_;
};

// Constant-power pan: -1 left, 0 centre, +1 right.
inline void PanGains(double pan, double& left, double& right) {
  // Maps pan -1..1 onto an angle 0..pi/2, so left squared plus right squared stays constant.
  const double a = (std::clamp(pan, -1.0, 1.0) + 1.0) * 0.25 * kPi;
  // The sqrt(2) factor makes the centre gain 1 per side: pan 0 gives angle pi/4 and both gains 1,
  // while pan -1 gives left about 1.414 and right 0.
  left = std::cos(a) * std::sqrt(2.0);
  right = std::sin(a) * std::sqrt(2.0);
}

}  // namespace soundgen
