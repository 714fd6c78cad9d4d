/*
 * Renders each instrument as a mono float buffer at any sample rate. Most struck sounds come from
 * ModalHit, a sum of exponentially decaying sine modes. A short filtered NoiseBurst is mixed in
 * with AddMono for the strike, and the whole buffer is then scaled by velocity. Flute and PanFlute
 * share Wind, which a WindVoice parameter set shapes, while Pad and Brass build their tones from
 * harmonic series sample by sample. Every noisy or randomly varied instrument draws from the
 * caller's Rng, so the order of calls decides which values each sound gets.
 */
#include "instruments.h"

#include "audio.h"

namespace soundgen {

namespace {

// Adds one frame, so a zero length still gives one sample, and counts negative lengths as zero;
// e.g. 0.5 s at 44100 Hz gives 22051 frames.
size_t Frames(double seconds, double rate) {
  return static_cast<size_t>(std::max(0.0, seconds) * rate) + 1;
}

// How a blown instrument speaks: envelope, harmonic colour, breath and vibrato.
struct WindVoice {
  // Flute and PanFlute fill these fields by position, so their order here decides what each number
  // means.
  double attack;
  double release;
  double h2, h3, h4;  // harmonic levels relative to the fundamental
  double breath;      // noise around the fundamental and hiss above it
  double chiff;       // noise burst as the note speaks
  double vibrato;     // depth as a fraction of the frequency
  double scoop;       // how far flat the note starts
};

Mono Wind(double rate, double freq, double duration, double velocity, Rng& rng,
          const WindVoice& v) {
  // The buffer holds the held note plus its release tail.
  const size_t n = Frames(duration + v.release, rate);
  Mono out(n, 0.0f);
  const double vibRate = rng.Range(4.6, 5.4);
  const double vibPhase = rng.Uniform() * kTwoPi;
  Biquad around;
  around.Set(Biquad::Kind::BandPass, freq, 4.0, rate);
  Biquad hiss;
  hiss.Set(Biquad::Kind::BandPass, 4500.0, 0.6, rate);
  Biquad chiffBand;
  chiffBand.Set(Biquad::Kind::BandPass, freq * 2.3, 1.5, rate);
  const double nyquist = rate * 0.45;
  // A harmonic that would reach 45% of the rate is dropped. Otherwise it grows with velocity: h2
  // is scaled by 0.7 at velocity 0 and by 1.2 at velocity 1.
  const double h2 = 2 * freq < nyquist ? v.h2 * (0.7 + 0.5 * velocity) : 0.0;
  const double h3 = 3 * freq < nyquist ? v.h3 * (0.6 + 0.6 * velocity) : 0.0;
  const double h4 = 4 * freq < nyquist ? v.h4 * (0.5 + 0.7 * velocity) : 0.0;
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / rate;
    // Vibrato depth is zero for the first 0.2 s and reaches full depth at 0.6 s.
    const double depth = v.vibrato * SmoothStep((t - 0.2) / 0.4);
    const double wobble = std::sin(kTwoPi * vibRate * t + vibPhase);
    // The scoop starts the pitch flat by that fraction and fades with a 40 ms time constant;
    // Flute's 0.012 at 440 Hz starts about 5.3 Hz low.
    const double f = freq * (1.0 + depth * wobble - v.scoop * std::exp(-t / 0.04));
    phase += kTwoPi * f / rate;
    // Wrapping keeps the phase small, so the harmonic sines stay accurate on long notes.
    if (phase > kTwoPi) phase -= kTwoPi;
    const double tone = std::sin(phase) + h2 * std::sin(2 * phase) + h3 * std::sin(3 * phase) +
                        h4 * std::sin(4 * phase);
    // One noise sample feeds the breath band, the hiss and the chiff filter alike.
    const double noise = rng.Bipolar();
    const double breath = v.breath * (4.0 * around.Process(noise) + 0.12 * hiss.Process(noise));
    // An attack ramp, then a slow 10% droop over the first three seconds.
    double env = SmoothStep(t / v.attack) * (1.0 - 0.1 * std::min(t / 3.0, 1.0));
    // The release begins once t passes duration and reaches zero release seconds later.
    if (t > duration) env *= 1.0 - SmoothStep((t - duration) / v.release);
    env *= 1.0 + 4.0 * depth * wobble;  // a breath pulse rides on the vibrato
    const double chiff =
        v.chiff * std::exp(-t / 0.025) * SmoothStep(t / 0.004) * chiffBand.Process(noise) * 3.0;
    out[i] = static_cast<float>(velocity * (env * (0.8 * tone + breath) + chiff));
  }
  return out;
}

}  // namespace

