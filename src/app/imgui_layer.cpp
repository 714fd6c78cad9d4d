#include "app/imgui_layer.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <string>

#include "platform/canvas.h"
#include "platform/system/font_files.h"

namespace zolbrant {
namespace {

ImVec4 Rgb(int r, int g, int b, float a = 1.0F) {
  return ImVec4(static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F,
                static_cast<float>(b) / 255.0F, a);
}

// Basalt panels with gold light, like the rest of the temple.
void ApplyTempleStyle() {
  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 3.0F;
  style.FrameRounding = 2.0F;
  style.PopupRounding = 2.0F;
  style.WindowPadding = ImVec2(12, 10);
  style.FramePadding = ImVec2(8, 3);
  style.ItemSpacing = ImVec2(10, 6);
  style.DisplaySafeAreaPadding = ImVec2(0, 0);
  ImVec4* c = style.Colors;
  c[ImGuiCol_Text] = Rgb(0xEF, 0xE6, 0xD2);
  c[ImGuiCol_TextDisabled] = Rgb(0x8A, 0x82, 0x74);
  c[ImGuiCol_WindowBg] = Rgb(0x1C, 0x17, 0x24, 0.97F);
  c[ImGuiCol_PopupBg] = Rgb(0x1C, 0x17, 0x24, 0.98F);
  c[ImGuiCol_MenuBarBg] = Rgb(0x0E, 0x0B, 0x14);
  c[ImGuiCol_Border] = Rgb(0xB8, 0x86, 0x0B, 0.6F);
  c[ImGuiCol_TitleBg] = Rgb(0x0E, 0x0B, 0x14);
  c[ImGuiCol_TitleBgActive] = Rgb(0x3A, 0x2A, 0x10);
  c[ImGuiCol_FrameBg] = Rgb(0x0E, 0x0B, 0x14);
  c[ImGuiCol_FrameBgHovered] = Rgb(0x2A, 0x22, 0x30);
  c[ImGuiCol_FrameBgActive] = Rgb(0x3A, 0x2A, 0x10);
  c[ImGuiCol_Button] = Rgb(0x5A, 0x44, 0x16);
  c[ImGuiCol_ButtonHovered] = Rgb(0x8C, 0x6A, 0x1E);
  c[ImGuiCol_ButtonActive] = Rgb(0xB8, 0x86, 0x0B);
  c[ImGuiCol_Header] = Rgb(0x5A, 0x44, 0x16);
  c[ImGuiCol_HeaderHovered] = Rgb(0x8C, 0x6A, 0x1E);
  c[ImGuiCol_HeaderActive] = Rgb(0xB8, 0x86, 0x0B);
  c[ImGuiCol_CheckMark] = Rgb(0xF2, 0xC1, 0x4E);
  c[ImGuiCol_Separator] = Rgb(0xB8, 0x86, 0x0B, 0.5F);
  c[ImGuiCol_ModalWindowDimBg] = Rgb(0, 0, 0, 0.45F);
}

int ButtonIndex(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return 0;
    case MouseButton::Right:
      return 1;
    case MouseButton::Middle:
      return 2;
    default:
      return -1;
  }
}

void SetModifiers(ImGuiIO& io, std::uint8_t mod) {
  io.KeyShift = (mod & kModShift) != 0;
  io.KeyCtrl = (mod & kModCtrl) != 0;
  io.KeyAlt = (mod & kModAlt) != 0;
  io.KeySuper = (mod & kModGui) != 0;
}

}  // namespace

ImGuiLayer::ImGuiLayer() {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // The keyboard belongs to the game; ImGui only types into its input boxes.
  io.ConfigFlags &= ~(ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad);
  io.BackendPlatformName = "zolbrant";
  // ImGui's keys by the game's own key codes, which index its key table.
  static_assert(static_cast<int>(Key::Count) <= IM_ARRAYSIZE(ImGuiIO{}.KeysDown));
  const std::pair<int, Key> keys[] = {
      {ImGuiKey_Tab, Key::Tab},           {ImGuiKey_LeftArrow, Key::Left},
      {ImGuiKey_RightArrow, Key::Right},  {ImGuiKey_UpArrow, Key::Up},
      {ImGuiKey_DownArrow, Key::Down},    {ImGuiKey_PageUp, Key::PageUp},
      {ImGuiKey_PageDown, Key::PageDown}, {ImGuiKey_Home, Key::Home},
      {ImGuiKey_End, Key::End},           {ImGuiKey_Insert, Key::Insert},
      {ImGuiKey_Delete, Key::Delete},     {ImGuiKey_Backspace, Key::Backspace},
      {ImGuiKey_Space, Key::Space},       {ImGuiKey_Enter, Key::Return},
      {ImGuiKey_Escape, Key::Escape},     {ImGuiKey_KeyPadEnter, Key::KeypadEnter},
      {ImGuiKey_A, LetterKey('A')},       {ImGuiKey_C, LetterKey('C')},
      {ImGuiKey_V, LetterKey('V')},       {ImGuiKey_X, LetterKey('X')},
      {ImGuiKey_Y, LetterKey('Y')},       {ImGuiKey_Z, LetterKey('Z')}};
  for (const auto& [imgui_key, key] : keys) io.KeyMap[imgui_key] = static_cast<int>(key);

  ApplyTempleStyle();
  bool bold = false;
  bool italic = false;
  const std::string font = FindFontFile("Verdana", false, false, &bold, &italic);
  if (font.empty() || io.Fonts->AddFontFromFileTTF(font.c_str(), font_size_) == nullptr) {
    io.Fonts->AddFontDefault();
    font_size_ = 13.0F;
  }
}

