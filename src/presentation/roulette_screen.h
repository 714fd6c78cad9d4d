#pragma once
#include "gamble/roulette_view.h"
#include "presentation/screen_context.h"

namespace zolbrant {

// The roulette table on the reel window, switched to an 800 x 600 surface over the main window.
class RouletteScreen final : public RouletteView {
 public:
  explicit RouletteScreen(ScreenContext& screen) : screen_(screen) {}

  bool HasWheel() override;
  void OpenTable() override;
  void DrawTable(const RouletteTableContent& content) override;
  void DrawChip(const CardArea& bet) override;
  void ShowWheelFrame(std::int32_t frame) override;
  void DrawDrawnNumber(std::int32_t drawn) override;
  void DrawBlink(const CardArea& pocket, std::int32_t k, std::int32_t drawn,
                 const CardArea& bet) override;
  void Present() override;
  void CloseTable() override;

 private:
  void DrawHistory(const TGambleRecord& record);

  ScreenContext& screen_;
};

}  // namespace zolbrant
