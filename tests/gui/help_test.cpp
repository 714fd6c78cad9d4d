// Showing the help pages: the page's address, and a word to the player when no browser can.
#include "app/help.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>

#include "platform/system/desktop_browser.h"
#include "support/temp_folder.h"

namespace zolbrant {
namespace {

namespace fs = std::filesystem;

TEST(Help, TheAddressEscapesWhatAnAddressCannotHold) {
  EXPECT_EQ(FileUrl("/home/ann/My Games/Help#1.htm"), "file:///home/ann/My%20Games/Help%231.htm");
  EXPECT_EQ(HelpPagePath("/g"), "/g/Games/HelpMain.htm");
}

// The opener is a stand-in that exits with the given status, as xdg-open does: 0 when a browser
// took the page, 3 when no browser was found.
class HelpOpenerTest : public ::testing::Test {
 protected:
  std::string Opener(int status) {
    const fs::path path = dir_ / ("opener-" + std::to_string(status));
    std::ofstream(path) << "#!/bin/sh\nexit " << status << "\n";
    ::chmod(path.c_str(), 0755);
    return path.string();
  }
  // True when the player is told; waits for the opener to end.
  bool Told(const std::string& opener) {
    auto told = std::make_shared<std::promise<bool>>();
    std::future<bool> answer = told->get_future();
    OpenLocalPage(
        "/g/Games/HelpMain.htm", [told] { told->set_value(true); }, opener);
    // A page that was shown tells nothing; give the opener ample time to have said otherwise.
    if (answer.wait_for(std::chrono::seconds(2)) == std::future_status::ready) return answer.get();
    return false;
  }
  test_data::TempFolder folder_{"zolbrant-help"};
  const fs::path& dir_ = folder_.Path();
};

TEST_F(HelpOpenerTest, ThePlayerIsToldOnlyWhenNoBrowserShowsThePage) {
  EXPECT_TRUE(Told(Opener(3)));
  EXPECT_TRUE(Told((dir_ / "no-such-opener").string()));
  EXPECT_FALSE(Told(Opener(0)));
  EXPECT_NE(HelpNotShownMessage("/g/Games/HelpMain.htm").find("/g/Games/HelpMain.htm"),
            std::string::npos);
}

}  // namespace
}  // namespace zolbrant
