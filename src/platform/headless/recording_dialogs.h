#pragma once
#include <deque>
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

  std::vector<Shown> shown;
  std::deque<DialogChoice> answers;
};

}  // namespace zolbrant
