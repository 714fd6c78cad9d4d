#pragma once
#include "persistence/game_definition.h"

namespace zolbrant {

// What the owner enters in the game manager to produce the definition file shipped in game/:
// this title's name and game type, its own feature, 0.02 per credit.
GameDefEditorInput ShippedGameDefinition();

}  // namespace zolbrant
