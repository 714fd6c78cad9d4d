// Random player input on the whole program: keys of the key table (held and mashed), clicks
// anywhere on the game picture, bets, the paytable, autoplay, F2, quitting and starting again,
// pushed between games and on frames drawn during them. The books of every paid game must add
// up and no paid game may start inside another. ZOLBRANT_GUI_SOAK_GAMES and
// ZOLBRANT_GUI_SOAK_SEEDS make the run longer (scripts/soak.sh).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "engine/game_cycle.h"
#include "gui/play_fixture.h"
#include "presentation/button_bar.h"

namespace zolbrant::gui_test {
namespace {

std::int64_t FromEnvironment(const char* name, std::int64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::atoll(text) : fallback;
}

// The money of the machine against the bets it took, the wins it ended its games with and what
// the gambles made of them.
class MoneyBooks final : public GameServices {
 public:
  // From here on the books follow `session`; what it holds now is the opening balance.
  void Open(const GameSession& session) {
    s_ = &session;
    opening_ = Total();
    turnover_ = session.Counters.HistoryTurnover;
    wins_ = 0;
  }
  double Total() const {
    return s_->Meters.Credits + s_->Meters.BankBalance + s_->Meters.CurrentWin;
  }

  void PaidGameStarting() override {
    if (running_ > 0) ++overlaps_;
    ++running_;
    turnover_at_start_ = s_->Counters.HistoryTurnover;
    win_at_start_ = s_->Meters.CurrentWin;
  }
  void PaidGameEnded() override {
    --running_;
    ++games_;
    if (s_->Counters.HistoryTurnover != turnover_at_start_) {
      // It collected the last win and took its bet: the meter holds its own win.
      wins_ += s_->Meters.CurrentWin;
    } else {
      // No bet: closed before it took one (the meter still shows the last win), or the free
      // games kept from the last start played on, adding to the meter.
      wins_ += s_->Meters.CurrentWin - win_at_start_;
    }
    Check("after game " + std::to_string(games_));
  }

  // A card or a roulette spin moved the win on the meter. Inside a game (the automatic gamble
  // at the end of the free games) the game's end counts the meter as it leaves it.
  void WinGambled(GambleKind /*kind*/, double stake, double result) override {
    if (running_ == 0) wins_ += result - stake;
  }

  void Check(const std::string& when) {
    if (!fault_.empty()) return;
    const double expected = opening_ + wins_ - (s_->Counters.HistoryTurnover - turnover_);
    if (std::fabs(Total() - expected) <= 0.5) return;
    std::ostringstream text;
    text << when << " the machine holds " << Total() << ", the books say " << expected;
    fault_ = text.str();
  }

  std::int64_t Games() const { return games_; }
  std::int64_t Overlaps() const { return overlaps_; }
  const std::string& FirstFault() const { return fault_; }

 private:
  const GameSession* s_ = nullptr;
  double opening_ = 0;
  double turnover_ = 0;
  double turnover_at_start_ = 0;
  double win_at_start_ = 0;
  double wins_ = 0;
  std::int64_t games_ = 0;
  int running_ = 0;
  std::int64_t overlaps_ = 0;
  std::string fault_;
};

// The keys of the key table a player may press; Pause and the score-sending keys (F5, S), whose
// boxes wait for the player, are left out. The boxes that clicks open (the console's, the
// options panel's) are closed with Esc.
constexpr SDL_Keycode kKeys[] = {
    SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE, SDLK_ESCAPE, SDLK_F1, SDLK_F2,  SDLK_F3,
    SDLK_F4,     SDLK_F6,       SDLK_F7,    SDLK_F8,     SDLK_F9, SDLK_F10, SDLK_F11,
    SDLK_F12,    SDLK_a,        SDLK_b,     SDLK_m,      SDLK_o,  SDLK_u,   SDLK_w};

class InputSoakTest : public PlayTest {
 protected:
  int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick_); }

  void PushRepeat(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = WindowId();
    event.key.state = SDL_PRESSED;
    event.key.repeat = 1;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
  }

  void ClickButton(int number) {
    const auto& b = Program().Bar().Buttons[static_cast<std::size_t>(number)];
    ClickMain(b.X1 + Draw(b.X2 - b.X1 + 1), b.Y1 + Draw(b.Y2 - b.Y1 + 1));
  }

