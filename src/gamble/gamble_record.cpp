/*
 * Turns a TGambleRecord into the packed byte image at the offsets in gamble_layout, and turns any
 * bytes back into a record. EncodeGambleRecord writes every field into a zero-filled buffer of the
 * full record size. DecodeGambleRecord starts from the record's defaults and reads only as far as
 * the input reaches. It replaces a field only when the stored value passes its check, and notes
 * each kind of rejection once through FaultList. CounterFields is the single map between
 * RouletteCounters' members and the counter slots, so encoding and decoding always walk the
 * counters in the same order.
 */
#include "gamble/gamble_record.h"

#include <algorithm>
#include <cmath>

#include "persistence/record_codec.h"

namespace zolbrant {
namespace {

using namespace gamble_layout;

// The counters in file order.
std::array<std::int32_t*, kCounterCount> CounterFields(RouletteCounters& c) {
  // The order here is the file's order; the static_assert on sizeof only checks the count.
  // Reordering keeps encode and decode in step with each other but reads existing files into the
  // wrong counters.
  return {&c.EvenOddPlayed, &c.EvenOddWon,  &c.EvenOddLost,  &c.RedBlackPlayed, &c.RedBlackWon,
          &c.RedBlackLost,  &c.DozenPlayed, &c.DozenWon,     &c.DozenLost,      &c.HalfPlayed,
          &c.HalfWon,       &c.HalfLost,    &c.NumberPlayed, &c.NumberHit,      &c.NumberLost};
}

// Collects one line per kind of fault, however often it occurs.
class FaultList {
 public:
  explicit FaultList(std::vector<std::string>& out) : out_(out) {}
  void Add(const std::string& text) {
    // A linear search keeps one line per text. A thousand bad stakes give a single "amounts" line,
    // not a thousand.
    if (std::find(out_.begin(), out_.end(), text) == out_.end()) out_.push_back(text);
  }

