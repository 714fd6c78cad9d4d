#pragma once
#include <array>

#include "presentation/screen_context.h"

namespace zolbrant {

// Pen colours of paylines 1..20 (element 0 unused).
inline constexpr std::array<Colour, 21> kPaylineColours = {Colour{},
                                                           Colour::Rgb(0x6666FF),
                                                           Colour::Rgb(0xCC6699),
                                                           Colour::Rgb(0x996699),
                                                           Colour::Rgb(0xCC6699),
                                                           Colour::Rgb(0xCC6666),
                                                           Colour::Rgb(0x669999),
                                                           Colour::Rgb(0x3399CC),
                                                           Colour::Rgb(0x999999),
                                                           Colour::Rgb(0x9966CC),
                                                           Colour::Rgb(0x666666),
                                                           Colour::Rgb(0xCC9966),
                                                           Colour::Rgb(0x6699CC),
                                                           Colour::Rgb(0xCC9966),
                                                           Colour::Rgb(0x663399),
                                                           Colour::Rgb(0x999966),
                                                           Colour::Rgb(0xCC9966),
                                                           Colour::Rgb(0x669999),
                                                           Colour::Rgb(0x6666FF),
                                                           Colour::Rgb(0xCC6666),
                                                           Colour::Rgb(0x999966)};

inline constexpr int kPaylinePen = 3;

// The point a payline passes through on a reel (1..) in a row (1..3) of the reel surface. The
// rows are 130 pixels apart, not 128, so the lines cross the gaps a little off the cell middle.
Point PaylinePoint(int reel, int row);

// Draws paylines first..last on the reel surface, leaving out line `skip` (0: none).
void DrawPayLine(ScreenContext& screen, int first, int last, int skip);

// The result of a game on the reels: the flashing of the won lines, animated scatters and
// wilds, and paylines shown over dimmed reels.
class WinDisplay {
 public:
  explicit WinDisplay(ScreenContext& screen);

  // The reels dimmed to alpha 145 on black, presented.
  void InitAlphaScreen();
  // Lines first..last over the dimmed reels, presented. The caller stops the flashing first.
  void DrawAlphaPayLines(int first, int last);

  // A spin starts: the first tick after it moves to the first won line.
  void Reset();
  // One 95 ms tick: every 16th tick moves on to the next won line (unless only scatters
  // paid); then the shown line is drawn.
  void FlashTimerTick();
  void FlashDrawReel(int line);

  int ShownLine() const { return shown_line_; }
  int FlashTickCount() const { return flash_tick_; }
  bool FlashPhase() const { return flash_phase_; }
  int ScatterFrame() const { return scatter_frame_; }
  int WildFrame() const { return wild_frame_; }

 private:
  ScreenContext& screen_;
  int tag_ = 0;  // 0..15: which tick of the shown line's 16
  int shown_line_ = 0;
  int flash_tick_ = 0;
  bool flash_phase_ = false;  // false: the highlight frame; true: the line's own symbol
  int scatter_frame_ = 0;
  int wild_frame_ = 0;
  int scatter_last_frame_ = 59;
  int wild_last_frame_ = 23;
};

}  // namespace zolbrant
