/*
 * Checks the game definition file on a real disk. Read_GameDef and LoadGameDef fill a GameSession
 * only from a whole record with accepted values. FinalWriteGameFile turns editor input into a
 * record and writes it, and the file shipped in the source tree must equal what the writer makes
 * from ShippedGameDefinition. Each test works in its own temporary folder, made in SetUp and
 * removed in TearDown.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/session.h"
#include "persistence/game_definition.h"
#include "persistence/shipped_game_definition.h"
#include "platform/system/posix_file_system.h"

namespace zolbrant {
namespace {

namespace fs = std::filesystem;

class GameDefinitionFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, so the string's own buffer is passed and the
    // string then serves as the folder name.
    std::string pattern = (fs::temp_directory_path() / "zolbrant-gamedef-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of TearDown.
    fs::remove_all(folder_, ec);
  }
  std::string Path() const { return GameDefPath(folder_); }
  std::string folder_;
  PosixFileSystem files_;
};

TEST_F(GameDefinitionFile, StartUpReadFillsTheSessionFromAWholeRecord) {
  GameDefRecord r;
  r.GameName = "Zolbrant";
  r.GameType = 23;
  r.FeatureType = 4;
  r.Denomination = Currency::FromRaw(500);
  ASSERT_TRUE(files_.WriteFileAtomic(Path(), EncodeGameDef(r)));

  GameSession session;
  session.GameFolder = folder_;
  ASSERT_TRUE(Read_GameDef(files_, session));
  EXPECT_EQ(session.Machine.GameName, "Zolbrant");
  EXPECT_EQ(session.Machine.GameType, 23);
  EXPECT_EQ(session.Machine.FeatureType, 4);
  EXPECT_EQ(session.Machine.Denomination.raw, 500);
  EXPECT_EQ(session.ProfileValueName, "{A4412086-E56D-22F6-4E9B-AC9AB6DA9842C2462390EF}");
}

TEST_F(GameDefinitionFile, StartUpReadFailsOnAMissingShortOrUnreadableFileAndLeavesTheSession) {
  GameSession session;
  session.GameFolder = folder_;
  EXPECT_FALSE(Read_GameDef(files_, session));

  // A file one byte short of kGameDefSize is refused as Unreadable, and so is a folder standing
  // where the file should be.
  ASSERT_TRUE(files_.WriteFileAtomic(Path(), Bytes(kGameDefSize - 1, 0)));
  EXPECT_FALSE(Read_GameDef(files_, session));
  EXPECT_EQ(ReadGameFile(files_, folder_).Status, GameFileStatus::Unreadable);

  fs::remove(Path());
  fs::create_directory(Path());
  EXPECT_FALSE(Read_GameDef(files_, session));

  // After the three failed reads the session still holds its own defaults, so a failed read
  // changes nothing.
  EXPECT_EQ(session.Machine.GameType, 1);
  EXPECT_EQ(session.Machine.FeatureType, -1);
  EXPECT_EQ(session.Machine.Denomination.raw, 200);
  EXPECT_EQ(session.ProfileValueName, "");
}

TEST_F(GameDefinitionFile, StartUpRejectsValuesNoDefinitionHasAndTellsAMissingFolderApart) {
  const struct {
    const char* name;
    std::int32_t game_type;
    std::int32_t feature_type;
    std::int64_t denomination;
    GameDefLoad expected;
  } cases[] = {
      {"shipped values", 23, 4, 200, GameDefLoad::Loaded},
      {"nothing chosen in the editor", -1, -1, 1, GameDefLoad::Loaded},
      {"wide game type", 176000, 0, 10000000, GameDefLoad::Loaded},
      {"random denomination", 23, 4, 7937673433642970000, GameDefLoad::Damaged},
      {"no denomination", 23, 4, 0, GameDefLoad::Damaged},
      {"negative denomination", 23, 4, -200, GameDefLoad::Damaged},
      {"game type off the list", 1234567, 4, 200, GameDefLoad::Damaged},
      {"feature type off the list", 23, 30, 200, GameDefLoad::Damaged},
  };
  // Each case rewrites the same file. -1 for "nothing chosen" is accepted, while a zero, negative
  // or absurd denomination and a type off the list are Damaged. A Damaged load leaves the default
  // raw denomination of 200, and a Loaded one copies the record's value.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameDefRecord r;
    r.GameType = c.game_type;
    r.FeatureType = c.feature_type;
    r.Denomination = Currency::FromRaw(c.denomination);
    ASSERT_TRUE(files_.WriteFileAtomic(Path(), EncodeGameDef(r)));
    GameSession session;
    session.GameFolder = folder_;
    EXPECT_EQ(LoadGameDef(files_, session), c.expected);
    EXPECT_EQ(session.Machine.Denomination.raw,
              c.expected == GameDefLoad::Loaded ? c.denomination : 200);
  }

  GameSession session;
  session.GameFolder = folder_ + "/not there";
  // A missing game folder is reported apart from a missing or damaged file and gets its own
  // message naming the path.
  EXPECT_EQ(LoadGameDef(files_, session), GameDefLoad::FolderMissing);
  EXPECT_EQ(
      GameFolderMissingMessage(session.GameFolder),
      "The game folder " + folder_ + "/not there cannot be found. Please reinstall this game.");
}

TEST_F(GameDefinitionFile, EditorSaveRoundsTheDenominationAndKeepsTheReservedTexts) {
  GameDefRecord as_read;
  as_read.ReservedText1 = "kept one";
  as_read.ReservedText2 = "kept two";
  // Reserved1 is set only to show that the save does not keep it: it reads back as 0, while both
  // reserved texts survive.
  as_read.Reserved1 = 77;
  GameDefEditorInput input;
  // Each é is two bytes in UTF-8, so the name is 102 bytes; the saved name keeps 98 + one é, and
  // the second é, which does not fit whole, is dropped rather than split.
  input.GameName = std::string(98, 'n') + "\xC3\xA9\xC3\xA9";  // 102 bytes, 100 characters
  input.PaytableText1 = "Paytable one";
  input.DenominationText = "0.025";
  ASSERT_EQ(FinalWriteGameFile(files_, folder_, input, as_read), GameFileWrite::Written);

  const GameFileRead back = ReadGameFile(files_, folder_);
  ASSERT_EQ(back.Status, GameFileStatus::Found);
  // FinalWriteGameFile updates as_read to the record it wrote, so the read-back equals it.
  EXPECT_EQ(back.Record, as_read);
  EXPECT_EQ(back.Record.ReservedText1, "kept one");
  EXPECT_EQ(back.Record.ReservedText2, "kept two");
  EXPECT_EQ(back.Record.Reserved1, 0);
  EXPECT_EQ(back.Record.GameType, -1) << "no game type selected";
  EXPECT_EQ(back.Record.FeatureType, -1);
  EXPECT_EQ(back.Record.GameName, std::string(98, 'n') + "\xC3\xA9")
      << "cut to the field without splitting a character";
  EXPECT_EQ(back.Record.PaytableText1, "Paytable one");
  // 0.025 is stored exactly as raw 250, and only the formatting rounds it to two places, "0.03".
  EXPECT_EQ(back.Record.Denomination.raw, 250);
  EXPECT_EQ(FormatDenomination(back.Record.Denomination), "0.03");
}

TEST_F(GameDefinitionFile, EditorSaveWithABadDenominationWritesNothing) {
  GameDefEditorInput input;
  input.DenominationText = "two cents";
  GameDefRecord record;
  // The bad text is caught before any file is written.
  EXPECT_EQ(FinalWriteGameFile(files_, folder_, input, record), GameFileWrite::BadDenomination);
  EXPECT_FALSE(GameFileExists(files_, folder_));
  EXPECT_EQ(ReadGameFile(files_, folder_).Status, GameFileStatus::NotFound);

  // With good input, a missing folder fails at the write itself.
  EXPECT_EQ(FinalWriteGameFile(files_, folder_ + "/missing", ShippedGameDefinition(), record),
            GameFileWrite::WriteFailed);
}

// The definition committed to game/ must be what the writer makes today.
TEST_F(GameDefinitionFile, ShippedFileMatchesTheWriter) {
  GameDefRecord record;
  ASSERT_EQ(FinalWriteGameFile(files_, folder_, ShippedGameDefinition(), record),
            GameFileWrite::Written);
  const auto written = files_.ReadWholeFile(Path());
  const auto shipped =
      files_.ReadWholeFile(GameDefPath(std::string(ZOLBRANT_SOURCE_DIR) + "/game"));
  ASSERT_TRUE(written);
  // The two files are compared byte for byte, so any change to the writer or to
  // ShippedGameDefinition means the shipped file must be made again.
  ASSERT_TRUE(shipped) << "game/" << kGameDefFileName << " is missing; run zolbrant-gamedef game";
  EXPECT_EQ(*shipped, *written);

  GameSession session;
  session.GameFolder = std::string(ZOLBRANT_SOURCE_DIR) + "/game";
  ASSERT_TRUE(Read_GameDef(files_, session));
  EXPECT_EQ(session.Machine.GameName, "Zolbrant");
  EXPECT_EQ(session.Machine.GameType, 23);
  // The shipped file also reads back and carries raw denomination 100.
  EXPECT_EQ(session.Machine.Denomination.raw, 100);
}

}  // namespace
}  // namespace zolbrant