 private:
  std::vector<std::string>& out_;
};

bool SoundAmount(double value) {
  // Rejects NaN, infinities and negatives; zero passes, which is what unplayed history entries
  // hold.
  return std::isfinite(value) && value >= 0;
}

}  // namespace

bool ValidBetCode(std::int32_t code) {
  // 0 passes because it marks an empty slot.
  return code >= 0 && code <= 50;
}

bool ValidDrawnCode(std::int32_t code) {
  // The bet-only codes 37..45 and 48..50 are refused here: a wheel never draws them.
  return (code >= 0 && code <= 36) || code == 46 || code == 47;
}

Bytes EncodeGambleRecord(const TGambleRecord& record) {
  // Zero-filled, so any byte a writer call leaves untouched is written as zero.
  Bytes bytes(kGambleRecordSize, 0);
  RecordWriter out(bytes);
  for (std::size_t i = 0; i < kRecentSpinCount; ++i) {
    out.I32(kRecentDraws + 4 * i, record.RecentDraws[i]);
    out.I32(kRecentBets + 4 * i, record.RecentBets[i]);
  }
  out.I32(kDoubleUpAutoPick, record.DoubleUpAutoPick);
  out.I32(kAutoRouletteOn, record.AutoRouletteOn);
  out.I32(kAutoRouletteChoice, record.AutoRouletteChoice);
  out.I32(kRouletteStyle, record.RouletteStyle);
  for (std::size_t i = 0; i < kRouletteHistoryLength; ++i) {
    out.F64(kEntryStake + 8 * i, record.EntryStake[i]);
    out.F64(kEntryResult + 8 * i, record.EntryResult[i]);
    out.I32(kEntryBet + 4 * i, record.EntryBet[i]);
    out.I32(kEntryDrawn + 4 * i, record.EntryDrawn[i]);
    out.ShortString(kEntryTime + kEntryTimeSize * i, kEntryTimeMax, record.EntryTime[i]);
  }
  // A copy, because CounterFields needs non-const members and the record is const.
  RouletteCounters counters = record.Counters;
  const auto fields = CounterFields(counters);
  for (std::size_t i = 0; i < kCounterCount; ++i) out.I32(kCounters + 4 * i, *fields[i]);
  // Reserved bytes go back exactly as they were decoded.
  for (std::size_t i = 0; i < record.Reserved.size(); ++i)
    out.U8(kReserved + i, record.Reserved[i]);
  return bytes;
}

DecodedGambleRecord DecodeGambleRecord(std::span<const std::uint8_t> bytes) {
  DecodedGambleRecord decoded;
  FaultList faults(decoded.Faults);
  TGambleRecord& r = decoded.Record;
  // A wrong size is reported, but decoding still goes on with whatever bytes are there.
  if (bytes.size() < kGambleRecordSize) {
    faults.Add("the file is shorter than a gamble record");
  } else if (bytes.size() > kGambleRecordSize) {
    faults.Add("the file is longer than a gamble record");
  }
  // Reads only what the file holds: a field cut off by its end keeps its default.
  const std::size_t size = std::min(bytes.size(), kGambleRecordSize);
  // The reader only ever sees bytes up to the record size, so trailing bytes cannot be read.
  const RecordReader in(bytes.first(size));
  // For a 100-byte file, has(96, 4) is true but has(100, 4) is false. RecentBets[10] (60 + 4 * 10
  // = 100) onward therefore keep their zero defaults.
  const auto has = [size](std::size_t offset, std::size_t width) { return offset + width <= size; };

  // A value that fails its check leaves the field's default in place and only adds the fault.
  const auto code = [&](std::size_t offset, bool (*valid)(std::int32_t), std::int32_t& field) {
    if (!has(offset, 4)) return;
    const std::int32_t value = in.I32(offset);
    if (valid(value)) {
      field = value;
    } else {
      faults.Add("it holds roulette codes no game makes");
    }
  };
  for (std::size_t i = 0; i < kRecentSpinCount; ++i) {
    code(kRecentDraws + 4 * i, ValidDrawnCode, r.RecentDraws[i]);
    code(kRecentBets + 4 * i, ValidBetCode, r.RecentBets[i]);
  }

  const auto setting = [&](std::size_t offset, std::int32_t low, std::int32_t high,
                           std::int32_t& field) {
    if (!has(offset, 4)) return;
    const std::int32_t value = in.I32(offset);
    if (value >= low && value <= high) {
      field = value;
    } else {
      faults.Add("its automatic gamble settings are out of range");
    }
  };
  // Accepts kNoAutoPick through kLastPick, that is -1 to 5.
  setting(kDoubleUpAutoPick, kNoAutoPick, kLastPick, r.DoubleUpAutoPick);
  setting(kAutoRouletteOn, 0, 1, r.AutoRouletteOn);
  // -1 is what a typed selection that matched no entry once left behind.
  setting(kAutoRouletteChoice, -1, kAutoRouletteChoices - 1, r.AutoRouletteChoice);
  // Only one table style exists; whatever a file says, the table is drawn in it.
  r.RouletteStyle = 1;

  for (std::size_t i = 0; i < kRouletteHistoryLength; ++i) {
    // Stake and result are checked one by one, so a bad stake does not discard a sound result in
    // the same entry.
    const auto amount = [&](std::size_t offset, double& field) {
      if (!has(offset, 8)) return;
      const double value = in.F64(offset);
      if (SoundAmount(value)) {
        field = value;
      } else {
        faults.Add("it holds amounts no gamble pays");
      }
    };
    amount(kEntryStake + 8 * i, r.EntryStake[i]);
    amount(kEntryResult + 8 * i, r.EntryResult[i]);
    code(kEntryBet + 4 * i, ValidBetCode, r.EntryBet[i]);
    code(kEntryDrawn + 4 * i, ValidDrawnCode, r.EntryDrawn[i]);
    // Each text slot takes kEntryTimeSize bytes, a length byte and 40 characters; entry 2 starts
    // at 24136 + 41 = 24177.
    const std::size_t time_at = kEntryTime + kEntryTimeSize * i;
    if (has(time_at, kEntryTimeSize)) {
      // An over-long length byte is reported, but the text is still read, with the 40-character
      // limit passed to the reader.
      if (in.U8(time_at) > kEntryTimeMax) faults.Add("it holds over-long history texts");
      r.EntryTime[i] = in.ShortString(time_at, kEntryTimeMax);
    }
  }

  const auto fields = CounterFields(r.Counters);
  for (std::size_t i = 0; i < kCounterCount; ++i) {
    const std::size_t offset = kCounters + 4 * i;
    // Later counters lie further on, so once one is cut off by the end of the input, all the rest
    // are too.
    if (!has(offset, 4)) break;
    const std::int32_t value = in.I32(offset);
    // Zero is accepted; only negative counts are refused.
    if (value >= 0) {
      *fields[i] = value;
    } else {
      faults.Add("it holds negative roulette counts");
    }
  }
  for (std::size_t i = 0; i < r.Reserved.size(); ++i) {
    // A 65198-byte file fills the first two reserved bytes, and the other two stay zero.
    if (has(kReserved + i, 1)) r.Reserved[i] = in.U8(kReserved + i);
  }
  return decoded;
}

}  // namespace zolbrant
