/*
 * Draws the options panel each frame through the ImGui layer, either as a narrow tab or as the
 * full panel with the sound group, the game group and any added groups. The constructor registers
 * Shown as the panel's visibility test and Build as its drawing step, and the destructor removes
 * the panel again. Build clears spots_ and places the window by the drawing area's scale. Each
 * control notes its rect or tick in spots_ and, when used, hands its setter to the layer's Post
 * instead of changing options while the frame is built.
 */
#include "app/options_panel.h"

#include <algorithm>

#include "app/imgui_widgets.h"
#include "app/main_menu.h"

namespace zolbrant {
namespace {

constexpr float kOpenTop = 45;
constexpr float kOpenHeight = 496;
constexpr float kParkedTop = 81;
constexpr float kParkedHeight = 62;
const ImVec2 kSoundGroup(4, 30);
const ImVec2 kGameGroup(4, 184);

constexpr ImGuiWindowFlags kPanelFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoFocusOnAppearing;

ImVec2 Add(ImVec2 a, ImVec2 b) {
  return ImVec2(a.x + b.x, a.y + b.y);
}

}  // namespace

OptionsPanel::OptionsPanel(ImGuiLayer& layer, Canvas& canvas, TGameOptions& options,
                           PanelActions actions)
    : layer_(layer), canvas_(canvas), options_(options), actions_(std::move(actions)) {
  // Both lambdas capture this, which is why the destructor has to remove the panel.
  panel_ = layer_.AddPanel(ImGuiLayer::Panel{[this] { return Shown(); }, [this] { Build(); }});
}

bool OptionsPanel::Shown() const {
  // ScreenCovered is optional; with no callback, only the FastbarsVisible option decides.
  return options_.FastbarsVisible && !(actions_.ScreenCovered && actions_.ScreenCovered());
}

OptionsPanel::~OptionsPanel() {
  layer_.RemovePanel(panel_);
}

void OptionsPanel::AddGroup(PanelGroup group) {
  groups_.push_back(std::move(group));
}

void OptionsPanel::Build() {
  spots_.Clear();
  const Rect area = canvas_.DrawingArea();
  // Game pixels are scaled to the drawing area by height. If the area is twice kMainHeight tall, a
  // Top of 81 lands 162 pixels below area.y.
  const float scale = static_cast<float>(area.h) / static_cast<float>(Canvas::kMainHeight);
  const OptionsPanelPlacement placement = options_.PanelPlacement();
  const ImVec2 at(static_cast<float>(area.x),
                  static_cast<float>(area.y) + static_cast<float>(placement.Top) * scale);
  if (options_.OptionsPanelOpen) {
    BuildOpen(at);
  } else {
    BuildParked(at, kParkedHeight);
  }
}

void OptionsPanel::BuildParked(ImVec2 at, float height) {
  ImGui::SetNextWindowPos(at);
  ImGui::SetNextWindowSize(ImVec2(kParkedWidth, height));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0F);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1, 1));
  if (ImGui::Begin("##options-parked", nullptr, kPanelFlags)) {
    // The whole tab is one invisible button, so a click anywhere on it opens the panel.
    if (ImGui::InvisibleButton("##open", ImVec2(kParkedWidth, height))) {
      Post([this] { options_.SlideOptionsPanel(1); });
    }
    spots_.Note("Options");
    const ImVec2 text = ImGui::CalcTextSize("Options");
    // The label runs vertically, so its height centres it across the tab and its width centres it
    // along the tab. A 13-pixel-tall label sits (18 - 13) / 2 = 2.5 pixels in from the left.
    VerticalText(ImGui::GetWindowDrawList(),
                 ImVec2(at.x + (kParkedWidth - text.y) / 2, at.y + (height - text.x) / 2),
                 ImGui::GetColorU32(ImGuiCol_CheckMark), "Options");
  }
  // End and the style pops run whether or not Begin returned true, as ImGui requires.
  ImGui::End();
  ImGui::PopStyleVar(3);
}

bool OptionsPanel::Check(const std::string& caption, ImVec2 at, bool value,
                         std::function<void(bool)> set) {
  ImGui::SetCursorPos(at);
  // Checkbox flips only this copy, so the option changes only when the posted setter runs. The
  // spot records the tick that was on screen before the click.
  bool shown = value;
  const bool changed = ImGui::Checkbox(caption.c_str(), &shown);
  spots_.NoteTick(caption, value);
  if (changed) Post([set = std::move(set), shown] { set(shown); });
  return changed;
}

