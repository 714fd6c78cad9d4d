// Random player input over many paid games on the real game cycle: keys and bursts of them
// arrive at random moments, inside spins, waits, count-ups, free games and the flower bonus.
// Whatever arrives, the money adds up, every free game awarded is played and no paid game
// starts inside another. ZOLBRANT_SOAK_GAMES and ZOLBRANT_SOAK_SEEDS make the run longer
// (scripts/soak.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "bonus/zolbrant_cycle.h"
#include "engine/paylines.h"
#include "engine/reels.h"
#include "engine/symbols.h"
#include "platform/headless/virtual_host.h"

namespace zolbrant {
namespace {

std::int64_t FromEnvironment(const char* name, std::int64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::atoll(text) : fallback;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Keeps the books of a machine from what it shows and reports: the bets it took, the wins it
// ended its games with, the free games it awarded and the ones it played.
class Books final : public GameServices, public NullGamePresenter {
 public:
  explicit Books(const GameSession& session) : s_(session) {}

  void Open() {
    start_total_ = Total();
    start_turnover_ = s_.Counters.HistoryTurnover;
  }

  // --- GameServices ---
  void PaidGameStarting() override {
    if (games_running_ > 0) ++overlaps_;
    ++games_running_;
    turnover_at_start_ = s_.Counters.HistoryTurnover;
  }
  void PaidGameEnded() override {
    --games_running_;
    ++games_;
    // A game that failed before it took its bet has no win of its own: the meter still shows
    // the last one's.
    if (s_.Counters.HistoryTurnover != turnover_at_start_) wins_ += s_.Meters.CurrentWin;
    Check();
  }
  // Every win of a spin is judged here: a paid spin's win with three Scatters awards the free
  // games, whatever then happens to them.
  BestWinOutcome CheckBestWins() override {
    if (!s_.Activity.InFeature && !s_.Activity.FeatureDisallowed &&
        s_.Feature.ScatterCount >= s_.Machine.RowCount)
      awarded_ += 20;
    return {};
  }

  // --- NullGamePresenter: the captions tell the games awarded and played ---
  void UpdateFeatureLabel(const std::string& text, bool visible) override {
    // The award count-up shows the running caption again first: that is no new game.
    if (!visible || text == caption_) return;
    caption_ = text;
    if (EndsWith(text, " Free Games Remaining.") ||
        EndsWith(text, " Ruzivarodozi Games Remaining.")) {
      ++played_;
    } else if (EndsWith(text, " Extra Free Games. ")) {
      ++awarded_;  // one caption per game counted up
    }
  }
  void ShowHeldFlowers(const HeldFlowerCells& cells) override {
    held_ = static_cast<int>(std::count(cells.begin(), cells.end(), kFlower));
  }
  void HideHeldFlowers() override {
    // Each held Flower is one Ruzivarodozi game.
    awarded_ += held_;
    held_ = 0;
  }

  std::int64_t Games() const { return games_; }
  std::int64_t Overlaps() const { return overlaps_; }
  std::int64_t FreeGamesAwarded() const { return awarded_; }
  std::int64_t FreeGamesPlayed() const { return played_; }
  const std::string& FirstFault() const { return fault_; }

 private:
  double Total() const { return s_.Meters.Credits + s_.Meters.BankBalance + s_.Meters.CurrentWin; }

  // After a paid game: the credits, the bank and the win on the meter are what the player
  // started with, plus the wins, less the bets; every free game awarded so far was played.
  void Check() {
    if (!fault_.empty()) return;
    const double bets = s_.Counters.HistoryTurnover - start_turnover_;
    const double expected = start_total_ + wins_ - bets;
    std::ostringstream text;
    if (std::fabs(Total() - expected) > 0.5) {
      text << "after game " << games_ << " the machine holds " << Total() << ", the books say "
           << expected;
    } else if (awarded_ != played_) {
      text << "after game " << games_ << " " << awarded_ << " free games were awarded and "
           << played_ << " played";
    }
    fault_ = text.str();
  }

  const GameSession& s_;
  double start_total_ = 0;
  double start_turnover_ = 0;
  double turnover_at_start_ = 0;
  double wins_ = 0;
  std::int64_t games_ = 0;
  std::int64_t games_running_ = 0;
  std::int64_t overlaps_ = 0;
  std::int64_t awarded_ = 0;
  std::int64_t played_ = 0;
  int held_ = 0;
  std::string caption_;
  std::string fault_;
};

// A machine as the program starts it, and a player who presses random keys at random moments
// until it has played `games` paid games.
class RandomPlayer {
 public:
  RandomPlayer(std::uint64_t seed, std::int64_t games) : games_(games), pick_(seed) {
    session_.Machine.GameType = kZolbrantGameType;
    session_.Rng.Seed(seed);
    session_.Meters.Credits = 5000;
    session_.Meters.BankBalance = 1000000;
    EnterPayLines(session_.Pays, session_.Machine);
    ActivateAllPaylines(session_.Pays);
    for (int reel = 1; reel <= kMaxReels; ++reel) {
      session_.Reels.ReelStates[reel].Position = session_.RandInt(kStripLength);
    }
    RandomizeAllReels(session_);
    SetReelContents(session_.Reels, session_.Machine);
    // Every pump costs a millisecond, so the scripted keys land inside the animation too.
    host_.SetPumpCostMs(1);
    cycle_ = std::make_unique<ZolbrantCycle>(session_, host_, books_, sound_, books_, gamble_);
    books_.Open();
  }

  void Play() {
    ScheduleKeys();
    while (host_.HasScriptedInput()) host_.PumpMessages(true);
  }

  const Books& books() const { return books_; }
  const GameSession& session() const { return session_; }

 private:
  int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick_); }

