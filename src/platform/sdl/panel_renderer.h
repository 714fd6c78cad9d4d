#pragma once
#include <SDL.h>

#include <memory>

#include "platform/game_window.h"

namespace zolbrant {

// Dear ImGui's menus and dialogs drawn with the window's SDL renderer.
class SdlPanelRenderer final : public PanelRenderer {
 public:
  // Null when ImGui's renderer backend cannot start on this renderer.
  static std::unique_ptr<SdlPanelRenderer> Open(SDL_Renderer* renderer);
  ~SdlPanelRenderer() override;
  SdlPanelRenderer(const SdlPanelRenderer&) = delete;
  SdlPanelRenderer& operator=(const SdlPanelRenderer&) = delete;

  void NewFrame() override;
  void Render() override;
  void DeviceLost() override;

 private:
  SdlPanelRenderer() = default;
};

}  // namespace zolbrant
