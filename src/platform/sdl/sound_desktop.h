#pragma once
#include <memory>
#include <string>

#include "platform/sdl/sound_mixer_player.h"

namespace zolbrant {

// The desktop program's sound: the embedded waves and the music and voices of the game folder
// on the default sound device. Without an Ogg Vorbis decoder it shows the error box and ends
// the process. With ZOLBRANT_SOUND_TRACE set to a non-empty value every sound that reaches the
// mixer is written to the standard error, one line each.
std::unique_ptr<MixerSoundPlayer> OpenDesktopSound(const std::string& gameFolder);

}  // namespace zolbrant
