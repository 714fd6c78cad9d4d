/*
 * Builds the path of the help's first page inside the game folder, and the message shown when no
 * browser could open it.
 */
#include "app/help.h"

namespace zolbrant {

std::string HelpPagePath(const std::string& game_folder) {
  return game_folder + "/Games/HelpMain.htm";
}

std::string HelpNotShownMessage(const std::string& path) {
  return "No web browser could be started to show the help. You can open the help pages "
         "yourself: " +
         path;
}

}  // namespace zolbrant
