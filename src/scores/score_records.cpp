/*
 * Converts the top-ten table and the season block to and from fixed-size byte images through
 * RecordWriter and RecordReader. Encoding always yields the full image. Decoding reads only what
 * the stored bytes hold, and the season decode fills any gaps from a base season.
 */
#include "scores/score_records.h"

#include <algorithm>
#include <cmath>

#include "persistence/record_codec.h"

namespace zolbrant {
namespace {

// Written into every season block; the game never reads it back.
constexpr std::string_view kSeasonFiller = "5C1E6B2F9A0D47E3B8F6C2D1A9E04B7F";
static_assert(kSeasonFiller.size() == 32);

}  // namespace

Bytes EncodeTopTen(const TopTenTable& table) {
  Bytes bytes(kTopTenFileSize, 0);
  RecordWriter out(bytes);
  for (std::size_t n = 1; n <= kTopTenCount; ++n) {
    // Entry n starts at (n-1)*16, so entry 3 has its Win at byte 32 and its Day at 40; element 0
    // of the table is never written.
    const std::size_t at = (n - 1) * kTopTenRecordSize;
    out.F64(at + 0, table[n].Win);
    out.F64(at + 8, table[n].Day);
  }
  return bytes;
}

std::size_t DecodeTopTen(std::span<const std::uint8_t> bytes, TopTenTable& table) {
  // For example, 40 bytes give 2 entries with the last 8 bytes dropped, and 200 bytes are capped
  // at 10; entries past count keep whatever the table already held.
  const std::size_t count = std::min(bytes.size() / kTopTenRecordSize, kTopTenCount);
  const RecordReader in(bytes);
  for (std::size_t n = 1; n <= count; ++n) {
    const std::size_t at = (n - 1) * kTopTenRecordSize;
    TopTenEntry entry{in.F64(at + 0), in.F64(at + 8)};
    if (!std::isfinite(entry.Win) || !std::isfinite(entry.Day)) entry = {};
    table[n] = entry;
  }
  return count;
}

Bytes EncodeSeasonBlock(const ScoreSeason& season) {
  Bytes bytes(kSeasonBlockSize, 0);
  RecordWriter out(bytes);
  out.I32(kSeasonTokenAt, season.Token);
  out.ShortString(kSeasonTokenTextAt, kTokenTextMax, season.TokenText);
  // The filler goes at byte 50 and the decoder never reads it back; bytes 83 to 91 stay zero from
  // the initial fill.
  out.ShortString(kSeasonFillerAt, kSeasonFiller.size(), kSeasonFiller);
  return bytes;
}

ScoreSeason DecodeSeasonBlock(std::span<const std::uint8_t> bytes, const ScoreSeason& base) {
  // Starting from base's own encoding means a short stored block keeps base's values for what it
  // lacks; a 4-byte block, for example, replaces only Token.
  Bytes block = EncodeSeasonBlock(base);
  std::copy_n(bytes.begin(), std::min(bytes.size(), block.size()), block.begin());
  const RecordReader in(block);
  return {in.I32(kSeasonTokenAt), in.ShortString(kSeasonTokenTextAt, kTokenTextMax)};
}

}  // namespace zolbrant
