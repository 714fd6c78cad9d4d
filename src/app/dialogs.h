#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/imgui_layer.h"
#include "platform/dialogs.h"

namespace zolbrant {

// Message and input boxes drawn over the game window. Each is modal: the game waits (its
// timers included) until the player answers, while the window keeps being drawn.
class ModalDialogs final : public Dialogs {
 public:
  // The boxes wait through `host`.
  ModalDialogs(ProgramHost& host, ImGuiLayer& layer, ImGuiLayer::ModalHooks hooks);

  DialogChoice MessageBox(const std::string& text, const std::string& caption, DialogKind kind,
                          DialogButtons buttons) override;
  DialogChoice InputQuery(const std::string& caption, const std::string& prompt,
                          std::string& value) override;
  // A box with a title, some lines of text and an OK button.
  void InformationBox(const std::string& caption, const std::vector<std::string>& lines);

  // The box on screen now, for whoever drives the window without a player.
  struct Showing {
    std::string Caption;
    std::string Text;
    bool Input = false;
  };
  std::optional<Showing> Current() const;

 private:
  struct Box;
  DialogChoice Run(Box& box);
  void Build(Box& box);

  ProgramHost& host_;
  ImGuiLayer& layer_;
  ImGuiLayer::ModalHooks hooks_;
  Box* current_ = nullptr;
  int next_id_ = 1;
};

}  // namespace zolbrant
