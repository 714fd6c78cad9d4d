#pragma once
#include <string>

namespace zolbrant {

// The first page of the game's help, shipped in the game folder.
std::string HelpPagePath(const std::string& game_folder);

// The file: address of a local page, with the characters an address cannot hold escaped.
std::string FileUrl(const std::string& path);

// Shows a local page in the desktop's browser. False when none could be started.
bool OpenLocalPage(const std::string& path);

}  // namespace zolbrant
