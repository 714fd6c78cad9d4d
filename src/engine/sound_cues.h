#pragma once
#include <string_view>

#include "engine/game_sounds.h"
#include "engine/player_options.h"

namespace zolbrant {

// The greeting wave for an hour of the local day: morning until noon, afternoon until six,
// evening after that.
std::string_view GreetingSoundName(int hour);

// The start screen's greeting for the hour, when greetings are on. It is an ordinary named
// wave, so the general sound switch silences it as well.
void PlayGreeting(GameSounds& sounds, const PlayerOptions& options, int hour);

// The menu screen's music: the fourth song, when feature music is on.
void PlayMenuScreenMusic(GameSounds& sounds, const PlayerOptions& options);

}  // namespace zolbrant
