/*
 * Turns the session's bet, win and credit values into meter texts and paints the main surface:
 * background picture, button bar and the three meters. Old text is never erased; DrawMeters
 * repaints the background and bar under the meters each time. DrawGameBackground does the same
 * without the meters and always presents.
 */
#include "presentation/meters.h"

#include <cmath>

#include "engine/text_format.h"
#include "presentation/text_drawing.h"

namespace zolbrant {

MeterTexts FormatMeters(const CreditMeters& meters, const BetSettings& bet_settings,
                        const MachineConfig& machine, double shown_win, bool in_money) {
  // The total bet is kept as a double so that it can be multiplied by the credit's money value.
  const double bet = static_cast<double>(bet_settings.LinesPlayed) * bet_settings.BetPerLine;
  // In credits, 20 lines at 5 per line shows 100; in money, with a credit worth 0.01, the same bet
  // shows 1.00.
  if (!in_money) {
    return MeterTexts{
        std::to_string(static_cast<long long>(bet_settings.LinesPlayed) * bet_settings.BetPerLine),
        FormatValue("%-.0n", shown_win), FormatValue("%-.0n", std::fabs(meters.Credits))};
  }
  const double credit = machine.Denomination.ToDouble();
  return MeterTexts{FormatValue("%-.2m", bet * credit), FormatValue("%-.2m", shown_win * credit),
                    FormatValue("%-.2m", std::fabs(meters.Credits) * credit)};
}

void Meters::DrawBackgroundPicture() {
  const ImageItem* background = screen_.Images.Find("GameBG");
  // Without a GameBG picture the main surface is simply filled black.
  if (background == nullptr) {
    screen_.Surfaces.Fill(Surface::Main, kBlack);
    return;
  }
  screen_.Surfaces.StretchItem(Surface::Main, background,
                               Rect{0, 0, Canvas::kMainWidth, Canvas::kMainHeight}, 0);
}

void Meters::DrawBar() {
  // Frame 5 of the bar picture is used while autoplay runs, frame 0 otherwise.
  DrawBarFrame(screen_.Session.Activity.AutoplayActive ? 5 : 0);
}

void Meters::DrawBarFrame(int frame) {
  const ImageItem* bar = screen_.Images.Find("Buttons");
  if (bar == nullptr) return;
  screen_.Surfaces.DrawItem(Surface::Main, bar, 0, Canvas::kMainHeight - bar->FrameH(), frame);
}

void Meters::DrawGameBackground() {
  // Filled black first so that parts the picture leaves uncovered, or the whole surface when there
  // is no picture, end up black.
  screen_.Surfaces.Fill(Surface::Main, kBlack);
  DrawBackgroundPicture();
  DrawBar();
  screen_.Surfaces.Present(Surface::Main);
}

void Meters::DrawMeters(double shown_win, bool present) {
  GameSession& s = screen_.Session;
  // While the flower bonus runs nothing is drawn or presented, whatever `present` says.
  if (s.Activity.FlowerBonusRunning) return;
  DrawBackgroundPicture();
  DrawBar();
  const MeterTexts texts =
      FormatMeters(s.Meters, s.Bet, s.Machine, shown_win, screen_.Settings.ShowWinsInDollars);
  // The meters are drawn at 12 points.
  const int size = kMeterFontBase - 3;
  DrawPlainText(screen_.Surfaces, texts.Bet, "Verdana", kBetMeterX, kMeterY, size, true, false,
                kWhite);
  DrawPlainText(screen_.Surfaces, texts.Win, "Verdana", kWinMeterX, kMeterY, size, true, false,
                kWhite);
  DrawPlainText(screen_.Surfaces, texts.Credits, "Verdana", kCreditsMeterX, kMeterY, size, true,
                false, kWhite);
  if (present) screen_.Surfaces.Present(Surface::Main);
}

}  // namespace zolbrant
