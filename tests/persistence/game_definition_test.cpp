/*
 * Tests the fixed-size game definition record: five length-prefixed texts and little-endian
 * integers at fixed offsets, decoded by DecodeGameDef and written back by EncodeGameDef byte for
 * byte. Texts are held to their field size in both directions, Init_GameDef clears the edited
 * fields, and the denomination is a count of ten-thousandths parsed from decimal text and
 * formatted with two decimals.
 */
#include "persistence/game_definition.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace zolbrant {
namespace {

// Writes a length byte then the characters, with no limit, so callers keep the text within its
// field.
void PutShortString(Bytes& b, std::size_t at, const std::string& s) {
  b[at] = static_cast<std::uint8_t>(s.size());
  std::memcpy(b.data() + at + 1, s.data(), s.size());
}
// Writes the low width bytes of v, least significant first; for example 0x01020304 over 4 bytes
// becomes 04 03 02 01.
void PutLE(Bytes& b, std::size_t at, std::uint64_t v, int width) {
  for (int i = 0; i < width; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A record laid out by hand, so an offset slip in the codec shows up.
Bytes HandMadeRecord() {
  Bytes b(kGameDefSize, 0);
  PutShortString(b, 0, "reserved one");
  PutShortString(b, 101, "reserved two");
  // All four bytes 0xFF, which must decode as a signed -1.
  PutLE(b, 292, static_cast<std::uint32_t>(-1), 4);
  PutLE(b, 296, 0x01020304, 4);
  PutLE(b, 300, 0x7FFFFFFF, 4);
  PutShortString(b, 304, "Zolbrant");
  PutShortString(b, 405, "pays left to right");
  PutShortString(b, 506, "scatters pay anywhere");
  PutLE(b, 608, 23, 4);
  // The two's-complement bytes of -250 over 8 bytes, decoding to a raw denomination of -250.
  PutLE(b, 616, static_cast<std::uint64_t>(-250), 8);
  return b;
}

TEST(GameDefinitionRecord, DecodesEveryFieldAtItsOffsetAndEncodesTheSameBytes) {
  const Bytes image = HandMadeRecord();
  const auto r = DecodeGameDef(image);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->ReservedText1, "reserved one");
  EXPECT_EQ(r->ReservedText2, "reserved two");
  EXPECT_EQ(r->FeatureType, -1);
  EXPECT_EQ(r->Reserved1, 0x01020304);
  EXPECT_EQ(r->Reserved2, 0x7FFFFFFF);
  EXPECT_EQ(r->GameName, "Zolbrant");
  EXPECT_EQ(r->PaytableText1, "pays left to right");
  EXPECT_EQ(r->PaytableText2, "scatters pay anywhere");
  EXPECT_EQ(r->GameType, 23);
  EXPECT_EQ(r->Denomination.raw, -250);
  // Encoding the decoded record must reproduce the hand-made bytes, zero padding included.
  EXPECT_EQ(EncodeGameDef(*r), image);
}

TEST(GameDefinitionRecord, NeedsAWholeRecordAndIgnoresWhatFollows) {
  Bytes image = HandMadeRecord();
  // One byte short of a record fails, as does an empty input.
  EXPECT_FALSE(DecodeGameDef(std::span(image).first(kGameDefSize - 1)));
  EXPECT_FALSE(DecodeGameDef(Bytes{}));
  const auto whole = DecodeGameDef(image);
  image.push_back(0xFF);
  // A trailing byte after a whole record leaves the decoded result unchanged.
  EXPECT_EQ(DecodeGameDef(image), whole);
}

TEST(GameDefinitionRecord, OverlongLengthBytesStayInsideTheirField) {
  Bytes image(kGameDefSize, 'x');
  // Every text field claims 255 characters and must be cut to its capacity: 100 bytes for most,
  // 190 for the second reserved text, which runs from 102 up to the feature type at 292.
  for (const std::size_t at : {0u, 101u, 304u, 405u, 506u}) image[at] = 255;
  const auto r = DecodeGameDef(image);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->ReservedText1, std::string(100, 'x'));
  EXPECT_EQ(r->ReservedText2, std::string(190, 'x'));
  EXPECT_EQ(r->GameName, std::string(100, 'x'));
  EXPECT_EQ(r->PaytableText2, std::string(100, 'x'));
}

TEST(GameDefinitionRecord, LongTextsAreCutWithoutSpillingIntoTheNextField) {
  GameDefRecord r;
  r.ReservedText2 = std::string(300, 'r');
  r.GameName = std::string(150, 'n');
  r.PaytableText1 = std::string(150, 'p');
  r.GameType = 23;
  const Bytes image = EncodeGameDef(r);
  ASSERT_EQ(image.size(), kGameDefSize);
  // The 300 characters are stored as 190, the most that fits before offset 292.
  EXPECT_EQ(image[101], 190);
  EXPECT_EQ(image[292], 0) << "feature type overwritten by the reserved text";
  EXPECT_EQ(image[405], 100);
  // A 'p' right after this length byte shows the game name, cut from 150 to 100, did not run into
  // this field.
  EXPECT_EQ(image[406], 'p');
  const auto back = DecodeGameDef(image);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GameName, std::string(100, 'n'));
  // The game type at 608 survives both long texts.
  EXPECT_EQ(back->GameType, 23);
}

