#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/session.h"

namespace zolbrant {

// The application title: the series name and the game's own.
std::string ApplicationTitle(const GameSession& session);

// How soon the next free-games feature may come, in percent: the feature rate so far times the
// games since the last feature (plus 5). Only once a feature has been awarded and games were
// played; nothing before.
std::optional<std::int64_t> FeatureLevel(const GameSession& session);
// The player's word for a feature level; empty below 0 and above 20000.
std::string FeatureLevelText(std::int64_t level);

// What the window caption shows after the title: marks for a win close to (or a new) best
// score, the best score, and the feature probability, or during free games what is still
// needed to beat the best score. Amounts are credits, or money when wins are shown as money.
std::string UpdateMainCap(const GameSession& session, bool high_score_item_shown,
                          bool wins_in_money);

}  // namespace zolbrant
