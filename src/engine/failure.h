#pragma once
#include <exception>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "platform/host.h"

namespace zolbrant {

// Where a failure the game survives is told (the program writes it to its log); null: nowhere.
using FailureReport = std::function<void(std::string_view what)>;

// What a programming error (std::logic_error) does inside a step: unwind like any unexpected
// fault, or count as one more failure the caller survives (the message loop itself).
enum class LogicErrors { Unwind, Survive };

// The one way the game survives a failing step: an exception the step throws ends the step,
// is reported and goes no further. Quitting always unwinds. True when the step ran through.
template <typename Step>
bool RunSurvivingFailure(Step&& step, const FailureReport& report,
                         LogicErrors logic = LogicErrors::Unwind) {
  try {
    step();
    return true;
  } catch (const QuitRequested&) {
    throw;
  } catch (const std::logic_error& e) {
    if (logic == LogicErrors::Unwind) throw;
    if (report) report(e.what());
  } catch (const std::exception& e) {
    if (report) report(e.what());
  }
  return false;
}

}  // namespace zolbrant
