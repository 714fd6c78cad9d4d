#pragma once
#include <cstdint>
#include <string>

#include "gamble/card_rules.h"
#include "gamble/gamble_record.h"

namespace zolbrant {

// What the roulette table shows besides its picture.
struct RouletteTableContent {
  const TGambleRecord& Record;    // the recent strips
  std::string StakeText;          // "500 ($5.00)"
  std::string Recommendation;     // the line under the stake; empty while a bet is in play
  bool BestWinReachable = false;  // a straight win would beat the best wins
};

// How the roulette is shown: on the reel window switched to an 800 x 600 surface that fills
// the main window. Only the calls that say so present the picture.
class RouletteView {
 public:
  virtual ~RouletteView() = default;

  // The wheel picture exists: without it there is no roulette to play.
  virtual bool HasWheel() = 0;
  // The reel window becomes the 800 x 600 table surface over the whole main window.
  virtual void OpenTable() = 0;
  virtual void DrawTable(const RouletteTableContent& content) = 0;
  virtual void DrawChip(const CardArea& bet) = 0;
  // One frame 0..11 of the turning wheel, presented.
  virtual void ShowWheelFrame(std::int32_t frame) = 0;
  virtual void DrawDrawnNumber(std::int32_t drawn) = 0;
  // Blink k (1..10) on the winning pocket; the chip goes back on the bet.
  virtual void DrawBlink(const CardArea& pocket, std::int32_t k, std::int32_t drawn,
                         const CardArea& bet) = 0;
  virtual void Present() = 0;
  // The reel window goes back to its place, blank.
  virtual void CloseTable() = 0;
};

// Shows nothing; the wheel is there, so the automatic roulette runs.
class NullRouletteView : public RouletteView {
 public:
  bool HasWheel() override { return true; }
  void OpenTable() override {}
  void DrawTable(const RouletteTableContent&) override {}
  void DrawChip(const CardArea&) override {}
  void ShowWheelFrame(std::int32_t) override {}
  void DrawDrawnNumber(std::int32_t) override {}
  void DrawBlink(const CardArea&, std::int32_t, std::int32_t, const CardArea&) override {}
  void Present() override {}
  void CloseTable() override {}
};

}  // namespace zolbrant
