// The win history file takes any bytes; what it decodes must survive a write and a read, and
// the chart series must hold only what can be drawn.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "stats/game_wh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zolbrant;
  WinHistory history = FreshWinHistory();
  DecodeWinHistory(std::span<const std::uint8_t>(data, size), history);
  const Bytes bytes = EncodeWinHistory(history);
  if (bytes.size() != kHistoryFileSize) std::abort();
  WinHistory again{};
  DecodeWinHistory(bytes, again);
  // Compared as bytes: a stored NaN must come back as the same NaN.
  if (EncodeWinHistory(again) != bytes) std::abort();

  if (ReturnSeries(history).size() != kHistoryLength) std::abort();
  for (double mark : MarkerSeries(history))
    if (!(mark > 0)) std::abort();
  return 0;
}
