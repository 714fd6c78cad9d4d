#pragma once
#include <string>
#include <string_view>

namespace zolbrant {

// Sound names match without regard to case ("spin" starts "Spin").
bool SameSoundName(std::string_view a, std::string_view b);

// Where a music or voice file named relative to the game folder lies: "voice\zero.ogg",
// "\voice\zero.ogg" and "voice/zero.ogg" are the same file; a name starting with '/' is kept.
std::string SoundFilePath(const std::string& gameFolder, std::string_view fileName);

}  // namespace zolbrant
