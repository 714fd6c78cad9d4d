// Any bytes must decode without a crash, and a decoded record must survive a write and a read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "persistence/game_definition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto record = zolbrant::DecodeGameDef(bytes);
  if (record) {
    const auto again = zolbrant::DecodeGameDef(zolbrant::EncodeGameDef(*record));
    if (!again || !(*again == *record)) std::abort();
  } else if (size >= zolbrant::kGameDefSize) {
    std::abort();
  }

  // The game manager's denomination box takes any text too.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto denomination = zolbrant::ParseDenomination(text)) {
    const auto shown = zolbrant::FormatDenomination(*denomination);
    if (!zolbrant::ParseDenomination(shown)) std::abort();
  }
  return 0;
}