Mono ModalHit(double rate, const std::vector<Mode>& modes, double length, double attack,
              double glide, double glideTime) {
  const size_t n = Frames(length, rate);
  Mono out(n, 0.0f);
  for (const Mode& m : modes) {
    // Skips modes with zero amplitude and modes whose starting glided frequency reaches 45% of the
    // rate; with a 0.5 glide, a 62 Hz mode is tested at 93 Hz.
    if (m.freq * (1.0 + glide) >= rate * 0.45 || m.amp == 0.0) continue;
    const double decay = DecayPerSample(m.t60, rate);
    double env = m.amp;
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
      const double t = double(i) / rate;
      // The pitch starts glide times higher and settles to m.freq with time constant glideTime.
      const double f = glide != 0.0 ? m.freq * (1.0 + glide * std::exp(-t / glideTime)) : m.freq;
      phase += kTwoPi * f / rate;
      out[i] += static_cast<float>(env * std::sin(phase));
      env *= decay;
      // Once a mode falls below 1e-6 it adds nothing to the rest of the buffer.
      if (env < 1e-6) break;
    }
  }
  // The buffer length comes from length, not from the t60 values, so a long-ringing mode is cut
  // there and faded out over 4 ms.
  FadeEnds(out, rate, attack, 0.004);
  return out;
}

Mono NoiseBurst(double rate, Rng& rng, double length, double attack, double t60, Biquad::Kind kind,
                double freq, double q) {
  const size_t n = Frames(length, rate);
  Mono out(n, 0.0f);
  Biquad f;
  f.Set(kind, freq, q, rate);
  const double decay = DecayPerSample(t60, rate);
  double env = 1.0;
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / rate;
    // The envelope holds at 1 through the attack ramp and only starts decaying after it.
    out[i] = static_cast<float>(f.Process(rng.Bipolar()) * env * SmoothStep(t / attack));
    if (t >= attack) env *= decay;
  }
  // The fade-out is at most a quarter of the burst, so very short bursts keep most of their body.
  FadeEnds(out, rate, 0.0, std::min(0.004, length / 4));
  return out;
}

Mono Marimba(double rate, double freq, double velocity, Rng& rng, double decayScale) {
  // Lower bars ring longer: 262 Hz gives 1.6 s and 1048 Hz about 0.7 s, clamped to 0.25..3.2 s
  // before decayScale.
  const double t60 = std::clamp(1.6 * std::pow(262.0 / freq, 0.6), 0.25, 3.2) * decayScale;
  // bright raises the upper modes, the top one by its square, and opens the mallet's low-pass from
  // 2000 Hz toward 6000 Hz.
  const double bright = 0.35 + 0.75 * velocity;
  // A tuned bar: its first overtone sits two octaves up, the next near the tenth above that;
  // the resonator tube under the bar reinforces the fundamental and beats gently with it.
  Mono out = ModalHit(rate,
                      {{freq, 1.0, t60},
                       {freq * 1.0016, 0.2, t60 * 1.4},
                       {freq * 3.98, 0.45 * bright, t60 * 0.3},
                       {freq * 9.85, 0.18 * bright * bright, t60 * 0.1}},
                      t60, 0.0015);
  const Mono mallet = NoiseBurst(rate, rng, 0.02, 0.0005, 0.01, Biquad::Kind::LowPass,
                                 2000.0 + 4000.0 * bright, 0.7);
  // The mallet is mixed at 0.2*velocity and then scaled by velocity again below, so it grows with
  // velocity squared.
  AddMono(out, mallet, 0, 0.2 * velocity);
  for (float& x : out) x = static_cast<float>(x * velocity);
  return out;
}

