/*
 * Keeps a fixed window of the last 2000 paid games' session returns and markers, in memory and in
 * a raw f64 file with no header. TGameWH loads the file at construction, shifts each new game in
 * at index 1 and rewrites the whole file after every game.
 */
#include "stats/game_wh.h"

#include <algorithm>

#include "persistence/record_codec.h"

namespace zolbrant {

WinHistory FreshWinHistory() {
  WinHistory history;
  // Index 0 stays 0 and is never written or shown.
  std::fill(history.FeatureMarks.begin() + 1, history.FeatureMarks.end(), 1.0);
  return history;
}

Bytes EncodeWinHistory(const WinHistory& history) {
  Bytes bytes(kHistoryFileSize, 0);
  RecordWriter out(bytes);
  for (std::size_t i = 1; i <= kHistoryLength; ++i) {
    out.F64(kHistoryReturnsAt + (i - 1) * 8, history.SpinReturn[i]);
    out.F64(kHistoryMarksAt + (i - 1) * 8, history.FeatureMarks[i]);
  }
  return bytes;
}

void DecodeWinHistory(std::span<const std::uint8_t> bytes, WinHistory& history) {
  // Trailing partial bytes are dropped, and bytes past 32000 are ignored. Values 0 to 1999 go to
  // the returns and the rest to the markers, so a 16004-byte file fills only the returns.
  const std::size_t values = std::min(bytes.size(), kHistoryFileSize) / 8;
  const RecordReader in(bytes);
  for (std::size_t v = 0; v < values; ++v) {
    HistorySeries& series = v < kHistoryLength ? history.SpinReturn : history.FeatureMarks;
    series[v % kHistoryLength + 1] = in.F64(v * 8);
  }
}

TGameWH::TGameWH(const GameSession& session, FileSystem& files)
    : session_(session), files_(files), history_(FreshWinHistory()) {
  LoadHistory();
}

std::string TGameWH::FilePath() const {
  return session_.GameFolder + "/" + std::string(kHistoryFileName);
}

void TGameWH::LoadHistory() {
  if (const auto bytes = files_.ReadWholeFile(FilePath())) DecodeWinHistory(*bytes, history_);
}

void TGameWH::SaveHistory() {
  files_.WriteFileAtomic(FilePath(), EncodeWinHistory(history_));
}

void TGameWH::AddSpin(double percent) {
  // Free games are skipped. The oldest game, at index 2000, falls off as elements 1 to 1999 move
  // up by one.
  if (session_.Activity.InFeature) return;
  for (HistorySeries* series : {&history_.SpinReturn, &history_.FeatureMarks})
    std::copy_backward(series->begin() + 1, series->end() - 1, series->end());
  history_.SpinReturn[1] = percent;
  history_.FeatureMarks[1] = 1.0;
  SaveHistory();
}

void TGameWH::ClearHistory() {
  files_.RemoveFile(FilePath());
  history_ = FreshWinHistory();
}

std::vector<double> ReturnSeries(const WinHistory& history) {
  // Reverses the series and stops before element 0.
  return {history.SpinReturn.rbegin(), history.SpinReturn.rend() - 1};
}

std::vector<double> MarkerSeries(const WinHistory& history) {
  std::vector<double> marks;
  for (std::size_t i = kHistoryLength; i >= 1; --i)
    if (history.FeatureMarks[i] > 0) marks.push_back(history.FeatureMarks[i]);
  return marks;
}

}  // namespace zolbrant
