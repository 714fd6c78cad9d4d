#include "effects.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "instruments.h"
#include "mastering.h"

namespace soundgen {

const std::vector<WaveSpec>& WaveTable() {
  static const std::vector<WaveSpec> kTable = {
      {"Bell", {11025, 1, 8}, 2.07},          {"Spin", {22050, 1, 8}, 0.14},
      {"Cash", {11025, 1, 8}, 0.68},          {"SpinStart", {44100, 1, 16}, 0.21},
      {"Bounce", {11000, 1, 8}, 0.45},        {"Thud", {48000, 1, 8}, 0.68},
      {"Congrats", {44100, 1, 8}, 1.63},      {"rouletteend", {11025, 1, 8}, 1.26},
      {"roulettestart", {11025, 1, 8}, 3.14}, {"Exdisk47", {48000, 2, 8}, 3.00},
      {"Thud04", {48000, 1, 8}, 0.70},        {"Move12", {48000, 1, 8}, 1.47},
      {"Extendo17", {48000, 1, 8}, 1.41},     {"Transmitting", {44100, 1, 16}, 0.79},
      {"Rejected", {44100, 1, 16}, 0.76},
  };
  return kTable;
}

size_t WaveFrames(const WaveSpec& spec) {
  return static_cast<size_t>(std::lround(spec.seconds * spec.format.rate));
}

namespace {

// A short arrangement of sounds on a timeline, finished to an exact length.
class Scene {
 public:
  Scene(double rate, size_t frames) : rate_(rate), frames_(frames), mix_(frames), send_(frames) {}

  double Rate() const { return rate_; }

  void Add(const Mono& sound, double at, double gain, double pan = 0.0, double send = 0.0) {
    const long start = std::lround(at * rate_);
    AddPanned(mix_, sound, start, gain, pan);
    if (send > 0) AddMono(send_, sound, start, gain * send);
  }

  // Reverb, DC removal, the exact length, click-free ends and the loudness of an effect.
  Stereo Finish(double room, double wet, double fadeIn, double fadeOut, double loudnessDb) {
    const size_t total = std::max(mix_.Frames(), send_.size());
    mix_.Resize(total);
    send_.resize(total, 0.0f);
    if (wet > 0) {
      Reverb reverb(rate_, room, 0.35, 1.0);
      for (size_t i = 0; i < total; ++i) {
        double l = 0, r = 0;
        reverb.Process(send_[i], l, r);
        mix_.left[i] += static_cast<float>(l * wet * 4.0);
        mix_.right[i] += static_cast<float>(r * wet * 4.0);
      }
    }
    HighPass(mix_.left, rate_, 30.0);
    HighPass(mix_.right, rate_, 30.0);
    mix_.Resize(frames_);
    FadeEnds(mix_, rate_, fadeIn, fadeOut);
    // Some headroom under -1 dBFS for the dither and noise shaping of the 8-bit waves.
    MasterOneShot(mix_, rate_, loudnessDb, -1.8);
    return mix_;
  }

