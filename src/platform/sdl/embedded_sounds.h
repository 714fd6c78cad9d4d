#pragma once
#include <span>
#include <string_view>

#include "platform/embedded_file.h"

namespace zolbrant {

// A wave compiled into the program: the bytes of a RIFF/WAVE file with 8- or 16-bit PCM at its
// own rate, ready for SDL_LoadWAV_RW (which keeps the recorded rate, so a playback frequency can
// still be applied), named as in the wave list ("Bell", "Good Morning.wav"). The waves come from
// assets/sounds, listed in assets/sounds/manifest.txt.
using EmbeddedWave = EmbeddedFile;

// Every embedded wave in the wave-list order ("Bell", "Spin", ... "Rejected"), followed by the
// three greetings "Good Morning.wav", "Good Afternoon.wav" and "Good Evening.wav".
std::span<const EmbeddedWave> EmbeddedWaves();

// The wave with this name, compared without regard to case; nullptr when there is none.
const EmbeddedWave* FindEmbeddedWave(std::string_view name);

}  // namespace zolbrant
