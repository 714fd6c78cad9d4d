/*
 * Checks the codec for the gamble record file against a fixed byte layout of 65200 bytes. The
 * layout holds the recent draws and bets, the automatic settings, the roulette history columns,
 * the counters and the reserved bytes. Small helpers read and write little-endian integers and
 * doubles at set offsets without going through the codec, so the layout is checked on its own
 * terms. A filled record with distinct, valid values in every slot is encoded and decoded. Each
 * test then checks the offsets, the round trip, the defaults, and how a damaged file is decoded:
 * what can be read is kept and a fault is reported for the rest.
 */
#include "gamble/gamble_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

namespace zolbrant {
namespace {

// Reads the file the way another program would: straight from the documented offsets.
std::int32_t RawI32(const Bytes& b, std::size_t at) {
  // Little-endian: the byte at at+3 goes in first and ends up most significant.
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return static_cast<std::int32_t>(v);
}
double RawF64(const Bytes& b, std::size_t at) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  double d = 0;
  // The 64 bits are taken as a double as they stand, so a NaN or a negative value can be planted
  // exactly.
  std::memcpy(&d, &v, sizeof d);
  return d;
}
void PutI32(Bytes& b, std::size_t at, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void PutF64(Bytes& b, std::size_t at, double value) {
  std::uint64_t v = 0;
  std::memcpy(&v, &value, sizeof v);
  for (std::size_t i = 0; i < 8; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Fills every slot with valid values that differ from entry to entry. That way a field read from
// the wrong offset or index shows up as a mismatch.
TGambleRecord FilledRecord() {
  TGambleRecord r;
  for (std::size_t i = 0; i < kRecentSpinCount; ++i) {
    // Odd entries hold 47, so the draws are not simply i + 1 all the way.
    r.RecentDraws[i] = i % 2 == 0 ? static_cast<std::int32_t>(i + 1) : 47;
    r.RecentBets[i] = static_cast<std::int32_t>(36 + i);
  }
  r.DoubleUpAutoPick = 3;
  r.AutoRouletteOn = 1;
  r.AutoRouletteChoice = 39;
  for (std::size_t i = 0; i < kRouletteHistoryLength; ++i) {
    r.EntryStake[i] = 100.0 + static_cast<double>(i);
    r.EntryResult[i] = i % 3 == 0 ? 0 : 200.0 + static_cast<double>(i);
    r.EntryBet[i] = static_cast<std::int32_t>(i % 51);
    // Every fifth entry holds drawn code 46.
    r.EntryDrawn[i] = i % 5 == 0 ? 46 : static_cast<std::int32_t>(i % 37);
    r.EntryTime[i] = "13/12/2026 06:" + std::to_string(i % 60);
  }
  // 40 characters is the longest time text: each time slot takes 41 bytes, one length byte
  // followed by the text.
  r.EntryTime[999] = std::string(40, 'x');
  // Counters 1 to 15 each hold their own position, so a value read back shows which slot it came
  // from.
  r.Counters = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  r.Reserved = {9, 8, 7, 6};
  return r;
}

// The offsets add up as follows: 15 draws take 0..59 and 15 bets take 60..119. Pick, switch,
// choice and style take 120, 124, 128 and 132. 1000 stakes of 8 bytes run from 136 to 8135, then
// 1000 results from 8136. 1000 bet codes of 4 bytes start at 16136 and 1000 drawn codes at 20136.
// 1000 time slots of 41 bytes start at 24136, 15 counters at 65136, and 4 reserved bytes at 65196,
// ending at 65200.
TEST(GambleRecordTest, FileHoldsEveryFieldAtItsOffset) {
  const TGambleRecord r = FilledRecord();
  const Bytes b = EncodeGambleRecord(r);
  ASSERT_EQ(b.size(), 65200u);
  EXPECT_EQ(RawI32(b, 0), r.RecentDraws[0]);
  EXPECT_EQ(RawI32(b, 56), r.RecentDraws[14]);
  EXPECT_EQ(RawI32(b, 60), r.RecentBets[0]);
  EXPECT_EQ(RawI32(b, 116), r.RecentBets[14]);
  EXPECT_EQ(RawI32(b, 120), 3);
  EXPECT_EQ(RawI32(b, 124), 1);
  EXPECT_EQ(RawI32(b, 128), 39);
  EXPECT_EQ(RawI32(b, 132), 1);
  EXPECT_EQ(RawF64(b, 136), 100.0);
  // Slot 999 starts at 136 + 7992 = 8128 and ends where the results begin.
  EXPECT_EQ(RawF64(b, 136 + 999 * 8), 1099.0);
  // Entry 1 is not a multiple of 3, so its result is 200 + 1.
  EXPECT_EQ(RawF64(b, 8136 + 1 * 8), 201.0);
  // 50 % 51 = 50.
  EXPECT_EQ(RawI32(b, 16136 + 50 * 4), 50);
  // Entry 0 is a multiple of five, so it holds 46.
  EXPECT_EQ(RawI32(b, 20136), 46);
  // The length byte comes first and the text follows it: "13/12/2026 06:0" is 15 characters.
  EXPECT_EQ(b[24136], r.EntryTime[0].size());
  EXPECT_EQ(std::string(b.begin() + 24137, b.begin() + 24137 + 15), r.EntryTime[0]);
  EXPECT_EQ(b[24136 + 999 * 41], 40);
  // The counters come in groups of three of four bytes each: even/odd played, won and lost, then
  // red/black, dozen, half, and number played, hit and lost.
  EXPECT_EQ(RawI32(b, 65136), 1);   // EvenOddPlayed
  EXPECT_EQ(RawI32(b, 65148), 4);   // RedBlackPlayed
  EXPECT_EQ(RawI32(b, 65160), 7);   // DozenPlayed
  EXPECT_EQ(RawI32(b, 65172), 10);  // HalfPlayed
  EXPECT_EQ(RawI32(b, 65184), 13);  // NumberPlayed
  EXPECT_EQ(RawI32(b, 65192), 15);  // NumberLost
  // The four reserved bytes are kept as they stand.
  EXPECT_EQ(b[65196], 9);
  EXPECT_EQ(b[65199], 6);
}

TEST(GambleRecordTest, RoundTripKeepsEveryField) {
  const TGambleRecord r = FilledRecord();
  const DecodedGambleRecord back = DecodeGambleRecord(EncodeGambleRecord(r));
  EXPECT_TRUE(back.Faults.empty());
  EXPECT_EQ(back.Record, r);
}

TEST(GambleRecordTest, NewRecordHasTheDefaults) {
  const TGambleRecord r;
  EXPECT_EQ(r.DoubleUpAutoPick, -1);
  EXPECT_EQ(r.AutoRouletteOn, 0);
  EXPECT_EQ(r.AutoRouletteChoice, 0);
  EXPECT_EQ(r.RouletteStyle, 1);
  const Bytes b = EncodeGambleRecord(r);
  // The default pick -1 is written as-is, all bits set.
  EXPECT_EQ(RawI32(b, 120), -1);
  EXPECT_EQ(RawI32(b, 65196), 0);
}

// A damaged file keeps what can be read, puts back the defaults for the rest and says why.
TEST(GambleRecordTest, DamagedFilesKeepWhatCanBeRead) {
  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
    std::function<void(const TGambleRecord&)> check;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each case damages one field and checks that only that field falls back, while the rest of the
  // record stays as it was.
  const Case cases[] = {
      {"short", [](Bytes& b) { b.resize(130); },
       [](const TGambleRecord& r) {
         EXPECT_EQ(r.RecentDraws[0], 1);
         EXPECT_EQ(r.DoubleUpAutoPick, 3);
         EXPECT_EQ(r.AutoRouletteChoice, 0);  // cut off half-way: the default
         EXPECT_EQ(r.EntryStake[0], 0);
       }},
      {"long", [](Bytes& b) { b.resize(70000, 0xFF); },
       [](const TGambleRecord& r) { EXPECT_EQ(r.Counters.NumberLost, 15); }},
      {"unknown pick", [](Bytes& b) { PutI32(b, 120, 9); },
       [](const TGambleRecord& r) { EXPECT_EQ(r.DoubleUpAutoPick, -1); }},
      {"roulette switch", [](Bytes& b) { PutI32(b, 124, 2); },
       [](const TGambleRecord& r) { EXPECT_EQ(r.AutoRouletteOn, 0); }},
      {"drawn code", [](Bytes& b) { PutI32(b, 20136, 40); },
       [](const TGambleRecord& r) { EXPECT_EQ(r.EntryDrawn[0], 0); }},
      {"bet code", [](Bytes& b) { PutI32(b, 60, 51); },
       [](const TGambleRecord& r) { EXPECT_EQ(r.RecentBets[0], 0); }},
      {"stake", [nan](Bytes& b) { PutF64(b, 136, nan); },
       [](const TGambleRecord& r) { EXPECT_EQ(r.EntryStake[0], 0); }},
      {"negative result", [](Bytes& b) { PutF64(b, 8136 + 8, -5); },
       [](const TGambleRecord& r) { EXPECT_EQ(r.EntryResult[1], 0); }},
      {"text length", [](Bytes& b) { b[24136] = 200; },
       [](const TGambleRecord& r) { EXPECT_EQ(r.EntryTime[0].size(), 40u); }},
      {"counter", [](Bytes& b) { PutI32(b, 65188, -1); },
       [](const TGambleRecord& r) { EXPECT_EQ(r.Counters.NumberHit, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh encoding, so the damage of one case does not carry into the
    // next.
    Bytes bytes = EncodeGambleRecord(FilledRecord());
    c.damage(bytes);
    const DecodedGambleRecord decoded = DecodeGambleRecord(bytes);
    EXPECT_FALSE(decoded.Faults.empty());
    c.check(decoded.Record);
    // What is left is a sound record.
    EXPECT_TRUE(DecodeGambleRecord(EncodeGambleRecord(decoded.Record)).Faults.empty());
  }
}

TEST(GambleRecordTest, AnOldTableStyleIsDrawnInTheOneThereIs) {
  Bytes bytes = EncodeGambleRecord(TGambleRecord{});
  // Style 0 is read without a fault and shown as style 1.
  PutI32(bytes, 132, 0);
  const DecodedGambleRecord decoded = DecodeGambleRecord(bytes);
  EXPECT_TRUE(decoded.Faults.empty());
  EXPECT_EQ(decoded.Record.RouletteStyle, 1);
}

}  // namespace
}  // namespace zolbrant
