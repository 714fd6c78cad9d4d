/*
 * Tests the win history. It is kept as 2000 paid-game returns followed by 2000 feature markers,
 * newest first, and saved as 4000 little-endian doubles. Tests check the byte layout, tolerant
 * decoding of short files, how TGameWH adds spins and clears, and the oldest-first chart series.
 * The sessions point at a missing folder, so every test runs in memory.
 */
#include "stats/game_wh.h"

#include <gtest/gtest.h>

#include <bit>

#include "platform/headless/memory_file_system.h"

namespace zolbrant {
namespace {

// Reads eight bytes at the offset as a little-endian double.
double F64At(const Bytes& bytes, std::size_t at) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= std::uint64_t{bytes[at + i]} << (8 * i);
  return std::bit_cast<double>(bits);
}

// A folder that is not there: the history works in memory and every save fails quietly.
GameSession UnwritableSession() {
  GameSession session;
  session.GameFolder = "/nonexistent-zolbrant-folder/game";
  return session;
}

// Entries are 1-based: SpinReturn[1] sits at byte 0, [2000] at 1999 × 8 = 15992, and markers start
// at 16000. A fresh history holds 1.0 in every marker.
TEST(WinHistoryFile, HoldsReturnsThenMarkersNewestFirst) {
  WinHistory history = FreshWinHistory();
  history.SpinReturn[1] = 97.5;
  history.SpinReturn[2000] = 12.25;
  history.FeatureMarks[2] = 3.0;
  const Bytes bytes = EncodeWinHistory(history);
  ASSERT_EQ(bytes.size(), 32000u);
  EXPECT_EQ(F64At(bytes, 0), 97.5);
  EXPECT_EQ(F64At(bytes, 15992), 12.25);
  EXPECT_EQ(F64At(bytes, 16000), 1.0);
  EXPECT_EQ(F64At(bytes, 16008), 3.0);

  WinHistory decoded{};
  DecodeWinHistory(bytes, decoded);
  EXPECT_EQ(decoded.SpinReturn, history.SpinReturn);
  EXPECT_EQ(decoded.FeatureMarks, history.FeatureMarks);
}

// 20 bytes hold two whole doubles plus half of a third. The third value and all markers keep what
// the history held before decoding.
TEST(WinHistoryFile, AShortFileFillsWholeValuesOnly) {
  WinHistory source = FreshWinHistory();
  source.SpinReturn[1] = 50;
  source.SpinReturn[2] = 60;
  source.SpinReturn[3] = 70;
  Bytes bytes = EncodeWinHistory(source);
  bytes.resize(20);  // two values and half of the third

  WinHistory history = FreshWinHistory();
  history.SpinReturn[3] = 5;
  DecodeWinHistory(bytes, history);
  EXPECT_EQ(history.SpinReturn[1], 50);
  EXPECT_EQ(history.SpinReturn[2], 60);
  EXPECT_EQ(history.SpinReturn[3], 5);
  EXPECT_EQ(history.FeatureMarks[1], 1.0);
}

// The 2001st spin pushes game 1 out of the 2000 slots. A spin during a feature adds nothing.
TEST(TGameWH, AddSpinKeepsTheLast2000PaidGamesNewestFirst) {
  GameSession session = UnwritableSession();
  MemoryFileSystem files;
  TGameWH history(session, files);
  for (int game = 1; game <= 2001; ++game) history.AddSpin(game);
  EXPECT_EQ(history.History().SpinReturn[1], 2001);
  EXPECT_EQ(history.History().SpinReturn[2000], 2);  // game 1 has dropped out
  EXPECT_EQ(history.History().FeatureMarks[2000], 1.0);

  session.Activity.InFeature = true;
  history.AddSpin(5);
  EXPECT_EQ(history.History().SpinReturn[1], 2001);
}

// Returns are reversed to oldest first, and unfilled slots read 0. The marker series drops markers
// not above zero: two of 2000 are dropped, leaving 1998. The newest kept one, entry 3, comes last.
TEST(TGameWH, ChartSeriesRunOldestFirstAndSkipMarkersNotAboveZero) {
  GameSession session = UnwritableSession();
  MemoryFileSystem files;
  TGameWH history(session, files);
  history.AddSpin(80);
  history.AddSpin(90);
  const std::vector<double> returns = ReturnSeries(history.History());
  ASSERT_EQ(returns.size(), 2000u);
  EXPECT_EQ(returns[1997], 0);
  EXPECT_EQ(returns[1998], 80);
  EXPECT_EQ(returns[1999], 90);
  EXPECT_EQ(MarkerSeries(history.History()), std::vector<double>(2000, 1.0));

  WinHistory odd = FreshWinHistory();
  odd.FeatureMarks[1] = 0;
  odd.FeatureMarks[2] = -1;
  odd.FeatureMarks[3] = 2.5;
  const std::vector<double> marks = MarkerSeries(odd);
  ASSERT_EQ(marks.size(), 1998u);
  EXPECT_EQ(marks.back(), 2.5);
}

// Clearing restores both arrays to a fresh history's values.
TEST(TGameWH, ClearHistoryStartsFresh) {
  GameSession session = UnwritableSession();
  MemoryFileSystem files;
  TGameWH history(session, files);
  history.AddSpin(80);
  history.ClearHistory();
  const WinHistory fresh = FreshWinHistory();
  EXPECT_EQ(history.History().SpinReturn, fresh.SpinReturn);
  EXPECT_EQ(history.History().FeatureMarks, fresh.FeatureMarks);
}

}  // namespace
}  // namespace zolbrant
