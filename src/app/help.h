#pragma once
#include <string>

namespace zolbrant {

// The first page of the game's help, shipped in the game folder.
std::string HelpPagePath(const std::string& game_folder);

// What the player reads when no browser could show the help.
std::string HelpNotShownMessage(const std::string& path);

}  // namespace zolbrant
