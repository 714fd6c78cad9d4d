#pragma once
#include "platform/canvas.h"
#include "platform/image_list.h"
#include "scores/high_scores.h"

namespace zolbrant {

// The full-screen top-ten table on the main surface: the "HSBack" picture, a darkened panel in
// a red frame, and for each place its rank, day (short date) and amount (credits / 100 as
// money without decimals), the best win marked with "*"; a free place shows only its rank.
// Does not present.
void DrawTopTen(Canvas& canvas, const ImageList& images, const THighScores& scores);

}  // namespace zolbrant
