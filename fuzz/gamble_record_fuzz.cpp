// The gamble history file takes any bytes; what it decodes must be a sound record that survives
// a write and a read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "gamble/gamble_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zolbrant;
  const DecodedGambleRecord decoded = DecodeGambleRecord(std::span<const std::uint8_t>(data, size));
  const TGambleRecord& r = decoded.Record;
  if (r.DoubleUpAutoPick < kNoAutoPick || r.DoubleUpAutoPick > kLastPick) std::abort();
  if (r.AutoRouletteOn != 0 && r.AutoRouletteOn != 1) std::abort();
  const Bytes bytes = EncodeGambleRecord(r);
  if (bytes.size() != kGambleRecordSize) std::abort();
  const DecodedGambleRecord again = DecodeGambleRecord(bytes);
  if (!again.Faults.empty() || !(again.Record == r)) std::abort();
  // Only a whole, sound file decodes without a finding.
  if (decoded.Faults.empty() && size != kGambleRecordSize) std::abort();
  return 0;
}
