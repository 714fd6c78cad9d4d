#pragma once
#include <string>

namespace zolbrant {

enum class DialogKind { Information, Warning, Error };
enum class DialogButtons { Ok, OkCancel };
enum class DialogChoice { Ok, Cancel };

// Modal message boxes. The desktop shows them over the game window; tests record them.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // Blocks until the player answers; closing the box counts as Cancel.
  virtual DialogChoice MessageBox(const std::string& text, const std::string& caption,
                                  DialogKind kind, DialogButtons buttons) = 0;

  // A one-line input box with OK and Cancel. value holds the default text when it opens and
  // the typed text after OK; Cancel (or closing the box) leaves it as it was.
  virtual DialogChoice InputQuery(const std::string& caption, const std::string& prompt,
                                  std::string& value) = 0;
};

}  // namespace zolbrant
