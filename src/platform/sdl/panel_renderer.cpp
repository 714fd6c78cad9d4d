/*
 * Ties Dear ImGui's SDL_Renderer backend to the PanelRenderer interface. Open starts the backend,
 * NewFrame and Render bracket each frame's panels, and DeviceLost drops the backend's device
 * objects.
 */
#include "platform/sdl/panel_renderer.h"

#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

namespace zolbrant {

std::unique_ptr<SdlPanelRenderer> SdlPanelRenderer::Open(SDL_Renderer* renderer) {
  if (renderer == nullptr || !ImGui_ImplSDLRenderer_Init(renderer)) return nullptr;
  return std::unique_ptr<SdlPanelRenderer>(new SdlPanelRenderer());
}

SdlPanelRenderer::~SdlPanelRenderer() {
  ImGui_ImplSDLRenderer_Shutdown();
}

void SdlPanelRenderer::NewFrame() {
  ImGui_ImplSDLRenderer_NewFrame();
}

void SdlPanelRenderer::Render() {
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

void SdlPanelRenderer::DeviceLost() {
  ImGui_ImplSDLRenderer_DestroyDeviceObjects();
}

}  // namespace zolbrant
