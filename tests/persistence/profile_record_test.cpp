/*
 * Checks the fixed byte layout of the saved profile record. RecordWriter and RecordReader read and
 * write 32-bit ints, doubles, single bytes, 64-bit ints and length-prefixed short strings at given
 * offsets. A save must put each session field at its own offset in an 8139-byte record held in the
 * store, and loading must read the same offsets back. A save followed by a load and another save
 * must give the same bytes. The tests also cover the autoplay cutoff floor, cutting texts that are
 * too long, the random digit filler, and how marker names are formed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "persistence/game_definition.h"
#include "persistence/profile.h"
#include "persistence/record_codec.h"
#include "platform/headless/memory_file_system.h"
#include "platform/headless/memory_store.h"

namespace zolbrant {
namespace {

// Distinct values in every profile field, so a field written at another's offset shows.
GameSession SessionWithEveryField() {
  GameSession s;
  // Fourteen characters fill the history field exactly, so the double after it starts at 2064 + 1
  // length byte + 14 = 2079.
  s.Profile.GambleHistory = "01234567890123";
  s.Meters.BankBalance = -1234.5;
  s.Profile.DoubleUpsWon = 11;
  s.Profile.DoubleUpsLost = 12;
  // The save test reads these back at the offsets in their names: 13 at 2095, 16 as a single byte
  // at 7197 and 17.25 as a double at 7214.
  s.Profile.CarriedProfile = {.Reserved2095 = 13,
                              .Reserved7177 = 14,
                              .Reserved7181 = 15,
                              .Reserved7197 = 16,
                              .Reserved7214 = 17.25,
                              .Reserved8062 = 18,
                              .Reserved8070 = 19};
  s.Counters.FeaturesAwarded = 21;
  s.Counters.GamesPlayed = 22;
  // Exactly 20 characters, the full width of the name field, so the credits at 2107 + 1 + 20 =
  // 2128 sit right behind it.
  s.Profile.PlayerName = "Player Twenty Chars!";
  s.Meters.Credits = 98765;
  s.Bet.BetPerLine = 500;
  s.Options.ReelSpeed = 7;
  s.Options.WinCounterOn = true;
  s.Options.MusicOn = false;
  s.Options.FeatureMusicOn = true;
  s.Options.GreetingsOn = false;
  s.Options.SoundsOn = true;
  s.Options.SpinBeepOn = false;
  s.Options.ScatterSoundOn = true;
  s.Options.RunInWindow = true;
  s.Options.UltrafastMode = true;
  s.Best.BestGameWinBet = 23;
  s.Best.BestFeatureWinBet = 24;
  s.Counters.GamesAtLastFeature = 25;
  s.Counters.HistoryTurnover = 26.5;
  s.Counters.HistoryWinLoss = -27.5;
  s.Best.BestGameWin = 2800;
  s.Best.BestFeatureWin = 2900;
  // Fifty characters fill the check field, whose next field starts at 7238 + 51 = 7289.
  s.Best.BestGameWinCheck = std::string(50, 'c');
  s.Best.BestFeatureWinCheck = "feature check";
  s.Best.BestGameWinToken = 30;
  s.Best.BestFeatureWinToken = 31;
  s.Best.BestGameWinTokenText = "season 30";
  s.Best.BestFeatureWinTokenText = "season 31";
  s.Best.BestGameWinNote = "game note";
  s.Best.BestFeatureWinNote = "feature note";
  s.Options.AutoplayCutoff = 123456;
  s.Profile.ProgramPath = "/opt/zolbrant/zolbrant";
  s.Options.AutoCutoffOn = 1;
  s.Options.FeatureTimerSeconds = 33;
  s.Options.PlentoraSoundOn = true;
  s.Profile.FeatureLevel = 34;
  return s;
}

TEST(ProfileRecord, SavedRecordHasEveryFieldAtItsOffset) {
  GameSession s = SessionWithEveryField();
  s.ProfileValueName = kProfileValueNameText;
  // With no game folder, no profile file can be written, and the test reads only the store.
  s.GameFolder = "/nonexistent/zolbrant-profile-test";  // no such folder: only the store copy
  MemoryStore store;
  MemoryFileSystem files;
  PlayerProfile profile(s, store, files);
  profile.Save();

  const auto copy = store.Read("SOFTWARE\\MICROSOFT\\DIRECTX\\", kProfileValueNameText);
  ASSERT_TRUE(copy.has_value());
  // The record's fixed size; every offset below falls inside it.
  ASSERT_EQ(copy->size(), 8139u);
  // The same bytes are expected a second time under another key and value name.
  EXPECT_EQ(store.Read("SOFTWARE\\MICROSOFT\\WINDOWS\\",
                       "{FE0932642C2489AD6BA9CA-B9E4-6F22-D65E-6802144A}"),
            copy);
  // Saving sets the session's version, and the record holds that number at 2060.
  EXPECT_EQ(s.Profile.ProfileVersion, 901013);

  const RecordReader r(*copy);
  EXPECT_EQ(r.I32(0), 0);
  // Fixed text that does not come from the session.
  EXPECT_EQ(r.ShortString(2003, 20), "18.020708");
  EXPECT_EQ(r.I32(2024), 0);
  EXPECT_EQ(r.I32(2048), 0);
  EXPECT_EQ(r.I32(2060), 901013);
  EXPECT_EQ(r.ShortString(2064, 14), "01234567890123");
  EXPECT_EQ(r.F64(2079), -1234.5);
  EXPECT_EQ(r.I32(2087), 11);
  EXPECT_EQ(r.I32(2091), 12);
  EXPECT_EQ(r.I32(2095), 13);
  EXPECT_EQ(r.I32(2099), 21);
  EXPECT_EQ(r.I32(2103), 22);
  EXPECT_EQ(r.ShortString(2107, 20), "Player Twenty Chars!");
  EXPECT_EQ(r.F64(2128), 98765);
  EXPECT_EQ(r.I32(2136), 500);
  EXPECT_EQ(r.I32(2140), 7);
  // Each boolean option is stored as a 32-bit 1 or 0. In the order they are set above, they run
  // from WinCounterOn at 2144 to PlentoraSoundOn at 8082. The 1s and 0s alternate, so two swapped
  // flags would show.
  const std::map<std::size_t, std::int32_t> flags = {{2144, 1}, {2148, 0}, {2152, 1}, {2156, 0},
                                                     {7145, 1}, {7149, 0}, {7153, 1}, {7169, 1},
                                                     {7173, 1}, {8082, 1}};
  for (const auto& [offset, value] : flags) EXPECT_EQ(r.I32(offset), value) << offset;
  EXPECT_EQ(r.I32(7177), 14);
  EXPECT_EQ(r.I32(7181), 15);
  EXPECT_EQ(r.I32(7185), 23);
  EXPECT_EQ(r.I32(7189), 24);
  EXPECT_EQ(r.I32(7193), 25);
  // A single byte, which is why the next double starts at 7198 and not 7201.
  EXPECT_EQ(r.U8(7197), 16);
  EXPECT_EQ(r.F64(7198), 26.5);
  EXPECT_EQ(r.F64(7206), -27.5);
  EXPECT_EQ(r.F64(7214), 17.25);
  EXPECT_EQ(r.F64(7222), 2800);
  EXPECT_EQ(r.F64(7230), 2900);
  EXPECT_EQ(r.ShortString(7238, 50), std::string(50, 'c'));
  EXPECT_EQ(r.ShortString(7289, 50), "feature check");
  EXPECT_EQ(r.I32(7340), 30);
  EXPECT_EQ(r.I32(7344), 31);
  EXPECT_EQ(r.ShortString(7348, 50), "season 30");
  EXPECT_EQ(r.ShortString(7399, 50), "season 31");
  EXPECT_EQ(r.ShortString(7450, 50), "game note");
  EXPECT_EQ(r.ShortString(7501, 50), "feature note");
  EXPECT_EQ(r.F64(7552), 123456);
  // A 250-character field: 7560 + 1 + 250 = 7811, where the zero range up to 8062 begins.
  EXPECT_EQ(r.ShortString(7560, 250), "/opt/zolbrant/zolbrant");
  EXPECT_EQ(r.I32(8062), 18);
  EXPECT_EQ(r.I32(8066), 1);
  EXPECT_EQ(r.I32(8070), 19);
  EXPECT_EQ(r.I32(8074), 33);
  EXPECT_EQ(r.I32(8078), 0);
  EXPECT_EQ(r.I32(8086), 34);
  EXPECT_EQ(r.U8(8138), 0);

  // Filler: digits in both random ranges, stars between, zeros in the unused ranges.
  const auto all_of = [&](std::size_t from, std::size_t to, auto pred) {
    return std::all_of(copy->begin() + static_cast<long>(from),
                       copy->begin() + static_cast<long>(to), pred);
  };
  const auto digit = [](std::uint8_t c) { return c >= '0' && c <= '9'; };
  const auto zero = [](std::uint8_t c) { return c == 0; };
  EXPECT_TRUE(all_of(4, 1809, digit));
  EXPECT_TRUE(all_of(2160, 4404, digit));
  // The stars fill the gap between the 20-character text at 2003 (ending at 2003 + 21 = 2024), the
  // zero int at 2024, and the zero int at 2048.
  EXPECT_TRUE(all_of(2028, 2048, [](std::uint8_t c) { return c == '*'; }));
  for (const auto& [from, to] : std::map<std::size_t, std::size_t>{
           {1809, 2003}, {2052, 2060}, {4404, 7145}, {7157, 7169}, {7811, 8062}, {8110, 8138}}) {
    EXPECT_TRUE(all_of(from, to, zero)) << from;
  }
  // The save's seal: a mark, the first save's number and a checksum.
  EXPECT_EQ(std::string(copy->begin() + 8090, copy->begin() + 8094), "ZGEN");
  // The save's number is 1 here because this is the only save made with this store.
  EXPECT_EQ(r.I64(8094), 1);
}

// A record built by hand, with the rest left as zeros, loaded with no save before it. This shows
// that loading depends only on the offsets.
TEST(ProfileRecord, HandMadeRecordLoadsIntoTheSession) {
  ProfileRecord record{};
  RecordWriter w(record);
  w.I32(2060, 901013);
  w.ShortString(2064, 14, "22222222222222");
  w.F64(2079, 5e6);
  w.I32(2087, 3);
  w.I32(2091, 4);
  w.I32(2095, -5);
  w.I32(2099, 6);
  w.I32(2103, 700);
  w.ShortString(2107, 20, "Ann");
  w.F64(2128, 1500);
  w.I32(2136, 200);
  w.I32(2140, 20);
  w.I32(2144, 0);
  w.I32(2148, 1);
  w.I32(7145, 1);
  w.I32(7169, 1);
  w.I32(7177, 8);
  w.I32(7193, 650);
  w.U8(7197, 9);
  w.F64(7198, 140000);
  w.F64(7206, -1300);
  w.F64(7222, 4000);
  w.F64(7230, 9000);
  // 32 characters inside a 50-character field; the length byte limits what is read.
  w.ShortString(7289, 50, "0123456789abcdef0123456789abcdef");
  w.I32(7344, 12);
  w.ShortString(7501, 50, "note");
  // Just above the 5000 floor, so it loads unchanged.
  w.F64(7552, 5000.01);
  // Written but never read back: ProgramPath loads as empty.
  w.ShortString(7560, 250, "never read");
  w.I32(8066, 1);
  w.I32(8070, -7);
  w.I32(8074, 15);
  w.I32(8082, 1);
  w.I32(8086, 2);

  GameSession s;
  TransferRecordToGame(record, s);
  EXPECT_EQ(s.Profile.ProfileVersion, 901013);
  EXPECT_EQ(s.Profile.GambleHistory, "22222222222222");
  EXPECT_EQ(s.Meters.BankBalance, 5e6);
  EXPECT_EQ(s.Profile.DoubleUpsWon, 3);
  EXPECT_EQ(s.Profile.DoubleUpsLost, 4);
  EXPECT_EQ(s.Profile.CarriedProfile.Reserved2095, -5);
  EXPECT_EQ(s.Counters.FeaturesAwarded, 6);
  EXPECT_EQ(s.Counters.GamesPlayed, 700);
  EXPECT_EQ(s.Profile.PlayerName, "Ann");
  EXPECT_EQ(s.Meters.Credits, 1500);
  EXPECT_EQ(s.Bet.BetPerLine, 200);
  EXPECT_EQ(s.Options.ReelSpeed, 20);
  EXPECT_FALSE(s.Options.WinCounterOn);
  EXPECT_TRUE(s.Options.MusicOn);
  EXPECT_FALSE(s.Options.FeatureMusicOn);
  EXPECT_TRUE(s.Options.SoundsOn);
  EXPECT_FALSE(s.Options.SpinBeepOn);
  EXPECT_TRUE(s.Options.RunInWindow);
  EXPECT_FALSE(s.Options.UltrafastMode);
  EXPECT_EQ(s.Profile.CarriedProfile.Reserved7177, 8);
  EXPECT_EQ(s.Counters.GamesAtLastFeature, 650);
  EXPECT_EQ(s.Profile.CarriedProfile.Reserved7197, 9);
  EXPECT_EQ(s.Counters.HistoryTurnover, 140000);
  EXPECT_EQ(s.Counters.HistoryWinLoss, -1300);
  EXPECT_EQ(s.Best.BestGameWin, 4000);
  EXPECT_EQ(s.Best.BestFeatureWin, 9000);
  EXPECT_EQ(s.Best.BestFeatureWinCheck, "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(s.Best.BestFeatureWinToken, 12);
  EXPECT_EQ(s.Best.BestFeatureWinNote, "note");
  EXPECT_EQ(s.Options.AutoplayCutoff, 5000.01);
  EXPECT_EQ(s.Profile.ProgramPath, "");
  EXPECT_EQ(s.Options.AutoCutoffOn, 1);
  EXPECT_EQ(s.Profile.CarriedProfile.Reserved8070, -7);
  EXPECT_EQ(s.Options.FeatureTimerSeconds, 15);
  EXPECT_TRUE(s.Options.PlentoraSoundOn);
  EXPECT_EQ(s.Profile.FeatureLevel, 2);
}

TEST(ProfileRecord, EverySessionFieldSurvivesSaveAndLoad) {
  const GameSession original = SessionWithEveryField();
  ProfileRecord saved{};
  TransferGameToRecord(original, saved);
  GameSession loaded;
  TransferRecordToGame(saved, loaded);
  EXPECT_EQ(loaded.Profile.ProgramPath, "");  // written for others to read, never read back
  loaded.Profile.ProgramPath = original.Profile.ProgramPath;
  ProfileRecord again{};
  TransferGameToRecord(loaded, again);
  // Both records start zeroed, so even bytes that no field touches must match.
  EXPECT_EQ(again, saved);
}

TEST(ProfileRecord, AutoplayCutoffAtOrBelow5000IsRaised) {
  const struct {
    double stored, loaded;
  } cases[] = {
      {5000, 10000000}, {5000.01, 5000.01}, {0, 10000000}, {-1, 10000000}, {999999999, 999999999}};
  for (const auto& c : cases) {
    ProfileRecord record{};
    RecordWriter(record).F64(7552, c.stored);
    GameSession s;
    TransferRecordToGame(record, s);
    EXPECT_EQ(s.Options.AutoplayCutoff, c.loaded) << c.stored;

    // A save writes the raised value but leaves the session's own alone.
    s.Options.AutoplayCutoff = c.stored;
    ProfileRecord saved{};
    TransferGameToRecord(s, saved);
    EXPECT_EQ(RecordReader(saved).F64(7552), c.loaded) << c.stored;
    EXPECT_EQ(s.Options.AutoplayCutoff, c.stored);
  }
}

TEST(ProfileRecord, TextsStayInsideTheirFields) {
  GameSession s;
  s.Profile.PlayerName = std::string(40, 'N');
  s.Profile.GambleHistory = std::string(30, '2');
  s.Profile.ProgramPath = std::string(300, 'p');
  ProfileRecord record{};
  TransferGameToRecord(s, record);
  const RecordReader r(record);
  EXPECT_EQ(r.U8(2107), 20);
  // A 40-character name cut to 20 characters (length byte 20) must not spill into the credits at
  // 2128.
  EXPECT_EQ(r.F64(2128), 0);  // credits right behind the name are untouched
  EXPECT_EQ(r.U8(2064), 14);
  EXPECT_EQ(r.U8(7560), 250);
  // The 300-character path is cut to 250 characters, ending at 7811, so the int at 8062 stays 0.
  EXPECT_EQ(r.I32(8062), 0);

  // Length bytes beyond a field's size are read as the field's size.
  RecordWriter w(record);
  w.U8(2107, 255);
  // The note field's bytes are zero here, yet 50 of them are still read because the length is
  // clamped to the field size.
  w.U8(7501, 200);
  GameSession loaded;
  TransferRecordToGame(record, loaded);
  EXPECT_EQ(loaded.Profile.PlayerName, std::string(20, 'N'));
  EXPECT_EQ(loaded.Best.BestFeatureWinNote.size(), 50u);
}

TEST(ProfileRecord, BlankRecordAndItsDigitFiller) {
  // A fixed seed makes the filler the same on every run.
  Random rng(99);
  ProfileRecord blank;
  InitProfileRecord(blank, rng);
  const RecordReader r(blank);
  // A blank record sets a few defaults that are not zero: 1 at 7197 and 20 at 8074. The
  // played-games count, the cutoff and the history length stay zero.
  EXPECT_EQ(r.U8(7197), 1);
  EXPECT_EQ(r.I32(8074), 20);
  EXPECT_EQ(r.I32(2103), 0);
  EXPECT_EQ(r.F64(7552), 0);
  EXPECT_EQ(r.U8(2064), 0);

  // Digits are first characters of 0..254: '1' leads 111 of them, '2' 66, '0' only one.
  std::array<int, 10> counts{};
  for (int i = 0; i < 20; ++i) {
    InitProfileRecord(blank, rng);
    // Indexing by digit works only because every filler byte is '0'..'9', as the layout test
    // checks.
    for (std::size_t k = 4; k < 1809; ++k) ++counts[blank[k] - '0'];
    for (std::size_t k = 2160; k < 4404; ++k) ++counts[blank[k] - '0'];
  }
  // 1809 − 4 = 1805 and 4404 − 2160 = 2244 filler bytes, over 20 records, gives 80980 draws.
  const double draws = 20.0 * (1805 + 2244);
  // 111 from 1, 10–19 and 100–199; 66 from 2, 20–29 and 200–254; 11 from 9 and 90–99.
  EXPECT_NEAR(counts[1] / draws, 111.0 / 255, 0.01);
  EXPECT_NEAR(counts[2] / draws, 66.0 / 255, 0.01);
  EXPECT_NEAR(counts[9] / draws, 11.0 / 255, 0.005);
  EXPECT_LT(counts[0] / draws, 0.01);

  // Two saves of the same values differ only in the random filler.
  GameSession s = SessionWithEveryField();
  ProfileRecord first, second;
  // Each record is filled again from the same advancing generator, so the two fillers differ.
  InitProfileRecord(first, rng);
  TransferGameToRecord(s, first);
  InitProfileRecord(second, rng);
  TransferGameToRecord(s, second);
  std::size_t differing_outside_filler = 0, differing = 0;
  for (std::size_t k = 0; k < kProfileSize; ++k) {
    if (first[k] == second[k]) continue;
    ++differing;
    if (!((k >= 4 && k < 1809) || (k >= 2160 && k < 4404))) ++differing_outside_filler;
  }
  EXPECT_EQ(differing_outside_filler, 0u);
  EXPECT_GT(differing, 1000u);
}

TEST(ProfileRecord, MarkerNameIsTheInnerTextReversed) {
  // Only the text between the outer braces is reversed. Input without braces gives an empty pair.
  EXPECT_EQ(ProfileMarkerName("{A4412086-E56D-22F6-4E9B-AC9AB6DA9842C2462390EF}"),
            "{FE0932642C2489AD6BA9CA-B9E4-6F22-D65E-6802144A}");
  EXPECT_EQ(ProfileMarkerName("{ab}"), "{ba}");
  EXPECT_EQ(ProfileMarkerName("x"), "{}");
}

}  // namespace
}  // namespace zolbrant