bool OptionsPanel::Button(const std::string& caption, ImVec2 at, ImVec2 size,
                          std::function<void()> action) {
  ImGui::SetCursorPos(at);
  // Text after "##" is only the ImGui id, so the id stays the raw caption while the visible text
  // comes from ShownCaption.
  const std::string label = ShownCaption(caption) + "##" + caption;
  const bool pressed = ImGui::Button(label.c_str(), size);
  spots_.Note(caption);
  // An empty action, such as an unset PanelActions member, leaves the button drawn but doing
  // nothing.
  if (pressed && action) Post(std::move(action));
  return pressed;
}

void OptionsPanel::BuildOpen(ImVec2 at) {
  ImGui::SetNextWindowPos(at);
  ImGui::SetNextWindowSize(ImVec2(kWidth, kOpenHeight));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(3, 1));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemInnerSpacing, ImVec2(5, 2));
  if (ImGui::Begin("##options-open", nullptr, kPanelFlags)) {
    // The panel holds more than its room at the game's own font size.
    ImGui::SetWindowFontScale(0.87F);
    // A right click anywhere on the panel parks it.
    if (ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
        ImGui::IsMouseClicked(ImGuiMouseButton_Right)) {
      Post([this] { options_.SlideOptionsPanel(0); });
    }
    // The four top buttons run the PanelActions callbacks; "x" parks the panel the same way a
    // right click does.
    Button("&Main Menu", ImVec2(6, 6), ImVec2(83, 21), actions_.MainMenu);
    Button("&Options", ImVec2(92, 6), ImVec2(73, 21), actions_.OpenConsole);
    Button("&Help", ImVec2(168, 6), ImVec2(65, 21), actions_.Help);
    Button("&Repair game", ImVec2(236, 6), ImVec2(85, 21), actions_.Repair);
    Button("x", ImVec2(366, 8), ImVec2(17, 19), [this] { options_.SlideOptionsPanel(0); });
    SoundGroup();
    GameGroup();
    // Added groups are drawn after the built-in ones, in the order AddGroup received them, and
    // each Build starts 6, 18 inside its frame.
    for (const PanelGroup& group : groups_) {
      GroupFrame(group.Caption.c_str(), group.At, group.Size);
      ImGui::SetCursorPos(Add(group.At, ImVec2(6, 18)));
      ImGui::BeginGroup();
      group.Build(spots_);
      ImGui::EndGroup();
    }
  }
  ImGui::End();
  ImGui::PopStyleVar(3);
}

void OptionsPanel::SoundGroup() {
  GroupFrame("Sound Options", kSoundGroup, ImVec2(197, 155));
  const GameSession& s = options_.Session();
  TGameOptions& o = options_;
  // Rows sit 18 pixels apart, 4 pixels in from the group's left edge. The second all-sound button
  // is placed by hand beside the first.
  const auto at = [](float y) { return Add(kSoundGroup, ImVec2(4, y)); };
  Check("Play sounds", at(18), s.Options.SoundsOn, [&o](bool v) { o.SetSounds(v, false); });
  Check("Play feature music", at(36), s.Options.FeatureMusicOn,
        [&o](bool v) { o.SetFeatureMusic(v, false); });
  Check("Play win music", at(54), s.Options.MusicOn, [&o](bool v) { o.SetMusic(v, false); });
  Check("Play voiceovers", at(72), s.Options.GreetingsOn,
        [&o](bool v) { o.SetGreetings(v, false); });
  Check("Play sound for mouse clicks", at(90), s.Options.SpinBeepOn,
        [&o](bool v) { o.SetSpinBeep(v, false); });
  Check("Play scatter sounds", at(108), s.Options.ScatterSoundOn,
        [&o](bool v) { o.SetScatterSound(v, false); });
  Button("All sound on", at(124), ImVec2(89, 23), [&o] { o.SetAllSounds(true); });
  Button("All sound off", Add(kSoundGroup, ImVec2(98, 124)), ImVec2(91, 23),
         [&o] { o.SetAllSounds(false); });
}

