#pragma once
#include <cstdint>
#include <string>

namespace zolbrant {

// The rest of what the profile file keeps about the player.
struct ProfileState {
  std::string PlayerName;                        // up to 20 characters
  std::string GambleHistory = "11111111111111";  // card gamble history digits
  std::int32_t DoubleUpsWon = 0;
  std::int32_t DoubleUpsLost = 0;
  std::int32_t FeatureLevel = 0;
  std::int32_t ProfileVersion = 0;  // format version of the record last loaded or saved
  std::string ProgramPath;          // written into the profile, never read back
  // Profile fields no rule reads or changes: loaded and written back as they were, named by
  // their offset in the record.
  struct CarriedProfileFields {
    std::int32_t Reserved2095 = 0;
    std::int32_t Reserved7177 = 0;
    std::int32_t Reserved7181 = 0;
    std::uint8_t Reserved7197 = 1;
    double Reserved7214 = 0;
    std::int32_t Reserved8062 = 0;
    std::int32_t Reserved8070 = 0;
  } CarriedProfile;
};

}  // namespace zolbrant
