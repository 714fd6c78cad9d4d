// Writes this title's game definition file into a folder, as the game manager would save it.
// Usage: zolbrant-gamedef <folder>
#include <cstdio>
#include <string>

#include "persistence/game_definition.h"
#include "persistence/shipped_game_definition.h"
#include "platform/system/posix_file_system.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <game folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  zolbrant::GameDefRecord record;
  zolbrant::PosixFileSystem files;
  switch (zolbrant::FinalWriteGameFile(files, folder, zolbrant::ShippedGameDefinition(), record)) {
    case zolbrant::GameFileWrite::Written:
      std::printf("%s\n", zolbrant::GameDefPath(folder).c_str());
      return 0;
    case zolbrant::GameFileWrite::BadDenomination:
      std::fprintf(stderr, "the denomination is not a number\n");
      return 1;
    case zolbrant::GameFileWrite::WriteFailed:
      break;
  }
  std::fprintf(stderr, "cannot write %s\n", zolbrant::GameDefPath(folder).c_str());
  return 1;
}