Mono BassMarimba(double rate, double freq, double velocity, Rng& rng) {
  // For example, MIDI 57 at 220 Hz gives 2.2*sqrt(262/220), about 2.4 s.
  const double t60 = std::clamp(2.2 * std::pow(262.0 / freq, 0.5), 0.8, 3.5);
  const double bright = 0.3 + 0.5 * velocity;
  Mono out = ModalHit(rate,
                      {{freq, 1.0, t60},
                       {freq * 1.002, 0.3, t60 * 1.3},
                       {freq * 2.0, 0.12, t60 * 0.3},
                       {freq * 3.95, 0.12 * bright, t60 * 0.15}},
                      t60, 0.003);
  const Mono mallet = NoiseBurst(rate, rng, 0.03, 0.001, 0.015, Biquad::Kind::LowPass, 500.0, 0.7);
  AddMono(out, mallet, 0, 0.15 * velocity);
  for (float& x : out) x = static_cast<float>(x * velocity);
  return out;
}

Mono Glockenspiel(double rate, double freq, double velocity, Rng& rng, double decayScale) {
  // 1000 Hz rings for 2.5 s, shortening with the square root of the frequency, clamped to 0.6..3.5
  // s before decayScale.
  const double t60 = std::clamp(2.5 * std::pow(1000.0 / freq, 0.5), 0.6, 3.5) * decayScale;
  const double bright = 0.4 + 0.6 * velocity;
  // Free steel bar: overtones at 2.76, 5.40 and 8.93 times the fundamental.
  Mono out = ModalHit(rate,
                      {{freq, 1.0, t60},
                       {freq * 2.756, 0.4 * bright, t60 * 0.45},
                       {freq * 5.404, 0.18 * bright, t60 * 0.2},
                       {freq * 8.933, 0.07 * bright, t60 * 0.1}},
                      t60, 0.0008);
  const Mono strike =
      NoiseBurst(rate, rng, 0.01, 0.0003, 0.004, Biquad::Kind::HighPass, 3000.0, 0.7);
  AddMono(out, strike, 0, 0.12 * velocity);
  for (float& x : out) x = static_cast<float>(x * velocity);
  return out;
}

Mono HandBell(double rate, double freq, double velocity, Rng& rng, double decayScale) {
  // 800 Hz rings for 3 s before decayScale; the near-unison pair at 1.0035 beats 3.5 times a
  // second at 1000 Hz.
  const double t60 = std::clamp(3.0 * std::pow(800.0 / freq, 0.4), 1.0, 4.0) * decayScale;
  const double bright = 0.5 + 0.5 * velocity;
  // Cast bell: hum an octave down, the strike note, a minor third, fifth and nominal above;
  // the near-unison pair gives the slow warble of a real bell.
  Mono out = ModalHit(rate,
                      {{freq * 0.5, 0.22, t60 * 1.2},
                       {freq, 1.0, t60},
                       {freq * 1.0035, 0.35, t60 * 0.9},
                       {freq * 1.19, 0.22 * bright, t60 * 0.6},
                       {freq * 1.5, 0.18 * bright, t60 * 0.5},
                       {freq * 2.0, 0.35 * bright, t60 * 0.45},
                       {freq * 2.52, 0.14 * bright, t60 * 0.3},
                       {freq * 3.01, 0.1 * bright, t60 * 0.22},
                       {freq * 4.07, 0.07 * bright, t60 * 0.15}},
                      t60, 0.0008);
  const Mono strike =
      NoiseBurst(rate, rng, 0.012, 0.0003, 0.005, Biquad::Kind::HighPass, 2500.0, 0.7);
  AddMono(out, strike, 0, 0.1 * velocity);
  for (float& x : out) x = static_cast<float>(x * velocity);
  return out;
}

Mono Flute(double rate, double freq, double duration, double velocity, Rng& rng) {
  // In WindVoice order: attack 0.07 s, release 0.16 s, harmonics 0.38, 0.14 and 0.06, breath 0.22,
  // chiff 0.35, vibrato 0.0045, scoop 0.012.
  return Wind(rate, freq, duration, velocity, rng,
              {0.07, 0.16, 0.38, 0.14, 0.06, 0.22, 0.35, 0.0045, 0.012});
}

Mono PanFlute(double rate, double freq, double duration, double velocity, Rng& rng) {
  // A stopped pipe: odd harmonics, more air, little vibrato and a stronger chiff.
  return Wind(rate, freq, duration, velocity, rng,
              {0.05, 0.2, 0.05, 0.14, 0.01, 0.45, 0.7, 0.0015, 0.02});
}

