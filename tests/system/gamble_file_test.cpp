/*
 * Checks how TGamble keeps its record file in the game folder. StartUp writes a default record
 * when there is none and keeps the automatic double-up pick across starts. On a damaged file it
 * reports one notice, moves the bad bytes aside to a ".damaged" copy and writes a sound record.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "gamble/gamble.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace zolbrant {
namespace {

struct GambleFileFixture {
  test_data::TempFolder folder{"zolbrant-gamble"};
  GameSession session;
  GambleFileFixture() { session.GameFolder = folder.Path().string(); }
  std::string FilePath() const {
    return (folder.Path() / std::string(kGambleRecordFileName)).string();
  }
};

TEST(GambleFileTest, FirstStartWritesAWholeRecordWithTheDefaults) {
  GambleFileFixture f;
  TGamble gamble(f.session);
  gamble.StartUp();
  const auto bytes = ReadWholeFile(f.FilePath());
  ASSERT_TRUE(bytes);
  // A whole record is 65,200 bytes, and with no file yet it equals the encoding of a default
  // TGambleRecord.
  EXPECT_EQ(bytes->size(), 65200u);
  EXPECT_EQ(*bytes, EncodeGambleRecord(TGambleRecord{}));
  EXPECT_TRUE(gamble.TakeNotices().empty());
}

TEST(GambleFileTest, TheAutomaticPickIsKeptAcrossStarts) {
  GambleFileFixture f;
  {
    TGamble gamble(f.session);
    gamble.StartUp();
    gamble.SetDoubleUpAutoPick(kPickRed);
    // The refused value must not overwrite the pick saved by the line above.
    gamble.SetDoubleUpAutoPick(9);  // refused
  }
  TGamble again(f.session);
  again.StartUp();
  EXPECT_EQ(again.DoubleUpAutoPick(), kPickRed);
  EXPECT_TRUE(again.TakeNotices().empty());
}

TEST(GambleFileTest, ADamagedFileIsToldOnceKeptAsideAndWrittenSound) {
  GambleFileFixture f;
  TGambleRecord stored;
  stored.DoubleUpAutoPick = kHearts;
  Bytes bytes = EncodeGambleRecord(stored);
  bytes.resize(1000);  // cut short
  bytes[0] = 0x7F;     // and a drawn code no wheel has
  ASSERT_TRUE(WriteFileAtomic(f.FilePath(), bytes));

  TGamble gamble(f.session);
  gamble.StartUp();
  // The pick is still recovered from the remaining 1,000 bytes, so a damaged record is salvaged
  // instead of reset to defaults.
  EXPECT_EQ(gamble.DoubleUpAutoPick(), kHearts);
  EXPECT_EQ(gamble.TakeNotices().size(), 1u);
  // TakeNotices hands each notice over once; a second call finds none.
  EXPECT_TRUE(gamble.TakeNotices().empty());
  const auto aside = ReadWholeFile(f.FilePath() + ".damaged");
  ASSERT_TRUE(aside);
  EXPECT_EQ(*aside, bytes);
  const auto written = ReadWholeFile(f.FilePath());
  ASSERT_TRUE(written);
  // The rewritten file is full length and decodes with no faults, so the next start finds nothing
  // to report.
  EXPECT_EQ(written->size(), 65200u);
  EXPECT_TRUE(DecodeGambleRecord(*written).Faults.empty());

  TGamble next(f.session);
  next.StartUp();
  EXPECT_TRUE(next.TakeNotices().empty());
  EXPECT_EQ(next.DoubleUpAutoPick(), kHearts);
}

}  // namespace
}  // namespace zolbrant