void OptionsPanel::GameGroup() {
  GroupFrame("Game Options", kGameGroup, ImVec2(197, 265));
  const GameSession& s = options_.Session();
  const TCommonData& c = options_.Common();
  TGameOptions& o = options_;
  const auto at = [](float x, float y) { return Add(kGameGroup, ImVec2(x, y)); };
  Check("Wincounter on", at(4, 19), s.Options.WinCounterOn,
        [&o](bool v) { o.SetWinCounter(v, false); });
  Check("Show wins in dollars", at(4, 37), c.ShowWinsInDollars,
        [&o](bool) { o.ToggleShowWinsInDollars(false); });
  Check("Show menu screen at start", at(4, 56), c.ShowMenuScreen,
        [&o](bool v) { o.SetShowMenuScreen(v, false); });
  // The menu bar's actual state comes from the callback when one is given, otherwise from the
  // stored option.
  const bool menu_bar = actions_.MenuBarShown ? actions_.MenuBarShown() : o.ShowMenuBar;
  // Ticking the box stores the option and, if a callback exists, attaches or removes the bar at
  // once.
  Check("Show top menu bar", at(4, 74), menu_bar, [this, &o](bool v) {
    o.SetShowMenuBar(v, false);
    if (actions_.ShowMenuBar) actions_.ShowMenuBar(v);
  });
  Check("Autoplay off after feature", at(4, 92), c.AutoplayOffAfterFeature,
        [&o](bool v) { o.SetAutoplayOffAfterFeature(v, false); });
  // A screen wider than 3:2 always runs the game in a window.
  ImGui::BeginDisabled(IsWideScreen(o.Screen()));
  // Inside the disabled block the two boxes are drawn greyed and ignore clicks, but they are still
  // noted in spots_.
  Check("Run in desktop window", at(4, 111), s.Options.RunInWindow,
        [&o](bool) { o.ToggleRunInWindow(false); });
  Check("Run full screen", at(4, 129), c.ForceFullScreen,
        [&o](bool) { o.ToggleForceFullScreen(false); });
  ImGui::EndDisabled();

  ImGui::SetCursorPos(at(6, 150));
  ImGui::TextUnformatted("Feature Autostart Timer:");
  ImGui::SetCursorPos(at(5, 169));
  const std::string seconds = std::to_string(s.Options.FeatureTimerSeconds) + " seconds.";
  // Clicking the seconds text sets the timer straight to 1 second.
  if (ImGui::Selectable(seconds.c_str(), false, 0, ImVec2(74, 0))) {
    Post([&o] { o.SetFeatureTimer(1, false); });
  }
  spots_.Note("Feature timer");
  ImGui::SetCursorPos(at(84, 164));
  if (const int step = UpDownButtons("Feature timer", 22, spots_); step != 0) {
    // The step is added to the session value at the time the post runs, not to the value drawn
    // this frame, so two queued clicks add two steps.
    Post([&o, step] { o.SetFeatureTimer(o.Session().Options.FeatureTimerSeconds + step, false); });
  }

  ImGui::SetCursorPos(at(6, 193));
  ImGui::TextUnformatted("Set Reel Speed:");
  ImGui::SetCursorPos(at(100, 193));
  // A stored speed of 0 stands for the default speed, both in this label and in the slider.
  ImGui::Text("%d", s.Options.ReelSpeed == 0 ? kDefaultReelSpeed : s.Options.ReelSpeed);
  ImGui::SetCursorPos(at(4, 210));
  ImGui::SetNextItemWidth(165);
  int speed = std::clamp(s.Options.ReelSpeed == 0 ? kDefaultReelSpeed : s.Options.ReelSpeed,
                         kSlowestReelSpeed, kFastestReelSpeed);
  // The empty format hides the slider's own number, since the label above already shows it.
  if (ImGui::SliderInt("##reel-speed", &speed, kSlowestReelSpeed, kFastestReelSpeed, "")) {
    Post([&o, speed] { o.SetReelSpeed(speed, false); });
  }
  spots_.Note("Reel speed");
  ImGui::SetCursorPos(at(172, 208));
  if (const int step = UpDownButtons("Reel speed", 22, spots_); step != 0) {
    Post([&o, step] {
      const int now = o.Session().Options.ReelSpeed;
      // An arrow press is dropped when the speed already sits at the end it points toward.
      if ((step < 0 && now > kSlowestReelSpeed) || (step > 0 && now < kFastestReelSpeed)) {
        o.SetReelSpeed(now + step, false);
      }
    });
  }
  Check("Play Ultrafast+", at(5, 242), s.Options.UltrafastMode,
        [&o](bool v) { o.SetUltrafast(v, false); });
}

}  // namespace zolbrant