Mono Pad(double rate, double freq, double duration, double velocity, Rng& rng) {
  const double attack = 0.45;
  const double release = 0.8;
  const size_t n = Frames(duration + release, rate);
  Mono out(n, 0.0f);
  const double cutoff = 1100.0;
  // Harmonics stop at four times the cutoff, or at 45% of the rate if that is lower.
  const double top = std::min(4.0 * cutoff, rate * 0.45);
  // Three slightly detuned bowed voices, rolled off above the cutoff: a soft warm bed.
  for (double detune : {-0.0035, 0.0, 0.0041}) {
    const double f = freq * (1.0 + detune);
    std::vector<double> amps;
    for (int k = 1; k * f < top; ++k) {
      const double r = k * f / cutoff;
      // Amplitude falls as 1/k and again past the cutoff; at 550 Hz the fundamental gets 0.8 and
      // the second harmonic 0.25.
      amps.push_back(1.0 / k / (1.0 + r * r));
    }
    std::vector<double> phases(amps.size());
    // Each harmonic of each voice starts at its own random phase drawn from rng.
    for (double& p : phases) p = rng.Uniform() * kTwoPi;
    const double w = kTwoPi * f / rate;
    for (size_t i = 0; i < n; ++i) {
      double s = 0;
      for (size_t k = 0; k < amps.size(); ++k) {
        // Phase is computed from i directly rather than accumulated, so no rounding builds up over
        // the note.
        s += amps[k] * std::sin(phases[k] + double(k + 1) * w * double(i));
      }
      // Divided by three for the three summed voices.
      out[i] += static_cast<float>(s / 3.0);
    }
  }
  // The envelope and velocity are applied after all three voices are summed.
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / rate;
    double env = SmoothStep(t / attack);
    if (t > duration) env *= 1.0 - SmoothStep((t - duration) / release);
    out[i] = static_cast<float>(out[i] * env * velocity);
  }
  return out;
}

Mono Brass(double rate, double freq, double duration, double velocity, Rng& rng) {
  const double attack = 0.035;
  const double release = 0.12;
  const size_t n = Frames(duration + release, rate);
  Mono out(n, 0.0f);
  const double vibRate = rng.Range(5.2, 5.8);
  double phase = 0;
  Biquad air;
  air.Set(Biquad::Kind::BandPass, freq * 3.0, 1.0, rate);
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / rate;
    const double vib = 0.003 * SmoothStep((t - 0.25) / 0.3) * std::sin(kTwoPi * vibRate * t);
    // The pitch starts 2.5% flat and rises with a 25 ms time constant, and vibrato fades in from
    // 0.25 s.
    const double f = freq * (1.0 - 0.025 * std::exp(-t / 0.025) + vib);
    phase += kTwoPi * f / rate;
    if (phase > kTwoPi) phase -= kTwoPi;
    // The lips open up as the note speaks: more upper harmonics at the start, then it settles.
    const double speak = std::min(1.0, t / attack);
    const double bright = std::clamp(
        (0.45 + 0.4 * velocity) * speak * (0.82 + 0.18 * std::exp(-t / 0.12)), 0.05, 0.92);
    double a = 1.0;
    double s = 0;
    double norm = 0;
    // Amplitudes run 1, bright, bright squared and so on, for up to 24 harmonics and only below
    // 45% of the rate.
    for (int k = 1; k * f < rate * 0.45 && k <= 24; ++k) {
      s += a * std::sin(k * phase);
      norm += a * a;
      a *= bright;
    }
    // Dividing by the root of the summed squares keeps the harmonic mix at the same power whatever
    // bright is.
    s /= std::sqrt(norm);
    // Adds a 20% overshoot after the attack that decays with a 60 ms time constant.
    double env = SmoothStep(t / attack) * (1.0 + 0.2 * std::exp(-std::max(0.0, t - attack) / 0.06));
    if (t > duration) env *= 1.0 - SmoothStep((t - duration) / release);
    out[i] = static_cast<float>(velocity * env * (s + 0.05 * air.Process(rng.Bipolar())));
  }
  return out;
}

