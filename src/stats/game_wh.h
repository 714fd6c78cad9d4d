#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/session.h"
#include "platform/files.h"

namespace zolbrant {

inline constexpr std::string_view kHistoryFileName = "465E42A5-F183-83F5-FC6E-7BF1F4BE7355-ghs.txt";

inline constexpr std::size_t kHistoryLength = 2000;
// Index 1 is the most recent paid game; element 0 is unused.
using HistorySeries = std::array<double, kHistoryLength + 1>;

// History file: SpinReturn[1..2000] then FeatureMarks[1..2000], f64 each, no header.
inline constexpr std::size_t kHistoryReturnsAt = 0;
inline constexpr std::size_t kHistoryMarksAt = kHistoryLength * 8;
inline constexpr std::size_t kHistoryFileSize = 2 * kHistoryLength * 8;
static_assert(kHistoryFileSize == 32000);

struct WinHistory {
  HistorySeries SpinReturn{};    // session return in percent when each game settled
  HistorySeries FeatureMarks{};  // marker per game, 1.0 for every paid game
};

// No games: returns 0, markers 1.0.
WinHistory FreshWinHistory();
Bytes EncodeWinHistory(const WinHistory& history);
// Lays the whole values that bytes hold over history in file order (a short file fills what
// it holds); bytes past the record are ignored.
void DecodeWinHistory(std::span<const std::uint8_t> bytes, WinHistory& history);

// The history chart's series in order of addition, oldest game first: every return, and the
// markers above 0 (only a file written elsewhere holds others).
std::vector<double> ReturnSeries(const WinHistory& history);
std::vector<double> MarkerSeries(const WinHistory& history);

// The win history of the last 2000 paid games, kept in the game folder.
class TGameWH {
 public:
  // Starts fresh, then loads the file of session.GameFolder from files.
  TGameWH(const GameSession& session, FileSystem& files);

  // Both silent on failure: a missing or unreadable file keeps the values in memory, a failed
  // write leaves the old file.
  void LoadHistory();
  void SaveHistory();

  // Records a settled paid game (not a free game) with the session return in percent.
  void AddSpin(double percent);
  // Deletes the file and starts fresh; the console redraws the chart afterwards.
  void ClearHistory();

  const WinHistory& History() const { return history_; }

 private:
  std::string FilePath() const;

  const GameSession& session_;
  FileSystem& files_;
  WinHistory history_;
};

}  // namespace zolbrant
