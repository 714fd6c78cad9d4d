/*
 * Shows modal message and input boxes through ImGui and blocks the caller until an answer exists.
 * Each public call fills a Box on the caller's stack and passes it to Run. Run registers a drawing
 * panel, makes the box current and turns the layer's modal loop until Build or a close request
 * sets Answer. Boxes may nest: Run remembers the outer box and restores it, with its own panel
 * removed, when it returns. Current reports the innermost box's caption, its joined text and
 * whether it asks for input.
 */
#include "app/dialogs.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

namespace zolbrant {
namespace {

constexpr float kTextWidth = 460.0F;
constexpr float kButtonWidth = 88.0F;

// The small round sign beside a box's text, in the colour of its kind.
void KindSign(DialogKind kind) {
  // The circle is put on the draw list, which does not move the cursor, so the Dummy below
  // reserves its square before the text.
  const float size = ImGui::GetFrameHeight();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 centre(at.x + size / 2, at.y + size / 2);
  ImU32 colour = IM_COL32(0x2E, 0xC4, 0xC6, 255);
  const char* mark = "i";
  if (kind == DialogKind::Warning) {
    colour = IM_COL32(0xF2, 0xC1, 0x4E, 255);
    mark = "!";
  } else if (kind == DialogKind::Error) {
    colour = IM_COL32(0xE6, 0x39, 0x46, 255);
    mark = "x";
  }
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->AddCircleFilled(centre, size / 2, colour);
  const ImVec2 mark_size = ImGui::CalcTextSize(mark);
  draw->AddText(ImVec2(centre.x - mark_size.x / 2, centre.y - mark_size.y / 2),
                IM_COL32(0x0E, 0x0B, 0x14, 255), mark);
  ImGui::Dummy(ImVec2(size, size));
  ImGui::SameLine();
}

bool KeyPressed(ImGuiKey key) {
  // Repeat is off, so a held key counts only once.
  return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false);
}

}  // namespace

// Answer stays empty until a choice is made, which ends Run's loop. Focused makes the input take
// keyboard focus only once.
struct ModalDialogs::Box {
  std::string Id;
  std::string Caption;
  std::vector<std::string> Lines;
  DialogKind Kind = DialogKind::Information;
  DialogButtons Buttons = DialogButtons::Ok;
  bool Input = false;
  bool Sign = true;
  std::string Value;
  bool Focused = false;
  std::optional<DialogChoice> Answer;
};

ModalDialogs::ModalDialogs(ProgramHost& host, ImGuiLayer& layer, ImGuiLayer::ModalHooks hooks)
    : host_(host), layer_(layer), hooks_(std::move(hooks)) {}

DialogChoice ModalDialogs::MessageBox(const std::string& text, const std::string& caption,
                                      DialogKind kind, DialogButtons buttons) {
  Box box;
  box.Caption = caption;
  box.Lines = {text};
  box.Kind = kind;
  box.Buttons = buttons;
  return Run(box);
}

DialogChoice ModalDialogs::InputQuery(const std::string& caption, const std::string& prompt,
                                      std::string& value) {
  Box box;
  box.Caption = caption;
  box.Lines = {prompt};
  box.Buttons = DialogButtons::OkCancel;
  box.Input = true;
  box.Sign = false;
  // The caller's string is copied in and written back only on OK, so Cancel leaves it unchanged.
  box.Value = value;
  const DialogChoice choice = Run(box);
  if (choice == DialogChoice::Ok) value = box.Value;
  return choice;
}

void ModalDialogs::InformationBox(const std::string& caption,
                                  const std::vector<std::string>& lines) {
  Box box;
  box.Caption = caption;
  box.Lines = lines;
  box.Sign = false;
  Run(box);
}

std::optional<ModalDialogs::Showing> ModalDialogs::Current() const {
  if (current_ == nullptr) return std::nullopt;
  std::string text;
  // Lines are joined with newlines, with none before the first line.
  for (const std::string& line : current_->Lines) text += (text.empty() ? "" : "\n") + line;
  return Showing{current_->Caption, text, current_->Input};
}

