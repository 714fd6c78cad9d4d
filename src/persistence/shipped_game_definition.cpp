#include "persistence/shipped_game_definition.h"

namespace zolbrant {

GameDefEditorInput ShippedGameDefinition() {
  GameDefEditorInput input;
  input.GameTypeIndex = kZolbrantGameType;
  // The feature codes list the series' titles like the game types do; ours is our own.
  input.FeatureIndex = kZolbrantGameType;
  input.GameName = "Zolbrant";
  // One credit is a cent: the bet buttons are labelled with the total bet at that value.
  input.DenominationText = "0.01";
  return input;
}

}  // namespace zolbrant