  // The next few keys, then the next call of this; none once enough games were played.
  void ScheduleKeys() {
    if (books_.Games() >= games_) {
      if (session_.Activity.AutoplayActive) cycle_->AutoPlay();
      return;
    }
    std::int64_t after = 0;
    for (int key = 0; key < 6; ++key) {
      after += 1 + Draw(600);
      host_.PostAfter(after, [this] { PressRandomKey(); });
    }
    host_.PostAfter(after + 1, [this] { ScheduleKeys(); });
  }

  void PressRandomKey() {
    GameCycle& c = *cycle_;
    c.ShowFinalWin();  // every key shows the whole win first
    switch (Draw(12)) {
      case 0:
      case 1:
      case 2:
        c.RequestSpin();  // Enter, Space
        break;
      case 3:
        // Space held down or mashed: requests a few milliseconds apart.
        for (int n = 0, at = 0; n < 30; ++n) {
          at += 1 + Draw(30);
          host_.PostAfter(at, [&c] { c.RequestSpin(); });
        }
        break;
      case 4:
        c.Prestartgame();  // the SPIN button and the autoplay loop's own entry
        break;
      case 5:
        c.AutoPlay();
        break;
      case 6:
        c.HaltReels();
        break;
      case 7:
        c.BorrowFromBank();
        break;
      case 8:
        c.BankAboveHalfMillion();
        break;
      case 9:
        c.BankExcessCredits();
        break;
      case 10:
        session_.Options.UltrafastMode = !session_.Options.UltrafastMode;
        break;
      default:
        session_.Options.WinCounterOn = !session_.Options.WinCounterOn;
        break;
    }
  }

  std::int64_t games_;
  std::mt19937_64 pick_;
  GameSession session_;
  VirtualHost host_;
  Books books_{session_};
  NullSoundPlayer sound_;
  GambleHooks gamble_;
  std::unique_ptr<ZolbrantCycle> cycle_;
};

TEST(InputSoak, RandomInputNeverLosesMoneyOrFreeGamesNorOverlapsGames) {
  const std::int64_t games = FromEnvironment("ZOLBRANT_SOAK_GAMES", 600);
  const std::int64_t seeds = FromEnvironment("ZOLBRANT_SOAK_SEEDS", 3);
  std::int64_t features = 0;
  for (std::int64_t seed = 1; seed <= seeds; ++seed) {
    RandomPlayer player(static_cast<std::uint64_t>(seed) * 7919, games);
    player.Play();
    const Books& books = player.books();
    EXPECT_GE(books.Games(), games) << "seed " << seed;
    EXPECT_EQ(books.Overlaps(), 0) << "seed " << seed;
    EXPECT_EQ(books.FirstFault(), "") << "seed " << seed;
    EXPECT_FALSE(player.session().Activity.SpinInProgress || player.session().Activity.InFeature)
        << "seed " << seed;
    features += player.session().Counters.FeaturesAwarded;
  }
  // The run went through free games, so they were exercised too.
  EXPECT_GT(features, 0);
}

}  // namespace
}  // namespace zolbrant
