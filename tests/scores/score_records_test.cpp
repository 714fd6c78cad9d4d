/*
 * Tests the byte layouts of the top-ten file and the season block. The top ten is ten 16-byte
 * records, each a little-endian win double followed by a day double. The decoders take only whole
 * records or fields that fit, turn values that are not finite numbers into free entries, and leave
 * the rest of the target unchanged.
 */
#include "scores/score_records.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>

namespace zolbrant {
namespace {

// Writes the double's bits low byte first at offset at, whatever the host's byte order.
void PutF64(Bytes& bytes, std::size_t at, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) bytes[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

TEST(TopTenFile, RoundTripsTenLittleEndianRecords) {
  TopTenTable table{};
  // Entry n has win 1000 * (11 - n) and day 45000 + n, so entry 2 is 9000 on day 45002.
  for (std::size_t n = 1; n <= kTopTenCount; ++n) table[n] = {1000.0 * (11 - n), 45000.0 + n};
  const Bytes bytes = EncodeTopTen(table);
  // Ten records of 16 bytes each.
  ASSERT_EQ(bytes.size(), 160u);
  // Record 2 starts at byte 16: 9000.0 is 0x40C1940000000000.
  const Bytes win2(bytes.begin() + 16, bytes.begin() + 24);
  EXPECT_EQ(win2, (Bytes{0, 0, 0, 0, 0, 0x94, 0xC1, 0x40}));

  TopTenTable decoded{};
  EXPECT_EQ(DecodeTopTen(bytes, decoded), 10u);
  EXPECT_EQ(decoded, table);
}

TEST(TopTenFile, TakesTheFirstTenOfLongerFilesAndWholeRecordsOfShortOnes) {
  Bytes twelve(12 * kTopTenRecordSize, 0);
  // Record r holds a win of 100 + r, so record 9, the tenth entry, holds 109.
  for (std::size_t r = 0; r < 12; ++r) PutF64(twelve, r * 16, 100.0 + r);
  TopTenTable table{};
  EXPECT_EQ(DecodeTopTen(twelve, table), 10u);
  EXPECT_EQ(table[10].Win, 109.0);

  // Two and a half records: the half record is not taken, the rest of the table stays.
  TopTenTable partial{};
  partial[3] = {7, 7};
  // 40 bytes are two and a half records, so two are decoded and the preset entry 3 survives.
  EXPECT_EQ(DecodeTopTen(std::span(twelve).first(40), partial), 2u);
  EXPECT_EQ(partial[2].Win, 101.0);
  EXPECT_EQ(partial[3], (TopTenEntry{7, 7}));
}

// A NaN win and an infinite day each turn their whole record into a default entry, even though the
// other double of each record is an ordinary value.
TEST(TopTenFile, ValuesThatAreNotNumbersMakeFreeEntries) {
  Bytes bytes(2 * kTopTenRecordSize, 0);
  PutF64(bytes, 0, std::numeric_limits<double>::quiet_NaN());
  PutF64(bytes, 8, 45000);
  PutF64(bytes, 16, 500);
  PutF64(bytes, 24, std::numeric_limits<double>::infinity());
  TopTenTable table{};
  DecodeTopTen(bytes, table);
  EXPECT_EQ(table[1], TopTenEntry{});
  EXPECT_EQ(table[2], TopTenEntry{});
}

// Bytes 0 to 3 hold the token, byte 4 the text length followed by the text from byte 5, byte 50
// the filler length and 51 to 82 the filler, and bytes 83 to 91 are zero.
TEST(SeasonBlock, LaysOutTokenTextFillerAndZeroes) {
  const Bytes block = EncodeSeasonBlock({7, "Season 7"});
  ASSERT_EQ(block.size(), 92u);
  EXPECT_EQ(block[0], 7);
  EXPECT_EQ(block[1] | block[2] | block[3], 0);
  EXPECT_EQ(block[4], 8);
  EXPECT_EQ(std::memcmp(&block[5], "Season 7", 8), 0);
  EXPECT_EQ(block[50], 32);  // the filler is a 32-character text
  for (std::size_t i = 51; i < 83; ++i) EXPECT_GE(block[i], 0x20) << i;
  for (std::size_t i = 83; i < 92; ++i) EXPECT_EQ(block[i], 0) << i;

  EXPECT_EQ(DecodeSeasonBlock(block, ScoreSeason{}), (ScoreSeason{7, "Season 7"}));
  // The default block decodes to the default season rather than to the fallback passed in.
  EXPECT_EQ(DecodeSeasonBlock(EncodeSeasonBlock(ScoreSeason{}), {9, "x"}), ScoreSeason{});
}

TEST(SeasonBlock, DamagedBlocksDecodeWithinTheirFields) {
  // A negative token round-trips, so it is read as signed.
  Bytes block = EncodeSeasonBlock({-5, std::string(45, 'T')});
  // The text field spans bytes 5 to 49, so a length of 255 still yields only its 45 characters.
  block[4] = 255;  // a text length beyond the field
  const ScoreSeason wide = DecodeSeasonBlock(block, ScoreSeason{});
  EXPECT_EQ(wide.Token, -5);
  EXPECT_EQ(wide.TokenText, std::string(45, 'T'));

  // A block of only a token keeps the text it is laid over; one of nothing keeps everything.
  const Bytes token_only{3, 0, 0, 0};
  EXPECT_EQ(DecodeSeasonBlock(token_only, {1, "old"}), (ScoreSeason{3, "old"}));
  EXPECT_EQ(DecodeSeasonBlock({}, {4, "kept"}), (ScoreSeason{4, "kept"}));

  // Bytes past the 92-byte block are ignored.
  Bytes oversized = EncodeSeasonBlock({2, "two"});
  oversized.resize(500, 0xAB);
  EXPECT_EQ(DecodeSeasonBlock(oversized, ScoreSeason{}), (ScoreSeason{2, "two"}));
}

}  // namespace
}  // namespace zolbrant
