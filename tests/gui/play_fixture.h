#pragma once
// The whole game as the player runs it, on SDL's offscreen driver: a game folder of its own, a
// store in memory, and input made of real SDL events pushed onto the queue the window reads.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game_program.h"
#include "platform/headless/memory_store.h"
#include "platform/host.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/desktop_host.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/input_injection.h"
#include "platform/system/curl_http_client.h"
#include "platform/system/posix_file_system.h"

namespace zolbrant::gui_test {

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    folder_ = std::filesystem::temp_directory_path() /
              ("zolbrant-play-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    const std::filesystem::path shipped = std::filesystem::path(ZOLBRANT_SOURCE_DIR) / "game";
    std::filesystem::copy(shipped / "465E42A5-F183-83F5-FC6E-7BF1F4BE7355-gres.txt", folder_);
  }

  void TearDown() override {
    if (program_) {
      program_->FormClose();
      program_.reset();
    }
    http_.reset();
    window_.reset();
    SDL_Quit();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // What the program entry hands the game running on `host`, with this test's folder, store,
  // window and boxes.
  ProgramSetup Setup(ProgramHost& host, const std::string& first_argument = "") {
    program_.reset();
    http_ = std::make_unique<CurlHttpClient>(
        [&host](std::function<void()> work) { host.PostFromAnyThread(std::move(work)); });
    window_ = std::make_unique<SdlGameWindow>();
    ProgramSetup setup;
    setup.GameFolder = folder_.string();
    setup.FirstArgument = first_argument;
    setup.Store = &store_;
    setup.Files = &files_;
    setup.Window = window_.get();
    setup.Http = http_.get();
    setup.GameWatcher = game_watcher_;
    setup.OpenHelpPage = [this](const std::string& page, const std::function<void()>&) {
      help_pages_.push_back(page);
    };
    setup.StartupError = [this](const std::string& text, const std::string& caption) {
      startup_errors_.emplace_back(text, caption);
    };
    return setup;
  }

  // Starts the game as the program entry does, up to its first screen.
  bool Start(const std::string& first_argument = "") {
    // Each start has its own host, as each run of the program does: a closed one stays closed.
    program_.reset();
    host_ = std::make_unique<DesktopHost>();
    program_ = std::make_unique<GameProgram>(*host_, Setup(*host_, first_argument));
    if (!program_->FormCreate()) return false;
    // Frames as fast as they can be drawn: a spin takes a few hundred of them.
    program_->Window().Surfaces().SetPaced(false);
    program_->ShowStartScreen();
    return true;
  }

  GameProgram& Program() { return *program_; }
  // The SDL canvas and window under the program, which tests read back and resize.
  SdlCanvas& SdlSurfaces() { return static_cast<SdlCanvas&>(program_->Window().Surfaces()); }
  SdlGameWindow& SdlWindow() { return *window_; }
  GameSession& Session() { return program_->Session(); }

  // From the menu screen to the game screen with the PLAY button.
  void EnterGame() {
    if (program_->MenuPage().Showing) {
      ClickMain(396, 223);
      Pump();
    }
    ASSERT_FALSE(program_->MenuPage().Showing);
  }

  Uint32 WindowId() { return SDL_GetWindowID(window_->Window()); }

  void PushClickAt(int x, int y) { PushButtonPress(*window_, x, y); }
  void PushMotionTo(int x, int y) { PushPointerMove(*window_, x, y); }
  // A click on a point of the 800 x 600 game picture.
  void ClickMain(int x, int y) {
    const Point at = program_->WindowPointOf(x, y);
    PushClickAt(at.x, at.y);
  }
  void PushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) { zolbrant::PushKey(*window_, key, mod); }
  void PushText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = WindowId();
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    SDL_PushEvent(&event);
  }

  // Handles everything queued so far; a click on SPIN runs its whole game in here.
  void Pump() { program_->Host().PumpMessages(false); }
  // Handles the queue; true when the player closed the game (then it is closed properly).
  bool PumpAndClose() {
    try {
      Pump();
    } catch (const QuitRequested&) {
      program_->FormClose();
      return true;
    }
    return false;
  }

  // Runs `action` at every frame composed from now on, until it returns true.
  void AtEveryFrame(std::function<bool()> action) {
    Canvas& canvas = program_->Window().Surfaces();
    auto handle = std::make_shared<int>(0);
    *handle = canvas.AddOverlay([&canvas, handle, action = std::move(action)](Canvas&) {
      if (*handle != 0 && action()) {
        // Removing itself mid-composition is not allowed; it just stops acting.
        *handle = 0;
      }
    });
    overlays_.push_back(handle);
  }

  std::filesystem::path folder_;
  MemoryStore store_;
  PosixFileSystem files_;
  GameServices* game_watcher_ = nullptr;  // told when each paid game starts and ends
  std::unique_ptr<DesktopHost> host_;
  std::unique_ptr<SdlGameWindow> window_;
  std::unique_ptr<CurlHttpClient> http_;
  std::unique_ptr<GameProgram> program_;
  std::vector<std::string> help_pages_;
  std::vector<std::pair<std::string, std::string>> startup_errors_;
  std::vector<std::shared_ptr<int>> overlays_;
};

}  // namespace zolbrant::gui_test
