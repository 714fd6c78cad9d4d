/*
 * Draws the console's roulette page as two side-by-side children: a scrolling table of history
 * rows and a grid of two-bar charts. Rows and charts are rebuilt from the gamble record and the
 * denomination on every call, so nothing is kept between frames.
 */
#include "app/roulette_page.h"

#include <imgui.h>

#include <cstddef>

#include "app/history_chart.h"
#include "gamble/roulette_history.h"

namespace zolbrant {

void DrawRoulettePage(const TGamble& gamble, Currency denomination) {
  const ImVec4 heading = ImGui::GetStyleColorVec4(ImGuiCol_CheckMark);
  const std::vector<RouletteHistoryRow> rows = RouletteHistoryRows(gamble.Record, denomination);
  ImGui::BeginChild("##roulette-history", ImVec2(430, 0), true);
  ImGui::TextColored(heading, "Roulette Win History");
  constexpr int kColumns = static_cast<int>(std::tuple_size_v<RouletteHistoryRow>);
  // The first row holds the column titles, so an empty list draws no table at all.
  if (!rows.empty() &&
      ImGui::BeginTable("##roulette-table", kColumns,
                        ImGuiTableFlags_Borders | ImGuiTableFlags_RowBg | ImGuiTableFlags_ScrollY |
                            ImGuiTableFlags_SizingFixedFit)) {
    // Freezing one row keeps the header visible while the body scrolls.
    ImGui::TableSetupScrollFreeze(0, 1);
    for (const std::string& title : rows.front()) ImGui::TableSetupColumn(title.c_str());
    ImGui::TableHeadersRow();
    // Only the rows in view are laid out: a thousand rows each frame would cost for nothing.
    ImGuiListClipper clipper;
    // The clipper counts data rows only, hence size - 1, and clipper row r is rows[r + 1]. With
    // 1001 rows it clips over 1000.
    clipper.Begin(static_cast<int>(rows.size()) - 1);
    while (clipper.Step()) {
      for (int r = clipper.DisplayStart; r < clipper.DisplayEnd; ++r) {
        ImGui::TableNextRow();
        for (const std::string& cell : rows[static_cast<std::size_t>(r) + 1]) {
          ImGui::TableNextColumn();
          ImGui::TextUnformatted(cell.c_str());
        }
      }
    }
    ImGui::EndTable();
  }
  ImGui::EndChild();
  ImGui::SameLine();
  ImGui::BeginChild("##roulette-statistics", ImVec2(0, 0), true);
  ImGui::TextColored(heading, "Roulette Statistics");
  ImGui::TextDisabled("each chart: bets lost, then bets won");
  const ImVec2 size(200, 150);
  int drawn = 0;
  for (const RouletteChart& chart : RouletteCharts(gamble.Record.Counters)) {
    ChartSeries bars{ChartSeries::Kind::Bars};
    bars.Values = {static_cast<double>(chart.Lost), static_cast<double>(chart.Won)};
    // Every second chart goes on the same line as the one before it, which gives two charts per
    // row.
    if (drawn % 2 == 1) ImGui::SameLine();
    DrawChart(chart.Title.c_str(), chart.Title, {bars}, size);
    ++drawn;
  }
  ImGui::EndChild();
}

}  // namespace zolbrant
