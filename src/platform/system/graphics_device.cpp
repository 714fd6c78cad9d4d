/*
 * Looks for a DRI card or render node, else the proprietary driver's node.
 */
#include "platform/system/graphics_device.h"

#include <string>

namespace zolbrant {

bool MachineHasGraphicsDevice(const std::filesystem::path& devices) {
  std::error_code ec;
  // A missing dri folder sets ec and yields no entries rather than throwing.
  for (const auto& entry : std::filesystem::directory_iterator(devices / "dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return true;
  }
  return std::filesystem::exists(devices / "nvidia0", ec);
}

}  // namespace zolbrant