TEST(GameDefinitionRecord, InitClearsTheEditedFieldsAndKeepsTheReservedTexts) {
  auto r = *DecodeGameDef(HandMadeRecord());
  Init_GameDef(r);
  EXPECT_EQ(r.FeatureType, 0);
  EXPECT_EQ(r.Reserved1, 0);
  EXPECT_EQ(r.Reserved2, 0);
  EXPECT_EQ(r.GameName, "");
  EXPECT_EQ(r.PaytableText1, "");
  EXPECT_EQ(r.PaytableText2, "");
  EXPECT_EQ(r.Denomination.raw, 0);
  EXPECT_EQ(r.ReservedText1, "reserved one");
  EXPECT_EQ(r.ReservedText2, "reserved two");
}

TEST(Denomination, ParsesDecimalTextToTenThousandthsWithTiesToEven) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  const struct {
    const char* text;
    std::optional<std::int64_t> raw;
  } cases[] = {
      {"0.02", 200},
      {"0.025", 250},
      {" 1.5 ", 15000},
      {"-0.02", -200},
      {"+3", 30000},
      {".5", 5000},
      {"5.", 50000},
      {"000.0200", 200},
      {"2e-2", 200},
      {"1E3", 10000000},
      {"0", 0},
      {"1e-400", 0},
      {"0.00005", 0},      // tie, stays even
      {"0.00015", 2},      // tie, up to even
      {"0.00025", 2},      // tie, down to even
      {"0.000250001", 3},  // above the tie
      {"0.000049999", 0},
      {"-0.00015", -2},
      {"922337203685477.5807", kMax},
      {"922337203685477.5808", std::nullopt},
      {"1e400", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"abc", std::nullopt},
      {"0,02", std::nullopt},
      {"1.2.3", std::nullopt},
      {"0x10", std::nullopt},
      {"1e", std::nullopt},
      {"--1", std::nullopt},
      {".", std::nullopt},
      {"nan", std::nullopt},
  };
  // Each text must parse to the given count of ten-thousandths, or fail when none is given; for
  // example 0.00015 is 1.5 ten-thousandths, a tie that goes to the even 2, and 0.00025 is 2.5 and
  // also goes to 2, while the largest accepted value is exactly the int64 maximum.
  for (const auto& c : cases) {
    const auto got = ParseDenomination(c.text);
    if (c.raw) {
      ASSERT_TRUE(got) << c.text;
      EXPECT_EQ(got->raw, *c.raw) << c.text;
    } else {
      EXPECT_FALSE(got) << c.text;
    }
  }
}

TEST(Denomination, FormatsWithTwoDecimalsRoundingHalvesAwayFromZero) {
  const struct {
    std::int64_t raw;
    const char* text;
  } cases[] = {
      {200, "0.02"},
      {250, "0.03"},
      {249, "0.02"},
      {0, "0.00"},
      {12345678, "1234.57"},
      {-250, "-0.03"},
      {-49, "0.00"},
      {10000, "1.00"},
      {std::numeric_limits<std::int64_t>::min(), "-922337203685477.58"},
  };
  // Rounding to hundredths sends halves away from zero: 250 is 0.025 and shows as 0.03, -250 as
  // -0.03, and -49 rounds to zero and shows with no sign.
  for (const auto& c : cases) EXPECT_EQ(FormatDenomination(Currency::FromRaw(c.raw)), c.text);
}

}  // namespace
}  // namespace zolbrant