ImGuiLayer::~ImGuiLayer() {
  if (canvas_ != nullptr) canvas_->RemoveOverlay(overlay_);
  // The renderer's objects belong to the context: gone before it.
  renderer_.reset();
  ImGui::DestroyContext();
}

void ImGuiLayer::Attach(Canvas& canvas, const Host& clock,
                        std::unique_ptr<PanelRenderer> renderer) {
  if (canvas_ != nullptr) return;
  canvas_ = &canvas;
  clock_ = &clock;
  renderer_ = std::move(renderer);
  overlay_ = canvas.AddOverlay([this](Canvas&) { Frame(); });
  last_frame_ms_ = clock.NowMs();
}

int ImGuiLayer::MenuBarHeight() const {
  return static_cast<int>(font_size_ + 2 * ImGui::GetStyle().FramePadding.y);
}

int ImGuiLayer::AddPanel(Panel panel) {
  panels_.push_back(PanelEntry{next_panel_, std::move(panel)});
  return next_panel_++;
}

void ImGuiLayer::RemovePanel(int handle) {
  std::erase_if(panels_, [handle](const PanelEntry& e) { return e.handle == handle; });
}

bool ImGuiLayer::AnyVisible() const {
  return std::any_of(panels_.begin(), panels_.end(),
                     [](const PanelEntry& e) { return !e.panel.Visible || e.panel.Visible(); });
}

bool ImGuiLayer::OverPanels(float x, float y) const {
  return std::any_of(window_rects_.begin(), window_rects_.end(), [x, y](const PanelRect& r) {
    return x >= r.X && y >= r.Y && x < r.X + r.W && y < r.Y + r.H;
  });
}

void ImGuiLayer::Frame() {
  if (in_frame_) return;
  // Without a picture a frame only matters for the input it takes (and to a box waiting for
  // an answer); the thousands of frames of a replayed spin skip it.
  if (!canvas_->Drawing() && !input_since_frame_ && modal_depth_ == 0) return;
  input_since_frame_ = false;
  if (!AnyVisible()) {
    wants_mouse_ = wants_keyboard_ = wants_text_ = false;
    window_rects_.clear();
    return;
  }
  in_frame_ = true;
  ImGuiIO& io = ImGui::GetIO();
  const Point size = canvas_->Size(Surface::Window);
  io.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  const std::int64_t now = clock_->NowMs();
  const double elapsed = static_cast<double>(now - last_frame_ms_) / 1000.0;
  io.DeltaTime = static_cast<float>(std::clamp(elapsed, 1e-3, 0.25));
  last_frame_ms_ = now;

  if (renderer_) renderer_->NewFrame();
  // Without a renderer nobody made the font picture, which ImGui needs to lay text out.
  if (!io.Fonts->IsBuilt()) {
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
  }
  ImGui::NewFrame();
  // A copy: a panel may add or remove panels.
  const std::vector<PanelEntry> panels = panels_;
  for (const PanelEntry& entry : panels) {
    if (!entry.panel.Visible || entry.panel.Visible()) entry.panel.Build();
  }
  ImGui::Render();
  if (renderer_ && canvas_->Drawing()) renderer_->Render();

  wants_mouse_ = io.WantCaptureMouse;
  wants_keyboard_ = io.WantCaptureKeyboard;
  wants_text_ = io.WantTextInput;
  window_rects_.clear();
  for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
    if (!window->Active || window->Hidden) continue;
    window_rects_.push_back(
        PanelRect{window->Pos.x, window->Pos.y, window->Size.x, window->Size.y});
  }
  in_frame_ = false;
}

void ImGuiLayer::Refresh() {
  if (canvas_ == nullptr || in_frame_) return;
  // Asked for: built even without a picture, where a frame would otherwise wait for input.
  input_since_frame_ = true;
  canvas_->Refresh();
}

void ImGuiLayer::Post(std::function<void()> command) {
  posted_.push_back(std::move(command));
}