  // One thing a player does.
  void RandomInput(bool may_quit) {
    switch (Draw(10)) {
      case 0:
      case 1:
        PushKey(kKeys[Draw(static_cast<int>(std::size(kKeys)))]);
        break;
      case 2:  // Space held down
        PushKey(SDLK_SPACE);
        for (int n = Draw(20); n > 0; --n) PushRepeat(SDLK_SPACE);
        break;
      case 3:  // Space mashed
        for (int n = 1 + Draw(6); n > 0; --n) PushKey(SDLK_SPACE);
        break;
      case 4:
      case 5: {
        // A bar button other than QUIT: bets, PAYTABLE, GAMBLE, AUTOPLAY, SPIN and the rest.
        ClickButton(1 + Draw(kBarButtonCount - 1));
        break;
      }
      case 6: {
        // Anywhere but the new-best sign in the top-left corner, which sends the score.
        const int x = Draw(800);
        const int y = Draw(600);
        ClickMain(x, x < 170 && y < 70 ? y + 70 : y);
        break;
      }
      case 7: {
        // The paytable's own "Return to game".
        const Rect r = Program().ReturnButtonRect();
        PushClickAt(r.x + r.w / 2, r.y + r.h / 2);
        break;
      }
      case 8:
        if (may_quit && Draw(8) == 0) {
          Draw(2) == 0 ? PushKey(SDLK_F4, KMOD_LALT) : ClickButton(kQuitButton);
        } else {
          PushKey(SDLK_SPACE);
        }
        break;
      default:
        ClickButton(kSpinButton);
        break;
    }
  }

  // Starts the program (again) and plays on with its saved money.
  void StartPlaying(std::uint64_t seed) {
    ASSERT_TRUE(Start());
    EnterGame();
    Session().Rng.Seed(seed);
    // Whole games in a few milliseconds: the reels are not drawn while they turn.
    Session().Options.UltrafastMode = true;
    books_.Open(Session());
    AtEveryFrame([this] {
      // A box the clicks opened (the bank's, an option's notice) is closed with Esc, once:
      // it waits for the player, and Esc cancels whatever it would change.
      if (Program().Boxes().Current()) {
        if (!box_answered_) PushKey(SDLK_ESCAPE);
        box_answered_ = true;
        return false;
      }
      box_answered_ = false;
      if (Session().Activity.AutoplayActive && books_.Games() >= games_) {
        PushKey(SDLK_F12);  // enough: autoplay off
      } else if (Draw(6) == 0) {
        RandomInput(false);
      }
      return false;
    });
  }

  void Play(std::uint64_t seed) {
    pick_.seed(seed);
    StartPlaying(seed);
    int restarts = 0;
    while (books_.Games() < games_ && books_.FirstFault().empty()) {
      for (int n = 1 + Draw(3); n > 0; --n) RandomInput(true);
      if (!PumpAndClose()) {
        books_.Check("between games");
        Session().Options.UltrafastMode = true;
        continue;
      }
      // Quit: the waiting win went to the credits (and stays on its meter, which is not saved);
      // the next start has all of the money.
      const double closed_with = Session().Meters.Credits + Session().Meters.BankBalance;
      program_.reset();
      ++restarts;
      StartPlaying(seed + static_cast<std::uint64_t>(restarts));
      ASSERT_DOUBLE_EQ(books_.Total(), closed_with) << "restart " << restarts;
    }
  }

  std::mt19937_64 pick_;
  MoneyBooks books_;
  bool box_answered_ = false;
  std::int64_t games_ = 0;
};

TEST_F(InputSoakTest, RandomPlayerInputKeepsTheBooksAndNeverOverlapsGames) {
  games_ = FromEnvironment("ZOLBRANT_GUI_SOAK_GAMES", 40);
  const std::int64_t seeds = FromEnvironment("ZOLBRANT_GUI_SOAK_SEEDS", 1);
  game_watcher_ = &books_;
  for (std::int64_t seed = 1; seed <= seeds; ++seed) {
    Play(static_cast<std::uint64_t>(seed));
    EXPECT_GE(books_.Games(), games_) << "seed " << seed;
    EXPECT_EQ(books_.Overlaps(), 0) << "seed " << seed;
    EXPECT_EQ(books_.FirstFault(), "") << "seed " << seed;
    if (seed < seeds) {
      program_->FormClose();
      program_.reset();
      books_ = MoneyBooks();
    }
  }
}

}  // namespace
}  // namespace zolbrant::gui_test
