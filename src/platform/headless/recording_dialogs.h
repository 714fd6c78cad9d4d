#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace zolbrant {

// Dialogs for headless runs: remembers every box and answers from a queue of choices
// (Ok once the queue is empty).
class RecordingDialogs final : public Dialogs {
 public:
  struct Shown {
    std::string text;
    std::string caption;
    DialogKind kind;
    DialogButtons buttons;
  };

  DialogChoice MessageBox(const std::string& text, const std::string& caption, DialogKind kind,
                          DialogButtons buttons) override {
    shown.push_back({text, caption, kind, buttons});
    if (answers.empty()) return DialogChoice::Ok;
    const DialogChoice choice = answers.front();
    answers.pop_front();
    return choice;
  }

  // Input boxes answer from their own queue: a text is typed and confirmed, nullopt cancels;
  // once the queue is empty the default text is confirmed.
  DialogChoice InputQuery(const std::string& caption, const std::string& prompt,
                          std::string& value) override {
    queried.push_back({prompt, caption, DialogKind::Information, DialogButtons::OkCancel});
    if (typed.empty()) return DialogChoice::Ok;
    const std::optional<std::string> answer = typed.front();
    typed.pop_front();
    if (!answer) return DialogChoice::Cancel;
    value = *answer;
    return DialogChoice::Ok;
  }

  std::vector<Shown> shown;
  std::deque<DialogChoice> answers;
  std::vector<Shown> queried;  // input boxes: the prompt is kept as their text
  std::deque<std::optional<std::string>> typed;
};

}  // namespace zolbrant
