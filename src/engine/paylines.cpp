#include "engine/paylines.h"

#include "engine/paytable.h"

namespace zolbrant {

void EnterPayLine(PayRules& pays, const MachineConfig& machine, int line, std::int32_t cell1,
                  std::int32_t cell2, std::int32_t cell3, std::int32_t cell4, std::int32_t cell5,
                  std::int32_t cell6, std::int32_t cell7) {
  auto& cells = pays.Paylines[line].Cells;
  for (int reel = 1; reel <= machine.ReelCount; ++reel) cells[reel] = 0;
  cells[1] = cell1;
  cells[2] = cell2;
  cells[3] = cell3;
  cells[4] = cell4;
  cells[5] = cell5;
  // Cells 6 and 7 are written only when those reels are in play, so the zero defaults of five-reel
  // calls never land there.
  if (machine.ReelCount >= 6) cells[6] = cell6;
  if (machine.ReelCount == 7) cells[7] = cell7;
}

void EnterPayLines(PayRules& pays, const MachineConfig& machine) {
  EnterPays(pays, machine);

  // Cells are numbered across the rows: 1..5 top, 6..10 middle, 11..15 bottom.
  if (machine.RowCount == 3 && machine.ReelCount == 5) {
    EnterPayLine(pays, machine, 1, 1, 2, 3, 4, 5);
    EnterPayLine(pays, machine, 2, 1, 2, 8, 4, 5);
    EnterPayLine(pays, machine, 3, 11, 12, 13, 14, 15);
    EnterPayLine(pays, machine, 4, 11, 12, 8, 14, 15);
    EnterPayLine(pays, machine, 5, 6, 7, 8, 9, 10);
    EnterPayLine(pays, machine, 6, 6, 12, 13, 14, 10);
    EnterPayLine(pays, machine, 7, 6, 2, 3, 4, 10);
    EnterPayLine(pays, machine, 8, 1, 7, 13, 9, 5);
    EnterPayLine(pays, machine, 9, 6, 7, 13, 9, 10);
    EnterPayLine(pays, machine, 10, 6, 7, 3, 9, 10);
    EnterPayLine(pays, machine, 11, 11, 7, 8, 9, 15);
    EnterPayLine(pays, machine, 12, 1, 7, 3, 9, 5);
    EnterPayLine(pays, machine, 13, 1, 7, 8, 9, 5);
    EnterPayLine(pays, machine, 14, 11, 7, 13, 9, 15);
    EnterPayLine(pays, machine, 15, 1, 12, 3, 14, 5);
    EnterPayLine(pays, machine, 16, 11, 2, 13, 4, 15);
    EnterPayLine(pays, machine, 17, 6, 2, 8, 4, 10);
    EnterPayLine(pays, machine, 18, 11, 7, 3, 9, 15);
    EnterPayLine(pays, machine, 19, 6, 2, 13, 4, 10);
    EnterPayLine(pays, machine, 20, 6, 12, 8, 14, 10);
  }

  // This runs after EnterPays above because it reads the paytable filled there.
  BuildWinCombos(pays, machine);
}

void ActivateAllPaylines(PayRules& pays) {
  for (int line = 1; line <= kPaylineCount; ++line) {
    pays.Paylines[line].Active = true;
    pays.Paylines[line].Colour = 0;
  }
}

void ClearLineResults(PayRules& pays) {
  for (int line = 1; line <= kPaylineCount; ++line) {
    Payline& payline = pays.Paylines[line];
    // These results are reset on every line, whether it is active or not.
    payline.Won = false;
    payline.WinSymbol = 0;
    payline.WinCount = 0;
    payline.WildsOnLine = 0;
  }
}

}  // namespace zolbrant