DialogChoice ModalDialogs::Run(Box& box) {
  // The caption before "###" is what shows, while the counter after it gives every box its own
  // popup id, even when two share a caption.
  box.Id = box.Caption + "###box" + std::to_string(next_id_++);
  Box* outer = current_;
  current_ = &box;
  // The panel holds a reference to box. The Close guard removes the panel before box leaves the
  // caller's frame, whether Run returns or throws.
  const int panel = layer_.AddPanel(ImGuiLayer::Panel{nullptr, [this, &box] { Build(box); }});
  struct Close {
    ModalDialogs& dialogs;
    ImGuiLayer& layer;
    int panel;
    Box* outer;
    ~Close() {
      layer.RemovePanel(panel);
      dialogs.current_ = outer;
      layer.Refresh();
    }
  } close{*this, layer_, panel, outer};
  ImGuiLayer::ModalHooks hooks = hooks_;
  // Closing the program window counts as Cancel for this box, then passes on to any outer hook.
  hooks.CloseRequested = [this, &box] {
    box.Answer = DialogChoice::Cancel;
    if (hooks_.CloseRequested) hooks_.CloseRequested();
  };
  layer_.RunModal(
      host_, [&box] { return box.Answer.has_value(); }, hooks);
  // If the loop ends without an answer, Cancel is returned.
  return box.Answer.value_or(DialogChoice::Cancel);
}

void ModalDialogs::Build(Box& box) {
  const char* id = box.Id.c_str();
  // OpenPopup must come from the same id stack as BeginPopupModal, so the popup is reopened here
  // whenever it is not open.
  if (!ImGui::IsPopupOpen(id)) ImGui::OpenPopup(id);
  const ImGuiViewport* view = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(view->GetCenter(), ImGuiCond_Always, ImVec2(0.5F, 0.5F));
  constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                                      ImGuiWindowFlags_NoSavedSettings;
  // EndPopup is reached only when BeginPopupModal returned true.
  if (!ImGui::BeginPopupModal(id, nullptr, kFlags)) return;

  if (box.Sign) KindSign(box.Kind);
  ImGui::BeginGroup();
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + kTextWidth);
  for (const std::string& line : box.Lines) {
    // A leading tab indents the line, as it did in the system's own boxes.
    if (!line.empty() && line.front() == '\t') {
      ImGui::Indent(24.0F);
      ImGui::TextUnformatted(line.c_str() + 1);
      ImGui::Unindent(24.0F);
    } else {
      ImGui::TextUnformatted(line.c_str());
    }
  }
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();

  bool ok = false;
  bool cancel = false;
  if (box.Input) {
    if (!box.Focused) {
      ImGui::SetKeyboardFocusHere();
      box.Focused = true;
    }
    ImGui::SetNextItemWidth(kTextWidth);
    // The default text is selected, so typing replaces it.
    ok = ImGui::InputText("##value", &box.Value,
                          ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll);
  }
  ImGui::Spacing();
  const bool two = box.Buttons == DialogButtons::OkCancel;
  // The button row is centred, but never placed left of where the cursor already is.
  const float row = two ? 2 * kButtonWidth + ImGui::GetStyle().ItemSpacing.x : kButtonWidth;
  ImGui::SetCursorPosX(
      std::max(ImGui::GetCursorPosX(), (ImGui::GetWindowContentRegionMax().x - row) / 2));
  // The button is evaluated before ok, so it is still drawn when Enter in the input already set
  // ok.
  ok = ImGui::Button("OK", ImVec2(kButtonWidth, 0)) || ok;
  if (two) {
    ImGui::SameLine();
    cancel = ImGui::Button("Cancel", ImVec2(kButtonWidth, 0));
  }
  ok = ok || KeyPressed(ImGuiKey_Enter) || KeyPressed(ImGuiKey_KeyPadEnter);
  // Escape means Cancel when there is one; on an OK-only box it acts as OK.
  if (KeyPressed(ImGuiKey_Escape)) (two ? cancel : ok) = true;

  if (ok || cancel) {
    // Setting Answer ends Run's modal loop.
    box.Answer = ok ? DialogChoice::Ok : DialogChoice::Cancel;
    ImGui::CloseCurrentPopup();
  }
  ImGui::EndPopup();
}

}  // namespace zolbrant
