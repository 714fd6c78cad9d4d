// Whether GL is worth starting: a device folder with and without the nodes of a graphics device.
#include "platform/system/graphics_device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace zolbrant {
namespace {

namespace fs = std::filesystem;

TEST(GraphicsDevice, OnlyTheNodesOfAGraphicsDeviceCount) {
  struct Case {
    std::vector<std::string> nodes;  // files under the device folder
    bool has_device;
  };
  const Case cases[] = {
      {{}, false},
      {{"dri/by-path/pci-card"}, false},  // a folder of links, no node of its own
      {{"dri/card0"}, true},
      {{"dri/renderD128"}, true},
      {{"nvidia0"}, true},
      {{"nvidiactl", "snd/pcmC0D0p"}, false},
  };
  for (const Case& c : cases) {
    test_data::TempFolder devices("zolbrant-devices");
    for (const std::string& node : c.nodes) {
      const fs::path path = devices.Path() / node;
      fs::create_directories(path.parent_path());
      std::ofstream(path) << "";
    }
    EXPECT_EQ(MachineHasGraphicsDevice(devices.Path()), c.has_device)
        << (c.nodes.empty() ? "(none)" : c.nodes.front());
  }
  EXPECT_FALSE(MachineHasGraphicsDevice("/no/such/device/folder"));
}

}  // namespace
}  // namespace zolbrant
