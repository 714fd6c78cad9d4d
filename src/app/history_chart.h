#pragma once
#include <imgui.h>

#include <string>
#include <vector>

#include "stats/game_wh.h"

namespace zolbrant {

// A small chart drawn with ImGui's own drawing: a framed title, a left axis with labels, a
// bottom axis, and its series placed by order of addition, the first at the left.
struct ChartSeries {
  enum class Kind { DashDotDotLine, Points, Bars };
  Kind Style = Kind::DashDotDotLine;
  ImU32 Colour = IM_COL32(220, 0, 0, 255);
  std::vector<double> Values;
};

struct ChartAxis {
  double Min = 0;
  double Max = 10;
  double Step = 10;  // between labels; a multiple of 10 (or a tenth of one for tiny ranges)
};

// The left axis for every value of the series: from a multiple of the step below the smallest
// to one above the largest, with at most max_labels + 1 labels.
ChartAxis AxisFor(const std::vector<ChartSeries>& series, int max_labels = 8);

// The win history as the chart shows it: the session return of each game as a red line, the
// oldest game leftmost, and the markers above 0 as green points.
inline constexpr char kHistoryChartTitle[] = "Game Win History Percentage: Last 2000 Spins";
std::vector<ChartSeries> HistoryChartSeries(const WinHistory& history);

// Draws the chart at the cursor, size in pixels.
void DrawChart(const char* id, const std::string& title, const std::vector<ChartSeries>& series,
               ImVec2 size);

}  // namespace zolbrant
