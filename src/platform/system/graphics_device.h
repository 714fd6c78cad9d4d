#pragma once
#include <filesystem>

namespace zolbrant {

// Whether the machine has a graphics device GL could draw on, judged from the device folder
// (`devices`, normally /dev): a DRI node (the open drivers, and the proprietary ones with kernel
// mode setting) or the proprietary driver's own device node. Without one, GL can only rasterise
// on the CPU.
bool MachineHasGraphicsDevice(const std::filesystem::path& devices = "/dev");

}  // namespace zolbrant