Mono FrameDrum(double rate, double velocity, Rng& rng, double pitch) {
  // 62 Hz at pitch 1; the 0.5 glide starts each mode half again higher, 93 Hz for the lowest,
  // settling with a 20 ms time constant.
  const double f = 62.0 * pitch;
  // A wide, loose skin: low modes that start sharp and settle, with a soft palm thump.
  Mono out = ModalHit(
      rate, {{f, 1.0, 0.5}, {f * 1.58, 0.35, 0.25}, {f * 2.14, 0.18, 0.14}, {f * 2.65, 0.1, 0.09}},
      0.7, 0.001, 0.5, 0.02);
  AddMono(out, NoiseBurst(rate, rng, 0.05, 0.0005, 0.03, Biquad::Kind::LowPass, 900.0, 0.7), 0,
          0.35);
  for (float& x : out) x = static_cast<float>(x * velocity);
  return out;
}

Mono DrumSlap(double rate, double velocity, Rng& rng, double pitch) {
  // Fixed mode frequencies times pitch with a 10% glide over 10 ms; the band-passed noise at 0.9
  // is about as loud as the modes.
  Mono out = ModalHit(rate,
                      {{330.0 * pitch, 0.6, 0.12},
                       {560.0 * pitch, 0.5, 0.08},
                       {870.0 * pitch, 0.35, 0.05},
                       {1240.0 * pitch, 0.2, 0.035}},
                      0.25, 0.0005, 0.1, 0.01);
  AddMono(out, NoiseBurst(rate, rng, 0.08, 0.0003, 0.05, Biquad::Kind::BandPass, 1800.0, 0.9), 0,
          0.9);
  for (float& x : out) x = static_cast<float>(x * velocity);
  return out;
}

Mono HandDrum(double rate, double velocity, Rng& rng, double pitch) {
  const double f = 190.0 * pitch;
  Mono out = ModalHit(rate, {{f, 1.0, 0.32}, {f * 1.5, 0.3, 0.15}, {f * 2.1, 0.12, 0.07}}, 0.45,
                      0.0008, 0.12, 0.015);
  AddMono(out, NoiseBurst(rate, rng, 0.04, 0.0003, 0.02, Biquad::Kind::LowPass, 2000.0, 0.7), 0,
          0.25);
  for (float& x : out) x = static_cast<float>(x * velocity);
  return out;
}

Mono Shaker(double rate, double velocity, Rng& rng, double length) {
  // Seeds in a gourd: bright noise that swells and falls away, grainy rather than smooth.
  Mono out = NoiseBurst(rate, rng, length * 1.8, length * 0.25, length, Biquad::Kind::HighPass,
                        5000.0, 0.7);
  double grain = 1.0;
  for (size_t i = 0; i < out.size(); ++i) {
    // The grain level is redrawn between 0.4 and 1 about 600 times a second on average.
    if (rng.Uniform() < 600.0 / rate) grain = rng.Range(0.4, 1.0);
    out[i] = static_cast<float>(out[i] * grain * velocity);
  }
  // A second fade-out is applied because the grain scaling comes after NoiseBurst's own fade.
  FadeEnds(out, rate, 0.0, 0.004);
  return out;
}

Mono Clave(double rate, double velocity, Rng& rng, double pitch) {
  Mono out = ModalHit(rate, {{2300.0 * pitch, 1.0, 0.09}, {2300.0 * pitch * 2.72, 0.15, 0.03}},
                      0.15, 0.0003);
  AddMono(out, NoiseBurst(rate, rng, 0.01, 0.0002, 0.003, Biquad::Kind::HighPass, 4000.0, 0.7), 0,
          0.1);
  for (float& x : out) x = static_cast<float>(x * velocity);
  return out;
}

Mono WoodKnock(double rate, double velocity, Rng& rng, double pitch) {
  // A hollow hardwood block: a few close, quickly damped modes and the click of the strike.
  Mono out = ModalHit(rate,
                      {{780.0 * pitch, 1.0, 0.07},
                       {1340.0 * pitch, 0.5, 0.05},
                       {2110.0 * pitch, 0.3, 0.03},
                       {3370.0 * pitch, 0.15, 0.02}},
                      0.14, 0.0004, 0.03, 0.005);
  // The strike click is mixed at half level; the modes above glide 3% down over 5 ms.
  AddMono(out, NoiseBurst(rate, rng, 0.015, 0.0002, 0.008, Biquad::Kind::BandPass, 3000.0, 0.8), 0,
          0.5);
  for (float& x : out) x = static_cast<float>(x * velocity);
  return out;
}

}  // namespace soundgen
