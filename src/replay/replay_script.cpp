/*
 * Turns a replay script's text into ReplayStep values. ParseReplayScript splits the text into
 * lines, strips comments and blanks, and hands each line to ReadCommand, which splits off words
 * with FirstWord and checks each command's arguments. Repeat and end are paired through a stack of
 * open repeats, each recording the other's index in Partner. Any failure clears steps and reports
 * the line together with the expected form.
 */
#include "replay/replay_script.h"

#include <charconv>

namespace zolbrant {
namespace {

constexpr std::int64_t kMaxNumber = std::int64_t{1} << 40;  // ~35 years of ms; no overflow later

std::string_view Trim(std::string_view s) {
  // Carriage returns count as blank, so CRLF files read like LF ones.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Splits off the first word; `rest` is what follows, trimmed.
std::string_view FirstWord(std::string_view line, std::string_view& rest) {
  std::size_t end = 0;
  while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
  rest = Trim(line.substr(end));
  return line.substr(0, end);
}

bool ReadNumber(std::string_view word, std::int64_t low, std::int64_t& value) {
  if (word.empty()) return false;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size() && value >= low &&
         value <= kMaxNumber;
}

bool ReadAnswer(std::string_view word, BoxAnswer& answer) {
  if (word == "ok")
    answer = BoxAnswer::Ok;
  else if (word == "cancel")
    answer = BoxAnswer::Cancel;
  else if (word == "yes")
    answer = BoxAnswer::Yes;
  else if (word == "no")
    answer = BoxAnswer::No;
  else
    return false;
  return true;
}

// Reads one command line into `step`; the text of what was expected when it cannot.
std::string ReadCommand(std::string_view line, ReplayStep& step) {
  std::string_view rest;
  const std::string_view word = FirstWord(line, rest);
  std::string_view second;
  // The line becomes up to three parts: "click 10 20" gives "click", "10" and "20". Commands
  // taking one argument refuse a non-empty third part.
  const std::string_view first_argument = FirstWord(rest, second);
  if (word == "wait") {
    step.Command = ReplayCommand::Wait;
    if (!second.empty() || !ReadNumber(first_argument, 0, step.Number)) {
      return "wait MS, with MS a whole number of milliseconds";
    }
  } else if (word == "key") {
    step.Command = ReplayCommand::Key;
    if (!second.empty() || !IsReplayKeyName(first_argument)) {
      return "key NAME, with NAME one of Space, Return, Escape, Pause, F1..F12, A..Z, 0..9, "
             "Alt+F4";
    }
    step.Text = std::string(first_argument);
  } else if (word == "click") {
    step.Command = ReplayCommand::Click;
    std::string_view extra;
    const std::string_view y_word = FirstWord(second, extra);
    std::int64_t x = 0;
    std::int64_t y = 0;
    if (!extra.empty() || !ReadNumber(first_argument, 0, x) || !ReadNumber(y_word, 0, y) ||
        x >= 800 || y >= 600) {
      return "click X Y, with X in 0..799 and Y in 0..599";
    }
    step.X = static_cast<int>(x);
    step.Y = static_cast<int>(y);
  } else if (word == "text") {
    step.Command = ReplayCommand::Text;
    // The rest of the line is typed with its inner spaces and any '#'; leading and trailing blanks
    // are already trimmed, and "text" alone types nothing.
    step.Text = std::string(rest);
  } else if (word == "answer") {
    step.Command = ReplayCommand::Answer;
    if (!second.empty() || !ReadAnswer(first_argument, step.Answer)) {
      return "answer ok, answer cancel, answer yes or answer no";
    }
  } else if (word == "until-idle") {
    step.Command = ReplayCommand::UntilIdle;
    step.Number = kDefaultIdleLimitMs;
    // The limit is optional: with nothing after the word the default stays, while an explicit 0 is
    // refused.
    if (!second.empty() || (!rest.empty() && !ReadNumber(first_argument, 1, step.Number))) {
      return "until-idle, or until-idle MS with MS a whole number of milliseconds above 0";
    }
  } else if (word == "repeat") {
    step.Command = ReplayCommand::Repeat;
    if (!second.empty() || !ReadNumber(first_argument, 0, step.Number)) {
      return "repeat N, with N a whole number";
    }
  } else if (word == "end") {
    step.Command = ReplayCommand::End;
    if (!rest.empty()) return "end alone on its line";
  } else {
    return "a command: wait, key, click, text, answer, until-idle, repeat or end";
  }
  return {};
}

}  // namespace

bool IsReplayKeyName(std::string_view name) {
  if (name == "Space" || name == "Return" || name == "Escape" || name == "Pause" ||
      name == "Alt+F4") {
    return true;
  }
  if (name.size() == 1)
    return (name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9');
  // F-keys run "F1".."F12"; "F0", "F13" and "F01" fail, and "F" alone was already accepted above
  // as a letter.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    std::int64_t n = 0;
    return ReadNumber(name.substr(1), 1, n) && n <= 12 && name[1] != '0';
  }
  return false;
}

bool ParseReplayScript(std::string_view text, std::vector<ReplayStep>& steps,
                       ReplayScriptError& error) {
  steps.clear();
  std::vector<std::size_t> open_repeats;
  int line_number = 0;
  const auto fail = [&](int line, std::string expected) {
    error.Line = line;
    error.Expected = std::move(expected);
    steps.clear();
    return false;
  };
  while (!text.empty()) {
    ++line_number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line needs no newline: when none is found the remaining text becomes empty and the
    // loop ends after this line.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Typed text may hold '#'; everywhere else it starts a comment.
    if (Trim(line).substr(0, 5) != "text " && Trim(line) != "text") {
      line = line.substr(0, line.find('#'));
    }
    line = Trim(line);
    // Skipped lines still advance line_number, so reported lines match the file.
    if (line.empty()) continue;

    ReplayStep step;
    step.Line = line_number;
    if (std::string expected = ReadCommand(line, step); !expected.empty()) {
      return fail(line_number, std::move(expected));
    }
    if (step.Command == ReplayCommand::Repeat) {
      open_repeats.push_back(steps.size());
    } else if (step.Command == ReplayCommand::End) {
      if (open_repeats.empty()) return fail(line_number, "an end only after a repeat");
      step.Partner = open_repeats.back();
      // steps.size() is the index this end is about to take. Nesting pairs the innermost first:
      // repeat, repeat, end, end gives partners 0 and 3, 1 and 2.
      steps[open_repeats.back()].Partner = steps.size();
      open_repeats.pop_back();
    }
    steps.push_back(std::move(step));
  }
  if (!open_repeats.empty()) {
    // With repeats left open, the error points at the innermost one still open.
    return fail(steps[open_repeats.back()].Line, "an end for this repeat");
  }
  return true;
}

}  // namespace zolbrant
