#pragma once
#include <array>
#include <string>

#include "presentation/game_screen.h"

namespace zolbrant {

class GameCycle;

// Where the pays of a symbol are written on the "Paytable" picture.
struct PayAnchor {
  int X;
  int Y;
  int Symbol;
};
// Twelve symbols in the order they are written; Morvishface has its pays painted in.
extern const std::array<PayAnchor, 12> kPayAnchors;

// The text written for `count` of a symbol at the current bet: the count, two spaces and the
// pay as money; empty when that count pays nothing.
std::string PayText(const GameSession& session, int symbol, int count);

// The paytable: the "Paytable" picture with what each count of each symbol pays at the
// current bet, shown in the reel window stretched over the whole window. While it is shown no
// key but Alt+F4 does anything; "&Return to game" (the window's own button) closes it.
class PaytableScreen {
 public:
  static constexpr char kReturnCaption[] = "&Return to game";

  PaytableScreen(GameScreen& screen, GameCycle& cycle);

  bool PaytableShown = false;

  // Does nothing while it is shown or a game runs. The win waiting on the meter is collected
  // first: showing the pays must not cost the player a win. True when it opened.
  bool NewShowPayTable();
  void NewDrawPayImages(int x, int y, int symbol);
  // The window changed size while it is shown: cover it again.
  void Redraw();
  void ButtonClosePaytableClick();

 private:
  void Draw();
  void CollectWin();

  GameScreen& screen_;
  GameCycle& cycle_;
};

}  // namespace zolbrant
