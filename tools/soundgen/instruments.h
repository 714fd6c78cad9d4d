// The instruments of the temple band and the effect makers' building blocks. Each call renders
// one note as a mono buffer at the given sample rate, starting at its first sample and ending
// in silence.
#pragma once

#include <vector>

#include "dsp.h"

namespace soundgen {

// One vibrating mode: a decaying sine.
struct Mode {
  double freq;
  double amp;
  double t60;  // seconds to fall by 60 dB
};

// Sum of decaying modes. glide bends every mode from (1 + glide) times its frequency down to
// it with the time constant glideTime, the way a struck membrane settles.
Mono ModalHit(double rate, const std::vector<Mode>& modes, double length, double attack = 0.001,
              double glide = 0.0, double glideTime = 0.02);

// Filtered noise with a raised-cosine attack and an exponential decay.
Mono NoiseBurst(double rate, Rng& rng, double length, double attack, double t60, Biquad::Kind kind,
                double freq, double q);

// Pitched instruments. velocity is 0..1.
Mono Marimba(double rate, double freq, double velocity, Rng& rng, double decayScale = 1.0);
Mono BassMarimba(double rate, double freq, double velocity, Rng& rng);
Mono Glockenspiel(double rate, double freq, double velocity, Rng& rng, double decayScale = 1.0);
Mono HandBell(double rate, double freq, double velocity, Rng& rng, double decayScale = 1.0);
Mono Flute(double rate, double freq, double duration, double velocity, Rng& rng);
Mono PanFlute(double rate, double freq, double duration, double velocity, Rng& rng);
Mono Pad(double rate, double freq, double duration, double velocity, Rng& rng);
Mono Brass(double rate, double freq, double duration, double velocity, Rng& rng);

// Percussion. pitch scales the natural tuning.
Mono FrameDrum(double rate, double velocity, Rng& rng, double pitch = 1.0);
Mono DrumSlap(double rate, double velocity, Rng& rng, double pitch = 1.0);
Mono HandDrum(double rate, double velocity, Rng& rng, double pitch = 1.0);
Mono Shaker(double rate, double velocity, Rng& rng, double length = 0.09);
Mono Clave(double rate, double velocity, Rng& rng, double pitch = 1.0);
Mono WoodKnock(double rate, double velocity, Rng& rng, double pitch = 1.0);

}  // namespace soundgen
