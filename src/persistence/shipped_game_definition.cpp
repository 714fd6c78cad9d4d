#include "persistence/shipped_game_definition.h"

namespace zolbrant {

GameDefEditorInput ShippedGameDefinition() {
  GameDefEditorInput input;
  input.GameTypeIndex = kZolbrantGameType;
  // The feature codes list the series' titles like the game types do; ours is our own.
  input.FeatureIndex = kZolbrantGameType;
  input.GameName = "Zolbrant";
  input.DenominationText = "0.02";
  return input;
}

}  // namespace zolbrant