void ImGuiLayer::RunPosted() {
  if (in_frame_ || modal_depth_ > 0) return;
  while (!posted_.empty()) {
    std::function<void()> command = std::move(posted_.front());
    posted_.pop_front();
    command();
  }
}

bool ImGuiLayer::Feed(const InputEvent& event) {
  ImGuiIO& io = ImGui::GetIO();
  input_since_frame_ = true;
  const auto x = static_cast<float>(event.X);
  const auto y = static_cast<float>(event.Y);
  switch (event.Type) {
    case InputEvent::Kind::MouseMove: {
      io.MousePos = ImVec2(x, y);
      if (!AnyVisible()) return false;
      // Frames only where ImGui has something to show for it: an idle game costs nothing.
      if (wants_mouse_ || OverPanels(x, y)) Refresh();
      return wants_mouse_;
    }
    case InputEvent::Kind::MouseDown: {
      const int b = ButtonIndex(event.Button);
      io.MousePos = ImVec2(x, y);
      if (b < 0 || !AnyVisible()) return false;
      // One frame at the new place first, so ImGui knows what lies under the pointer. Without
      // a picture frames are built only for input, so a window shown since the last one (the
      // paytable's button, the opened options panel) was never laid out: ImGui needs a frame
      // to place it, two for one that sizes itself, before it finds it under the pointer.
      Refresh();
      for (int more = canvas_->Drawing() ? 0 : 2; more > 0 && !wants_mouse_; --more) Refresh();
      if (!wants_mouse_) return false;
      pressed_[static_cast<std::size_t>(b)] = true;
      io.MouseDown[b] = true;
      Refresh();
      return true;
    }
    case InputEvent::Kind::MouseUp: {
      const int b = ButtonIndex(event.Button);
      if (b < 0 || !pressed_[static_cast<std::size_t>(b)]) return false;
      pressed_[static_cast<std::size_t>(b)] = false;
      io.MousePos = ImVec2(x, y);
      io.MouseDown[b] = false;
      Refresh();
      return true;
    }
    case InputEvent::Kind::Wheel:
      if (!wants_mouse_) return false;
      io.MouseWheel += event.WheelY;
      io.MouseWheelH += event.WheelX;
      Refresh();
      return true;
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp: {
      if (event.KeyCode != Key::Unknown) {
        io.KeysDown[static_cast<int>(event.KeyCode)] = event.Type == InputEvent::Kind::KeyDown;
      }
      SetModifiers(io, event.Modifiers);
      // Without a picture no frame followed the last input, so the wish may be stale: the
      // hold of a button just released, the field of a box just closed.
      if (wants_keyboard_ && modal_depth_ == 0 && !canvas_->Drawing()) Refresh();
      if (!wants_keyboard_ && modal_depth_ == 0) return false;
      Refresh();
      return true;
    }
    case InputEvent::Kind::Text:
      // A box's input field may become active in the very frame the text arrives for.
      if (!wants_text_ && modal_depth_ == 0) return false;
      io.AddInputCharactersUTF8(event.Text.c_str());
      Refresh();
      return true;
    case InputEvent::Kind::PointerLeft:
      io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
      if (wants_mouse_) Refresh();
      return false;
    case InputEvent::Kind::FocusLost:
      std::fill(std::begin(io.MouseDown), std::end(io.MouseDown), false);
      std::fill(std::begin(io.KeysDown), std::end(io.KeysDown), false);
      pressed_ = {};
      return false;
    case InputEvent::Kind::DeviceLost:
      // The font picture went with the device; the next frame makes it again.
      if (renderer_) renderer_->DeviceLost();
      return false;
    default:
      return false;
  }
}

bool ImGuiLayer::HandleEvent(const InputEvent& event) {
  if (canvas_ == nullptr) return false;
  const bool taken = Feed(event);
  RunPosted();
  return taken;
}

void ImGuiLayer::RunModal(ProgramHost& host, const std::function<bool()>& done,
                          const ModalHooks& hooks) {
  ++modal_depth_;
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{modal_depth_};
  // Keys held when the box opened (the one that opened it) are not answers to it.
  ImGuiIO& io = ImGui::GetIO();
  std::fill(std::begin(io.KeysDown), std::end(io.KeysDown), false);
  // Two frames: a box that asks for the keyboard has it from the second one, before the first
  // key arrives.
  Refresh();
  Refresh();
  // The box waits through the host, which hands it every event until it is answered.
  const ProgramHost::ModalScope modal(host, [this, &hooks](const InputEvent& event) {
    if (event.Type == InputEvent::Kind::CloseRequested) {
      if (hooks.CloseRequested) hooks.CloseRequested();
      return;
    }
    Feed(event);
    if (!event.IsWindowEvent()) return;
    if (hooks.WindowEvents) hooks.WindowEvents(event);
    Refresh();
  });
  while (!done()) host.PumpMessages(true);
}

}  // namespace zolbrant
