// Any bytes as the stored settings value must be read without a crash: a value of the block's
// size or shorter is read and then rewritten whole, a longer one is left exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "persistence/common_data.h"
#include "platform/headless/memory_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zolbrant;
  const Bytes value(data, data + size);
  MemoryStore store;
  store.Write(kSettingsKey, kSettingsValue, value);
  TCommonData common(store);
  if (common.PlayerNameLong.size() > kPlayerNameLongMax) std::abort();
  common.SyncRegistry(true, true);

  const auto stored = store.Read(kSettingsKey, kSettingsValue);
  if (!stored) std::abort();
  if (size > kCommonDataSize) {
    if (*stored != value) std::abort();
    return 0;
  }
  if (stored->size() != kCommonDataSize) std::abort();
  TCommonData again(store);
  if (again.Encode() != common.Encode()) std::abort();
  return 0;
}
