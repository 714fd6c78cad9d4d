#pragma once
#include <functional>
#include <string>

namespace zolbrant {

// The first page of the game's help, shipped in the game folder.
std::string HelpPagePath(const std::string& game_folder);

// The file: address of a local page, with the characters an address cannot hold escaped.
std::string FileUrl(const std::string& path);

// What the player reads when no browser could show the help.
std::string HelpNotShownMessage(const std::string& path);

// Shows a local page in the desktop's browser through `opener` (xdg-open). The opener may run
// as long as the browser does, so it is waited for on a thread of its own; when it cannot be
// started or reports that nothing could show the page, `failed` runs on that thread.
void OpenLocalPage(const std::string& path, std::function<void()> failed,
                   const std::string& opener = "xdg-open");

}  // namespace zolbrant