 private:
  double rate_;
  size_t frames_;
  Stereo mix_;
  Mono send_;
};

// Noise through a band-pass whose centre glides exponentially from one frequency to another,
// shaped by env(t): the rush of air or of something moving past.
Mono Sweep(double rate, Rng& rng, double length, double fromHz, double toHz, double q,
           const std::function<double(double)>& env) {
  const size_t n = static_cast<size_t>(length * rate);
  Mono out(n, 0.0f);
  Biquad band;
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / rate;
    if (i % 32 == 0) {
      band.Set(Biquad::Kind::BandPass, fromHz * std::pow(toHz / fromHz, t / length), q, rate);
    }
    out[i] = static_cast<float>(band.Process(rng.Bipolar()) * env(t));
  }
  FadeEnds(out, rate, 0.002, 0.01);
  return out;
}

// A ball of ivory ticking against a fret.
Mono BallClick(double rate, Rng& rng, double velocity) {
  const double p = rng.Range(0.9, 1.1);
  Mono out =
      ModalHit(rate, {{2600.0 * p, 1.0, 0.03}, {3900.0 * p, 0.5, 0.02}, {1500.0 * p, 0.3, 0.02}},
               0.05, 0.0003);
  AddMono(out, NoiseBurst(rate, rng, 0.01, 0.0002, 0.004, Biquad::Kind::BandPass, 3000.0, 1.0), 0,
          0.6);
  for (float& x : out) x = static_cast<float>(x * velocity);
  return out;
}

constexpr int kPentatonic[] = {0, 2, 4, 7, 9};  // C D E G A

Stereo Bell(double rate, size_t frames) {
  Scene s(rate, frames);
  Rng rng(101);
  const int notes[] = {79, 84, 88, 91, 96};  // G5 C6 E6 G6 C7: a rising peal
  for (int i = 0; i < 5; ++i) {
    const double at = 0.085 * i;
    const double f = MidiToHz(notes[i]);
    s.Add(HandBell(rate, f, 0.75 + 0.06 * i, rng, 0.55), at, 0.5, 0, 0.5);
    s.Add(Glockenspiel(rate, f, 0.6, rng, 0.6), at + 0.004, 0.25, 0, 0.5);
  }
  s.Add(Glockenspiel(rate, MidiToHz(84), 0.5, rng, 0.8), 0.55, 0.3, 0, 0.5);
  s.Add(Glockenspiel(rate, MidiToHz(91), 0.45, rng, 0.8), 0.56, 0.3, 0, 0.5);
  return s.Finish(0.6, 0.18, 0.001, 0.35, -12.0);
}

Stereo Spin(double rate, size_t frames) {
  Scene s(rate, frames);
  Rng rng(202);
  s.Add(WoodKnock(rate, 1.0, rng, 0.9), 0.001, 0.8);
  s.Add(FrameDrum(rate, 0.6, rng, 2.2), 0.001, 0.35);
  return s.Finish(0, 0, 0.001, 0.03, -9.0);
}

Stereo Cash(double rate, size_t frames) {
  Scene s(rate, frames);
  Rng rng(303);
  // The drawer's catch and lever, then the bell and the coins settling.
  s.Add(WoodKnock(rate, 0.8, rng, 0.5), 0.0, 0.45);
  s.Add(NoiseBurst(rate, rng, 0.03, 0.0003, 0.012, Biquad::Kind::BandPass, 2500.0, 1.2), 0.0, 0.7);
  s.Add(NoiseBurst(rate, rng, 0.03, 0.0003, 0.012, Biquad::Kind::BandPass, 2200.0, 1.2), 0.03, 0.5);
  s.Add(HandBell(rate, MidiToHz(93), 1.0, rng, 0.45), 0.06, 0.55, 0, 0.3);
  s.Add(HandBell(rate, MidiToHz(97), 0.9, rng, 0.45), 0.075, 0.4, 0, 0.3);
  for (int i = 0; i < 7; ++i) {
    const double at = 0.09 + 0.04 * i + rng.Range(0.0, 0.025);
    s.Add(Glockenspiel(rate, rng.Range(2600.0, 3800.0), rng.Range(0.3, 0.6), rng, 0.15), at,
          0.22 * (1.0 - 0.1 * i));
  }
  return s.Finish(0.3, 0.1, 0.001, 0.12, -11.0);
}

Stereo SpinStart(double rate, size_t frames) {
  Scene s(rate, frames);
  Rng rng(404);
  s.Add(
      Sweep(rate, rng, 0.21, 500.0, 2500.0, 1.5,
            [](double t) { return SmoothStep(t / 0.12) * (1.0 - SmoothStep((t - 0.12) / 0.09)); }),
      0.0, 1.2);
  const double ticks[] = {0.0, 0.045, 0.08, 0.11, 0.135};
  for (int i = 0; i < 5; ++i) s.Add(WoodKnock(rate, 0.35 + 0.1 * i, rng, 1.4), ticks[i], 0.35);
  return s.Finish(0, 0, 0.002, 0.04, -14.0);
}

Stereo Bounce(double rate, size_t frames) {
  Scene s(rate, frames);
  Rng rng(505);
  // A ball dying out on a hollow log: each bounce lower, softer and sooner.
  const double at[] = {0.0, 0.16, 0.27, 0.345};
  const double freq[] = {300.0, 250.0, 215.0, 190.0};
  const double vel[] = {1.0, 0.7, 0.48, 0.3};
  for (int i = 0; i < 4; ++i) {
    const double f = freq[i];
    Mono hit = ModalHit(rate, {{f, 1.0, 0.2}, {f * 3.0, 0.25, 0.08}, {f * 5.1, 0.08, 0.04}}, 0.25,
                        0.001, 0.35, 0.05);
    AddMono(hit, NoiseBurst(rate, rng, 0.02, 0.0003, 0.01, Biquad::Kind::LowPass, 1500.0, 0.7), 0,
            0.3);
    s.Add(hit, at[i], vel[i]);
  }
  return s.Finish(0, 0, 0.001, 0.03, -12.0);
}

Stereo Thud(double rate, size_t frames) {
  Scene s(rate, frames);
  Rng rng(606);
  // A deep skin for weight and a hand-drum body above it, so small speakers hear it too.
  s.Add(FrameDrum(rate, 1.0, rng, 0.95), 0.0, 0.8, 0, 0.3);
  s.Add(HandDrum(rate, 0.8, rng, 0.6), 0.0, 0.4, 0, 0.3);
  s.Add(DrumSlap(rate, 0.5, rng, 0.5), 0.0, 0.3, 0, 0.3);
  return s.Finish(0.4, 0.08, 0.001, 0.08, -10.0);
}

Stereo Congrats(double rate, size_t frames) {
  Scene s(rate, frames);
  Rng rng(707);
  // Trumpet pickup in quick triplets into a held fifth, horns and a drum under it.
  s.Add(Brass(rate, MidiToHz(67), 0.08, 0.8, rng), 0.0, 0.5, 0, 0.3);
  s.Add(Brass(rate, MidiToHz(72), 0.08, 0.85, rng), 0.1, 0.5, 0, 0.3);
  s.Add(Brass(rate, MidiToHz(76), 0.08, 0.9, rng), 0.2, 0.5, 0, 0.3);
  s.Add(Brass(rate, MidiToHz(79), 0.95, 1.0, rng), 0.3, 0.5, 0, 0.3);
  s.Add(Brass(rate, MidiToHz(76), 0.95, 0.85, rng), 0.31, 0.3, 0, 0.3);
  s.Add(Brass(rate, MidiToHz(60), 1.0, 0.7, rng), 0.3, 0.3, 0, 0.3);
  s.Add(Brass(rate, MidiToHz(67), 1.0, 0.7, rng), 0.31, 0.25, 0, 0.3);
  s.Add(FrameDrum(rate, 1.0, rng, 1.55), 0.3, 0.6, 0, 0.2);
  s.Add(NoiseBurst(rate, rng, 1.2, 0.01, 0.9, Biquad::Kind::HighPass, 6000.0, 0.7), 0.3, 0.08, 0,
        0.3);
  return s.Finish(0.7, 0.22, 0.001, 0.3, -11.0);
}

Stereo RouletteEnd(double rate, size_t frames) {
  Scene s(rate, frames);
  Rng rng(808);
  // The wheel rolls on underneath while the ball skips over the frets and drops into a pocket.
  Mono rumble(static_cast<size_t>(1.1 * rate), 0.0f);
  Biquad low;
  low.Set(Biquad::Kind::LowPass, 400.0, 0.7, rate);
  for (size_t i = 0; i < rumble.size(); ++i) {
    const double t = double(i) / rate;
    const double wobble = 0.7 + 0.3 * std::sin(kTwoPi * (6.0 - 3.0 * t) * t);
    rumble[i] = static_cast<float>(low.Process(rng.Bipolar()) * wobble * (1.0 - t / 1.1));
  }
  s.Add(rumble, 0.0, 0.5);
  const double skips[] = {0.0, 0.09, 0.17, 0.3, 0.38, 0.52, 0.6};
  for (int i = 0; i < 7; ++i) s.Add(BallClick(rate, rng, 1.0 - 0.08 * i), skips[i], 0.5);
  s.Add(WoodKnock(rate, 1.0, rng, 1.2), 0.78, 0.6);
  s.Add(BallClick(rate, rng, 1.0), 0.78, 0.5);
  const double settle[] = {0.84, 0.87, 0.89};
  for (double at : settle) s.Add(BallClick(rate, rng, 0.3), at, 0.4);
  return s.Finish(0.3, 0.08, 0.001, 0.15, -12.0);
}

Stereo RouletteStart(double rate, size_t frames) {
  Scene s(rate, frames);
  Rng rng(909);
  const double length = double(frames) / rate;
  s.Add(Sweep(rate, rng, 0.3, 600.0, 1800.0, 1.2,
              [](double t) { return SmoothStep(t / 0.05) * (1.0 - SmoothStep((t - 0.1) / 0.2)); }),
        0.0, 1.5);
  // The ball running round the rim: a grainy roll whose loudness and colour swing once per lap,
  // over the low hum of the turning wheel.
  Mono roll(frames, 0.0f);
  Biquad band;
  Biquad low;
  low.Set(Biquad::Kind::LowPass, 180.0, 0.7, rate);
  double lap = 0;
  double grain = 1.0;
  for (size_t i = 0; i < frames; ++i) {
    const double t = double(i) / rate;
    lap += kTwoPi * (3.2 - 1.2 * t / length) / rate;
    if (i % 32 == 0)
      band.Set(Biquad::Kind::BandPass, 1400.0 * (1.0 + 0.08 * std::sin(lap)), 2.0, rate);
    if (rng.Uniform() < 800.0 / rate) grain = rng.Range(0.5, 1.0);
    const double noise = rng.Bipolar();
    const double env = SmoothStep(t / 0.15);
    roll[i] =
        static_cast<float>(env * ((0.6 + 0.4 * std::sin(lap)) * grain * 3.0 * band.Process(noise) +
                                  0.8 * low.Process(noise)));
  }
  s.Add(roll, 0.0, 0.5);
  for (int i = 0; i < 6; ++i) s.Add(BallClick(rate, rng, 0.25), rng.Range(1.2, 2.6), 0.3);
  return s.Finish(0.4, 0.06, 0.002, 0.5, -15.0);
}

Stereo Exdisk(double rate, size_t frames) {
  Scene s(rate, frames);
  Rng rng(1010);
  // The sun disk swells over the reels and sinks back: a rising and falling rush of air,
  // a warm chord, sparkles thickest at the largest size and a bell as it blooms.
  for (int side = 0; side < 2; ++side) {
    auto env = [](double t) { return std::pow(std::sin(kPi * std::min(t, 3.0) / 3.0), 1.5); };
    Mono up = Sweep(rate, rng, 1.5, 300.0, 5000.0, 1.4, env);
    Mono down = Sweep(rate, rng, 1.5, 5000.0, 300.0, 1.4, [&](double t) { return env(t + 1.5); });
    const double pan = side == 0 ? -0.7 : 0.7;
    s.Add(up, 0.0, 0.35, pan, 0.3);
    s.Add(down, 1.5, 0.35, pan, 0.3);
  }
  const int chord[] = {48, 55, 62, 64, 67};  // C3 G3 D4 E4 G4
  for (int i = 0; i < 5; ++i) {
    s.Add(Pad(rate, MidiToHz(chord[i]), 1.6, 0.6, rng), 0.05, 0.18, (i - 2) * 0.3, 0.4);
  }
  int placed = 0;
  while (placed < 34) {
    const double t = rng.Range(0.1, 2.6);
    if (rng.Uniform() > std::sin(kPi * t / 2.8)) continue;
    const int note = 84 + 12 * static_cast<int>(rng.Uniform() * 2.0) +
                     kPentatonic[static_cast<int>(rng.Uniform() * 5.0)];
    s.Add(Glockenspiel(rate, MidiToHz(note), rng.Range(0.3, 0.7), rng, 0.5), t, 0.16,
          rng.Range(-0.8, 0.8), 0.5);
    ++placed;
  }
  s.Add(HandBell(rate, MidiToHz(72), 0.9, rng, 0.8), 1.45, 0.45, -0.1, 0.5);
  s.Add(HandBell(rate, MidiToHz(79), 0.6, rng, 0.8), 1.47, 0.3, 0.15, 0.5);
  s.Add(FrameDrum(rate, 0.7, rng, 1.0), 1.45, 0.4, 0, 0.3);
  return s.Finish(0.85, 0.3, 0.05, 0.4, -12.0);
}

Stereo Thud04(double rate, size_t frames) {
  Scene s(rate, frames);
  Rng rng(1111);
  // A stone slab set down: deeper than the count-up thud, with grit after it.
  s.Add(FrameDrum(rate, 1.0, rng, 0.8), 0.0, 0.8);
  s.Add(HandDrum(rate, 0.7, rng, 0.5), 0.0, 0.35);
  s.Add(WoodKnock(rate, 0.8, rng, 0.35), 0.0, 0.5);
  s.Add(NoiseBurst(rate, rng, 0.3, 0.005, 0.15, Biquad::Kind::LowPass, 300.0, 0.7), 0.0, 0.6);
  return s.Finish(0.4, 0.06, 0.001, 0.1, -10.0);
}

Stereo Move12(double rate, size_t frames) {
  Scene s(rate, frames);
  Rng rng(1212);
  // The wilds fall from above: air rushing down, a run down the marimba, and the landing.
  s.Add(Sweep(rate, rng, 1.15, 3500.0, 350.0, 1.3,
              [](double t) { return SmoothStep(t / 0.3) * (1.0 - SmoothStep((t - 0.95) / 0.2)); }),
        0.0, 0.6, 0, 0.2);
  for (int i = 0; i < 11; ++i) {
    const int step = 10 - i;  // two octaves of the scale, top down
    const int note = 72 + 12 * (step / 5) + kPentatonic[step % 5];
    s.Add(Marimba(rate, MidiToHz(note), 0.6 + 0.02 * i, rng), 0.05 + 0.09 * i, 0.35, 0, 0.3);
  }
  s.Add(FrameDrum(rate, 1.0, rng, 1.2), 1.12, 0.7, 0, 0.2);
  s.Add(WoodKnock(rate, 0.8, rng, 0.8), 1.12, 0.4, 0, 0.2);
  s.Add(Glockenspiel(rate, MidiToHz(84), 0.4, rng, 0.6), 1.13, 0.2, 0, 0.4);
  s.Add(Glockenspiel(rate, MidiToHz(91), 0.4, rng, 0.6), 1.14, 0.2, 0, 0.4);
  return s.Finish(0.6, 0.15, 0.002, 0.25, -12.0);
}

Stereo Extendo17(double rate, size_t frames) {
  Scene s(rate, frames);
  Rng rng(1313);
  s.Add(Sweep(rate, rng, 0.95, 400.0, 4000.0, 1.3,
              [](double t) { return SmoothStep(t / 0.2) * (1.0 - SmoothStep((t - 0.75) / 0.2)); }),
        0.0, 0.5, 0, 0.2);
  for (int i = 0; i < 11; ++i) {
    const int note = 72 + 12 * (i / 5) + kPentatonic[i % 5];
    s.Add(Marimba(rate, MidiToHz(note), 0.55 + 0.03 * i, rng), 0.03 + 0.07 * i, 0.35, 0, 0.3);
  }
  for (int note : {72, 76, 79, 84})
    s.Add(Marimba(rate, MidiToHz(note), 0.9, rng), 0.9, 0.3, 0, 0.3);
  for (int note : {84, 88, 91})
    s.Add(Glockenspiel(rate, MidiToHz(note), 0.6, rng), 0.91, 0.2, 0, 0.4);
  s.Add(HandBell(rate, MidiToHz(84), 0.6, rng, 0.5), 0.9, 0.25, 0, 0.4);
  return s.Finish(0.6, 0.15, 0.002, 0.3, -12.0);
}

Stereo Transmitting(double rate, size_t frames) {
  Scene s(rate, frames);
  Rng rng(1414);
  // A message on its way: quick chimes climbing, a soft pulse and a breath of air.
  const int notes[] = {76, 79, 81, 84, 86, 88, 91, 93};
  for (int i = 0; i < 8; ++i) {
    s.Add(Glockenspiel(rate, MidiToHz(notes[i]), 0.55, rng, 0.2), 0.06 * i, 0.3, 0, 0.3);
  }
  s.Add(Marimba(rate, MidiToHz(60), 0.7, rng), 0.0, 0.35);
  s.Add(Marimba(rate, MidiToHz(67), 0.6, rng), 0.24, 0.3);
  s.Add(Sweep(rate, rng, 0.6, 1000.0, 6000.0, 1.2,
              [](double t) { return SmoothStep(t / 0.3) * (1.0 - SmoothStep((t - 0.3) / 0.3)); }),
        0.0, 0.12, 0, 0.2);
  return s.Finish(0.5, 0.12, 0.001, 0.15, -14.0);
}

Stereo Rejected(double rate, size_t frames) {
  Scene s(rate, frames);
  Rng rng(1515);
  // Two low, hollow tones falling onto a tritone: not this time.
  s.Add(BassMarimba(rate, MidiToHz(57), 0.9, rng), 0.0, 0.5);
  s.Add(BassMarimba(rate, MidiToHz(64), 0.8, rng), 0.005, 0.35);
  s.Add(HandDrum(rate, 0.6, rng, 0.7), 0.0, 0.3);
  s.Add(BassMarimba(rate, MidiToHz(56), 0.85, rng), 0.22, 0.5);
  s.Add(BassMarimba(rate, MidiToHz(62), 0.75, rng), 0.225, 0.35);
  s.Add(HandDrum(rate, 0.5, rng, 0.6), 0.22, 0.3);
  return s.Finish(0.4, 0.08, 0.001, 0.2, -13.0);
}

}  // namespace

