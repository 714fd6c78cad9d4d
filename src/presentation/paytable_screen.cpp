/*
 * Draws the paytable over the whole window and handles opening and closing it. Opening is refused
 * while the paytable already shows or a spin or game runs. Otherwise the flash timer and music
 * stop, the pending win is banked, and Draw stretches the reel window over the main area and
 * writes each anchored symbol's pays. Closing restores the layout through PrepScreen and
 * InitScreen, banks any win that arrived meanwhile and resets the payout display.
 */
#include "presentation/paytable_screen.h"

#include <cstdlib>

#include "engine/game_cycle.h"
#include "engine/text_format.h"
#include "presentation/text_drawing.h"

namespace zolbrant {
namespace {

constexpr int kPayFontPoints = 8;

}  // namespace

// X and Y are where the count-2 row starts; the higher counts follow below it, as NewDrawPayImages
// lays them out.
const std::array<PayAnchor, 12> kPayAnchors = {{
    {120, 113, kWildcard},
    {313, 113, kScatter},
    {418, 113, kThing},
    {609, 113, kMitclan},
    {114, 300, kTlaloc},
    {114, 395, kAce},
    {114, 490, kKing},
    {313, 208, kSidegod},
    {413, 208, kFlower},
    {620, 300, kQueen},
    {620, 395, kJack},
    {620, 490, kGoldSun},
}};

std::string PayText(const GameSession& session, int symbol, int count) {
  const std::int64_t pay =
      session.Pays.Paytable[static_cast<std::size_t>(symbol)][static_cast<std::size_t>(count)];
  // A zero or negative table entry gives an empty text, so the row for that count stays blank.
  if (pay <= 0) return {};
  // Exact money: pay x bet x the credit's value, in 1/10000 units. Line pays are multiples of
  // the bet per line and Scatters of the total bet, so each row says what the game pays.
  const std::int64_t bet = symbol == kScatter
                               ? std::int64_t{session.Bet.BetPerLine} * session.Bet.LinesPlayed
                               : std::int64_t{session.Bet.BetPerLine};
  // With pay 50, a bet per line of 2 and a raw denomination of 100, the raw amount is 10000, which
  // is one whole unit written with two decimals.
  const Currency amount =
      Currency::FromRaw(std::llabs(pay * bet * session.Machine.Denomination.raw));
  return std::to_string(count) + "  " + FormatMoney(amount, 2);
}

PaytableScreen::PaytableScreen(GameScreen& screen, GameCycle& cycle)
    : screen_(screen), cycle_(cycle) {}

void PaytableScreen::CollectWin() {
  GameSession& s = screen_.Context().Session;
  // Only a positive win is credited to the counters and saved; the win meters are zeroed in every
  // case.
  if (s.Meters.CurrentWin > 0) {
    s.Meters.Credits += s.Meters.CurrentWin;
    s.Counters.SessionWinLoss += s.Meters.CurrentWin;
    s.Counters.HistoryWinLoss += s.Meters.CurrentWin;
    cycle_.services().SaveProfile();
  }
  s.Meters.CurrentWin = 0;
  s.Meters.DisplayedWin = 0;
}

bool PaytableScreen::NewShowPayTable() {
  GameSession& s = screen_.Context().Session;
  // Open while already shown, mid-spin or mid-game, the call changes nothing and returns false.
  if (PaytableShown || s.Activity.SpinInProgress || cycle_.GameInProgress()) return false;
  cycle_.StopFlashTimer();
  PaytableShown = true;
  cycle_.sounds().StopMusicNew();
  CollectWin();
  Draw();
  return true;
}

void PaytableScreen::Draw() {
  Canvas& canvas = screen_.Context().Surfaces;
  // The window is stretched over the whole main area and the reel surface is made the same size,
  // so the picture is drawn unscaled at 0,0.
  canvas.SetReelWindow(Rect{0, 0, Canvas::kMainWidth, Canvas::kMainHeight});
  canvas.SetReelSurfaceSize(Canvas::kMainWidth, Canvas::kMainHeight);
  canvas.ShowReelWindow(true);
  canvas.Fill(Surface::Reel, kBlack);
  canvas.DrawItem(Surface::Reel, screen_.Context().Images.Find("Paytable"), 0, 0, 0);
  for (const PayAnchor& anchor : kPayAnchors) NewDrawPayImages(anchor.X, anchor.Y, anchor.Symbol);
  canvas.Present(Surface::Reel);
}

void PaytableScreen::NewDrawPayImages(int x, int y, int symbol) {
  const GameSession& s = screen_.Context().Session;
  // Counts 2 to 5 land at y, y+16, y+32 and y+48, each 3 pixels left of the anchor.
  for (int count = 5; count >= 2; --count) {
    const std::string text = PayText(s, symbol, count);
    if (text.empty()) continue;
    DrawOutlinedText(screen_.Context().Surfaces, Surface::Reel, text, "Verdana", x - 3,
                     y + 16 * count - 32, kPayFontPoints, true, false, kBlack, kWhite);
  }
}

void PaytableScreen::Redraw() {
  if (PaytableShown) Draw();
}

void PaytableScreen::ButtonClosePaytableClick() {
  if (PaytableShown) {
    PaytableShown = false;
    screen_.SetGameScreenShown(true);
    screen_.MeterRow().DrawGameBackground();
  }
  // Runs even when the paytable was not shown, so the game's reel window layout is put back in
  // every case.
  screen_.PrepScreen();
  screen_.InitScreen(true);
  // Opening collected the win; one won while it showed (autoplay) is the player's too.
  CollectWin();
  // The win meter is brought back to 0 after the collection.
  cycle_.UpdatePayout(0);
}

}  // namespace zolbrant
