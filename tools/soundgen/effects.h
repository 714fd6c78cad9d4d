// The game's short effects: the embedded waves of the machine and the scatter landings.
#pragma once

#include <string>
#include <vector>

#include "audio.h"

namespace soundgen {

// Name, stored format and length of each embedded wave, in the machine's order.
struct WaveSpec {
  std::string name;
  WavFormat format;
  double seconds;
};

const std::vector<WaveSpec>& WaveTable();

// Frames a wave of the table holds: its length at its rate, rounded.
size_t WaveFrames(const WaveSpec& spec);

// Renders one wave of the table at its own rate and length (stereo when the format is).
Stereo RenderWave(const WaveSpec& spec);

// The chime of the n-th scatter landing (1..5); each one higher and fuller than the last.
Stereo RenderScatterLanding(int n, double rate);

}  // namespace soundgen