Stereo RenderWave(const WaveSpec& spec) {
  using Maker = Stereo (*)(double, size_t);
  static const std::map<std::string, Maker> kMakers = {
      {"Bell", Bell},
      {"Spin", Spin},
      {"Cash", Cash},
      {"SpinStart", SpinStart},
      {"Bounce", Bounce},
      {"Thud", Thud},
      {"Congrats", Congrats},
      {"rouletteend", RouletteEnd},
      {"roulettestart", RouletteStart},
      {"Exdisk47", Exdisk},
      {"Thud04", Thud04},
      {"Move12", Move12},
      {"Extendo17", Extendo17},
      {"Transmitting", Transmitting},
      {"Rejected", Rejected},
  };
  auto it = kMakers.find(spec.name);
  if (it == kMakers.end()) throw std::runtime_error("no recipe for wave " + spec.name);
  return it->second(spec.format.rate, WaveFrames(spec));
}

Stereo RenderScatterLanding(int n, double rate) {
  Scene s(rate, static_cast<size_t>(1.4 * rate));
  Rng rng(2000 + static_cast<std::uint64_t>(n));
  // Each landing one step higher up the scale, and fuller, so the third already sounds
  // like a promise and the fifth like a fanfare of bells.
  const int roots[] = {72, 74, 76, 79, 81};
  const int root = roots[std::clamp(n, 1, 5) - 1];
  const double f = MidiToHz(root);
  s.Add(HandBell(rate, f, 0.9, rng, 0.5), 0.0, 0.45, 0, 0.4);
  s.Add(Glockenspiel(rate, f * 2.0, 0.6, rng, 0.7), 0.003, 0.3, 0.2, 0.4);
  s.Add(Marimba(rate, f / 2.0, 0.9, rng), 0.0, 0.4, -0.1, 0.2);
  s.Add(FrameDrum(rate, 0.5, rng, 1.4), 0.0, 0.3, 0, 0.1);
  if (n >= 2) s.Add(Glockenspiel(rate, MidiToHz(root + 7), 0.55, rng, 0.7), 0.06, 0.25, -0.3, 0.4);
  for (int i = 0; i < n - 2; ++i) {
    s.Add(Glockenspiel(rate, MidiToHz(root + 12 + kPentatonic[(i + 1) % 5]), 0.5, rng, 0.6),
          0.12 + 0.06 * i, 0.2, 0.3 - 0.2 * i, 0.4);
  }
  if (n == 5) s.Add(HandBell(rate, MidiToHz(root + 12), 0.8, rng, 0.6), 0.3, 0.35, 0, 0.5);
  return s.Finish(0.7, 0.2, 0.001, 0.3, -12.0);
}

}  // namespace soundgen
