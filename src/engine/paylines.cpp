#include "engine/paylines.h"

#include "engine/paytable.h"

namespace zolbrant {

void EnterPayLine(GameSession& session, int line, std::int32_t cell1, std::int32_t cell2,
                  std::int32_t cell3, std::int32_t cell4, std::int32_t cell5, std::int32_t cell6,
                  std::int32_t cell7) {
  auto& cells = session.Pays.Paylines[line].Cells;
  for (int reel = 1; reel <= session.Machine.ReelCount; ++reel) cells[reel] = 0;
  cells[1] = cell1;
  cells[2] = cell2;
  cells[3] = cell3;
  cells[4] = cell4;
  cells[5] = cell5;
  if (session.Machine.ReelCount >= 6) cells[6] = cell6;
  if (session.Machine.ReelCount == 7) cells[7] = cell7;
}

void EnterPayLines(GameSession& session) {
  EnterPays(session);

  // Cells are numbered across the rows: 1..5 top, 6..10 middle, 11..15 bottom.
  if (session.Machine.RowCount == 3 && session.Machine.ReelCount == 5) {
    EnterPayLine(session, 1, 1, 2, 3, 4, 5);
    EnterPayLine(session, 2, 1, 2, 8, 4, 5);
    EnterPayLine(session, 3, 11, 12, 13, 14, 15);
    EnterPayLine(session, 4, 11, 12, 8, 14, 15);
    EnterPayLine(session, 5, 6, 7, 8, 9, 10);
    EnterPayLine(session, 6, 6, 12, 13, 14, 10);
    EnterPayLine(session, 7, 6, 2, 3, 4, 10);
    EnterPayLine(session, 8, 1, 7, 13, 9, 5);
    EnterPayLine(session, 9, 6, 7, 13, 9, 10);
    EnterPayLine(session, 10, 6, 7, 3, 9, 10);
    EnterPayLine(session, 11, 11, 7, 8, 9, 15);
    EnterPayLine(session, 12, 1, 7, 3, 9, 5);
    EnterPayLine(session, 13, 1, 7, 8, 9, 5);
    EnterPayLine(session, 14, 11, 7, 13, 9, 15);
    EnterPayLine(session, 15, 1, 12, 3, 14, 5);
    EnterPayLine(session, 16, 11, 2, 13, 4, 15);
    EnterPayLine(session, 17, 6, 2, 8, 4, 10);
    EnterPayLine(session, 18, 11, 7, 3, 9, 15);
    EnterPayLine(session, 19, 6, 2, 13, 4, 10);
    EnterPayLine(session, 20, 6, 12, 8, 14, 10);
  }

  BuildWinCombos(session);
}

void ActivateAllPaylines(GameSession& session) {
  for (int line = 1; line <= kPaylineCount; ++line) {
    session.Pays.Paylines[line].Active = true;
    session.Pays.Paylines[line].Colour = 0;
  }
}

void ClearLineResults(GameSession& session) {
  for (int line = 1; line <= kPaylineCount; ++line) {
    Payline& payline = session.Pays.Paylines[line];
    payline.Won = false;
    payline.WinSymbol = 0;
    payline.WinCount = 0;
    payline.WildsOnLine = 0;
  }
}

}  // namespace zolbrant
