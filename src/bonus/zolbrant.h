#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/feature_events.h"
#include "engine/feature_presenter.h"
#include "engine/reel_presenter.h"
#include "engine/session.h"
#include "engine/symbols.h"

namespace zolbrant {

class GameCycle;

// This title's own feature events: the start of the "Ridaruvivir" free games, the sun disk and
// the falling wilds inside them, and the flower bonus with its "Ruzivarodozi" games. It runs
// its sequences through the game cycle, which owns it.
class TZolbrant final : public FeatureEvents {
 public:
  explicit TZolbrant(GameCycle& cycle);

  // Three or more Scatters in a paid game: 20 free games at double pays.
  void StartFreeGames() override;
  // Plays the free games a quit or a crash interrupted (FreeGamesRemaining at WinMultiplier), as
  // the rest of the same feature, then the feature's games a flower bonus held back.
  void ResumeFreeGames() override;
  // Counts `count` awarded games up on the feature caption, one game per step.
  void CountUpAward(std::int32_t count, std::string_view suffix,
                    std::string_view soundName) override;
  // A Gold Sun on reel 3 after a free game: in the middle row the sun disk turns the picture
  // symbols wild; in the top or bottom row the sun disk shows and wilds fall. In the flower
  // games every reel then gains a wild.
  void AfterFreeGame() override;
  // The sun disk; with convert the picture symbols in view turn wild and the window pays again.
  void SunDiskEffect(bool convert);
  // One wild falls onto a random row of each reel; the window pays again.
  void DropWilds();
  // Four or more Flowers in the window during the free games start the flower bonus.
  void CheckFlowerBonus() override;
  void RunFlowerBonus();
  // Scatters Flowers over the Flasher-filled strips.
  void SeedFlowerStrips();
  // The meter row, unless the flower bonus has the screen.
  void DrawMeters(double shownWin) override;

  bool FlowerBonusRunning() const override { return session_.Activity.FlowerBonusRunning; }
  bool RespinsRunning() const { return respins_running_; }
  bool FlowerGamesRunning() const override;
  std::int32_t FlowerSymbol() const { return flower_symbol_; }
  std::int32_t SavedFreeGames() const { return session_.Feature.SuspendedFreeGames; }
  const HeldFlowerCells& HeldFlowers() const { return held_flowers_; }
  const WildDropRows& DropRows() const { return wild_drop_rows_; }

 private:
  // The feature from its bell to the automatic gamble; a new award is counted.
  void RunFreeGames(std::int32_t games, std::int32_t multiplier, bool new_award);
  // Clears the three flower flags however the bonus ends.
  void ClearFlowerFlags();
  // The best-win check at the end of a feature judges the whole feature win as a feature win.
  void FeatureBestWinCheck();

  GameCycle& cycle_;
  GameSession& session_;
  bool respins_running_ = false;
  std::int32_t flower_symbol_ = kFlower;
  WildDropRows wild_drop_rows_{};
  HeldFlowerCells held_flowers_{};
};

}  // namespace zolbrant
