#pragma once
#include <string>

namespace zolbrant {

// A box for the start-up errors that come before the game window exists: the system's own
// message box, or standard error when there is none.
void ShowStartupError(const std::string& text, const std::string& caption);

}  // namespace zolbrant
