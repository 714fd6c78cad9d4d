#pragma once
#include <utility>

#include "bonus/zolbrant.h"
#include "engine/game_cycle.h"

namespace zolbrant {

// This title's machine: the engine's game cycle with the Zolbrant feature attached.
class ZolbrantCycle final : public GameCycle {
 public:
  ZolbrantCycle(GameSession& session, Host& host, GamePresenter& presenter, SoundPlayer& sound,
                GameServices& services, GambleHooks& gamble, Options options = {})
      : GameCycle(session, host, presenter, sound, services, gamble, std::move(options)),
        bonus_(*this) {
    AttachFeature(bonus_);
  }

  TZolbrant& bonus() { return bonus_; }
  const TZolbrant& bonus() const { return bonus_; }

 private:
  TZolbrant bonus_;
};

}  // namespace zolbrant
