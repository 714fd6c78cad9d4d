#pragma once

namespace zolbrant::test_data {

// The machine's wave list as the game expects it: names, stored formats and lengths.
struct WaveTableEntry {
  const char* name;
  int rate;
  int channels;
  int bits;
  double seconds;
};

inline constexpr WaveTableEntry kWaveTable[] = {
    {"Bell", 11025, 1, 8, 2.07},          {"Spin", 22050, 1, 8, 0.14},
    {"Cash", 11025, 1, 8, 0.68},          {"SpinStart", 44100, 1, 16, 0.21},
    {"Bounce", 11000, 1, 8, 0.45},        {"Thud", 48000, 1, 8, 0.68},
    {"Congrats", 44100, 1, 8, 1.63},      {"rouletteend", 11025, 1, 8, 1.26},
    {"roulettestart", 11025, 1, 8, 3.14}, {"Exdisk47", 48000, 2, 8, 3.00},
    {"Thud04", 48000, 1, 8, 0.70},        {"Move12", 48000, 1, 8, 1.47},
    {"Extendo17", 48000, 1, 8, 1.41},     {"Transmitting", 44100, 1, 16, 0.79},
    {"Rejected", 44100, 1, 16, 0.76},
};

}  // namespace zolbrant::test_data
