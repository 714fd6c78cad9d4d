/*
 * Draws a small chart with ImGui's draw list and chooses its value axis. AxisFor scans the finite
 * values of all series and tries steps from a fixed ladder until the rounded range needs at most
 * max_labels steps. DrawChart paints the background and a framed title, then the left labels from
 * that axis and bottom ticks that count entries. Each series is then drawn clipped to the plot,
 * with entry i placed evenly across the width of the longest series. HistoryChartSeries pairs the
 * history's returns, as a dash-dot-dot line, with its markers, as points.
 */
#include "app/history_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zolbrant {
namespace {

constexpr ImU32 kBackground = IM_COL32(0xF6, 0xF0, 0xDE, 255);
constexpr ImU32 kInk = IM_COL32(0, 0, 0, 255);
constexpr ImU32 kGrid = IM_COL32(0xC8, 0xBE, 0xA4, 255);
constexpr float kLeftAxisWidth = 46;
constexpr float kBottomAxisHeight = 18;

// A dash, a gap, a dot, a gap, a dot, a gap: lengths in pixels, drawn on the even entries.
constexpr float kDashDotDot[] = {7, 2, 1.5F, 2, 1.5F, 3};

// The remaining length of the current pattern part (`left`) and its index (`part`) carry across
// vertices, so the pattern runs on along the polyline instead of restarting at each point. A
// zero-length segment never enters the inner loop.
void DashDotDotLine(ImDrawList* draw, const std::vector<ImVec2>& points, ImU32 colour) {
  std::size_t part = 0;
  float left = kDashDotDot[0];
  for (std::size_t i = 1; i < points.size(); ++i) {
    ImVec2 from = points[i - 1];
    const ImVec2 to = points[i];
    float length = std::hypot(to.x - from.x, to.y - from.y);
    while (length > 0) {
      // The step ends at whichever comes first, the end of the pattern part or the end of the
      // segment. With 5 px of segment left and a fresh 7 px dash, the whole 5 px is drawn and 2 px
      // of the dash carry into the next segment.
      const float step = std::min(left, length);
      const float t = step / length;
      const ImVec2 at(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
      if (part % 2 == 0) draw->AddLine(from, at, colour, 1.0F);
      from = at;
      length -= step;
      left -= step;
      if (left <= 0) {
        part = (part + 1) % std::size(kDashDotDot);
        left = kDashDotDot[part];
      }
    }
  }
}

std::string Label(double value, double step) {
  char text[32];
  std::snprintf(text, sizeof text, step < 1 ? "%.1f" : "%.0f", value);
  return text;
}

}  // namespace

ChartAxis AxisFor(const std::vector<ChartSeries>& series, int max_labels) {
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  for (const ChartSeries& s : series) {
    for (double v : s.Values) {
      if (!std::isfinite(v)) continue;
      low = std::min(low, v);
      high = std::max(high, v);
    }
  }
  // No finite value was found, so the axis keeps its defaults of 0 to 10 in steps of 10.
  if (low > high) return {};
  // Bars stand on 0.
  for (const ChartSeries& s : series) {
    // Widening to 0 keeps y_of(0), where bars start, inside the axis.
    if (s.Style == ChartSeries::Kind::Bars && !s.Values.empty()) low = std::min(low, 0.0);
  }
  ChartAxis axis;
  for (double step : {10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0, 2000.0, 5000.0, 1e4,
                      2e4,  5e4,  1e5,  1e6,   1e7,   1e8,   1e9,    1e10,   1e11,   1e12}) {
    axis.Step = step;
    axis.Min = std::floor(low / step) * step;
    axis.Max = std::ceil(high / step) * step;
    // When every value is the same multiple of the step, for example all 20, Min and Max would
    // both be 20. Adding a step keeps the range above zero, which y_of divides by.
    if (axis.Max == axis.Min) axis.Max += step;
    // With values from 0 to 950 and 8 labels, step 100 gives 10 steps, but step 200 gives 0 to
    // 1000 in 5 steps and is kept. If no step fits, the last one, 1e12, stands.
    if ((axis.Max - axis.Min) / step <= max_labels) break;
  }
  return axis;
}

std::vector<ChartSeries> HistoryChartSeries(const WinHistory& history) {
  return {
      ChartSeries{ChartSeries::Kind::DashDotDotLine, IM_COL32(0xE0, 0x10, 0x10, 255),
                  ReturnSeries(history)},
      ChartSeries{ChartSeries::Kind::Points, IM_COL32(0x10, 0xA0, 0x20, 255),
                  MarkerSeries(history)},
  };
}

void DrawChart(const char* id, const std::string& title, const std::vector<ChartSeries>& series,
               ImVec2 size) {
  ImGui::PushID(id);
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  // Dummy reserves the area in ImGui's layout so that later items are placed below the chart.
  ImGui::Dummy(size);
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const ImVec2 end(origin.x + size.x, origin.y + size.y);
  draw->AddRectFilled(origin, end, kBackground, 3.0F);

  // The title in a frame of its own across the top.
  const ImVec2 title_size = ImGui::CalcTextSize(title.c_str());
  const ImVec2 title_at(origin.x + (size.x - title_size.x) / 2, origin.y + 5);
  draw->AddRect(ImVec2(title_at.x - 6, title_at.y - 2),
                ImVec2(title_at.x + title_size.x + 6, title_at.y + title_size.y + 2), kInk);
  draw->AddText(title_at, kInk, title.c_str());

  const ImVec2 plot_min(origin.x + kLeftAxisWidth, title_at.y + title_size.y + 12);
  const ImVec2 plot_max(end.x - 10, end.y - kBottomAxisHeight - 4);
  const ChartAxis axis = AxisFor(series);
  // A few pixels inside the axis ends, so a line at the lowest value is not lost in the axis.
  constexpr float kInset = 6;
  const auto y_of = [&](double v) {
    const double t = (v - axis.Min) / (axis.Max - axis.Min);
    // With Min 0 and Max 100, the value 0 lands 6 px above plot_max.y and 100 lands 6 px below
    // plot_min.y.
    return static_cast<float>(plot_max.y - kInset - t * (plot_max.y - plot_min.y - 2 * kInset));
  };
  // The left axis: labels only, no line and no grid across the plot.
  for (double v = axis.Min; v <= axis.Max + axis.Step / 2; v += axis.Step) {
    const std::string label = Label(v, axis.Step);
    const ImVec2 label_size = ImGui::CalcTextSize(label.c_str());
    draw->AddText(ImVec2(plot_min.x - 6 - label_size.x, y_of(v) - label_size.y / 2), kInk,
                  label.c_str());
  }
  draw->AddLine(ImVec2(plot_min.x, plot_max.y), plot_max, kGrid);

  std::size_t count = 0;
  for (const ChartSeries& s : series) count = std::max(count, s.Values.size());
  const auto x_of = [&](std::size_t i) {
    if (count <= 1) return plot_min.x;
    return plot_min.x +
           (plot_max.x - plot_min.x) * static_cast<float>(i) / static_cast<float>(count - 1);
  };
  // The bottom axis counts the entries.
  if (count > 1) {
    // For 150 entries the tick is 50, giving labels 0, 50, 100 and 150. The last label's index is
    // clamped to 149, so it sits at the right edge of the plot.
    const std::size_t tick = count > 1000 ? 500 : count > 100 ? 50 : count > 20 ? 5 : 1;
    for (std::size_t i = 0; i <= count; i += tick) {
      const std::size_t at = std::min(i, count - 1);
      const std::string label = std::to_string(i);
      const float x = x_of(at);
      draw->AddLine(ImVec2(x, plot_max.y), ImVec2(x, plot_max.y + 3), kInk);
      const ImVec2 label_size = ImGui::CalcTextSize(label.c_str());
      // A label near the right end is pulled left so it stays 2 px inside the chart.
      const float label_x = std::min(x - label_size.x / 2, end.x - 2 - label_size.x);
      draw->AddText(ImVec2(label_x, plot_max.y + 4), kInk, label.c_str());
    }
  }

  // The 2 px margin lets points and lines on the plot's edges show whole.
  draw->PushClipRect(ImVec2(plot_min.x - 2, plot_min.y - 2), ImVec2(plot_max.x + 2, plot_max.y + 2),
                     true);
  for (const ChartSeries& s : series) {
    switch (s.Style) {
      case ChartSeries::Kind::DashDotDotLine: {
        std::vector<ImVec2> points;
        points.reserve(s.Values.size());
        for (std::size_t i = 0; i < s.Values.size(); ++i) {
          points.emplace_back(x_of(i), y_of(s.Values[i]));
        }
        DashDotDotLine(draw, points, s.Colour);
        break;
      }
      case ChartSeries::Kind::Points:
        for (std::size_t i = 0; i < s.Values.size(); ++i) {
          const ImVec2 p(x_of(i), y_of(s.Values[i]));
          draw->AddRectFilled(ImVec2(p.x - 1, p.y - 1), ImVec2(p.x + 1, p.y + 1), s.Colour);
        }
        break;
      case ChartSeries::Kind::Bars: {
        // Each bar takes 70% of one entry's share of the width, and never less than 2 px.
        const float width =
            std::max(2.0F, (plot_max.x - plot_min.x) /
                               static_cast<float>(std::max<std::size_t>(count, 1)) * 0.7F);
        for (std::size_t i = 0; i < s.Values.size(); ++i) {
          const float x = x_of(i);
          draw->AddRectFilled(ImVec2(x - width / 2, y_of(s.Values[i])),
                              ImVec2(x + width / 2, y_of(0)), s.Colour);
        }
        break;
      }
    }
  }
  draw->PopClipRect();
  ImGui::PopID();
}

}  // namespace zolbrant
