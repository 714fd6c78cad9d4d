#pragma once

namespace zolbrant {

// What is running now; gates re-entrant input while long operations pump messages.
struct ActivityFlags {
  bool SpinInProgress = false;
  bool InFeature = false;
  bool GambleActive = false;
  bool AutoplayActive = false;
  bool AppClosing = false;
  bool FeatureDisallowed = false;
  bool FlowerGamesRunning = false;  // the flower bonus's own free games: strips only gain wilds
  bool FlowerBonusRunning = false;  // the flower curtain and respins own the screen: no meters
};

}  // namespace zolbrant
