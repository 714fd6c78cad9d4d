// Any bytes as a profile record, in the file and in the store copy together, with any play in
// progress beside the copy, must load without a crash into values that save as a sound record,
// and a second start must find nothing to repair. Whatever loads must save and load again to the
// same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "persistence/game_definition.h"
#include "persistence/play_in_progress.h"
#include "persistence/profile.h"
#include "persistence/profile_checks.h"
#include "platform/headless/memory_file_system.h"
#include "platform/headless/memory_store.h"

namespace {

zolbrant::ProfileRecord Resaved(const zolbrant::GameSession& session) {
  zolbrant::ProfileRecord record{};
  zolbrant::TransferGameToRecord(session, record);
  return record;
}

// The game folder, in a file system every input starts empty.
constexpr char kGameFolder[] = "/games/zolbrant";

// The input in three parts after a flags byte (bit 0: a file, bit 1: a store copy) and two bytes
// of file length: the file, the store copy, and the last 37 bytes as the play in progress.
struct Parts {
  std::span<const std::uint8_t> File, Copy, Play;
  bool HasFile = false, HasCopy = false;
};

Parts Split(std::span<const std::uint8_t> bytes) {
  Parts parts;
  if (bytes.size() < 3) {
    parts.Copy = bytes;
    parts.HasCopy = true;
    return parts;
  }
  const std::uint8_t flags = bytes[0];
  const std::size_t cut = std::size_t{bytes[1]} << 8 | bytes[2];
  bytes = bytes.subspan(3);
  // A cut past the end gives the file everything.
  const std::size_t file_size = std::min(bytes.size(), cut);
  parts.File = bytes.first(file_size);
  const auto rest = bytes.subspan(file_size);
  const std::size_t copy_size = rest.size() > 37 ? rest.size() - 37 : rest.size();
  parts.Copy = rest.first(copy_size);
  parts.Play = rest.subspan(copy_size);
  parts.HasFile = (flags & 1) != 0;
  parts.HasCopy = (flags & 2) != 0;
  return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zolbrant;
  const std::span<const std::uint8_t> bytes(data, size);

  Random rng(size);
  ProfileRecord blank;
  InitProfileRecord(blank, rng);
  GameSession first;
  TransferRecordToGame(OverlayProfileRecord(blank, bytes), first);
  GameSession second;
  TransferRecordToGame(Resaved(first), second);
  if (Resaved(first) != Resaved(second)) std::abort();

  // The whole start-up load with the file and the store copy together.
  const Parts parts = Split(bytes);
  MemoryFileSystem files;
  files.AddFolder(kGameFolder);
  MemoryStore store;
  GameSession session;
  session.GameFolder = kGameFolder;
  session.ProfileValueName = kProfileValueNameText;
  PlayerProfile profile(session, store, files);
  if (parts.HasFile &&
      !files.WriteFileAtomic(profile.FilePath(), Bytes(parts.File.begin(), parts.File.end()))) {
    std::abort();
  }
  if (parts.HasCopy) {
    store.Write(kProfileKey, kProfileValueNameText, Bytes(parts.Copy.begin(), parts.Copy.end()));
    store.Write(kProfileKey, PlayInProgressName(kProfileValueNameText),
                Bytes(parts.Play.begin(), parts.Play.end()));
  }
  ApplyNewProfileDefaults(session);
  if (!profile.LoadPlayerProfile()) std::abort();
  if (session.Bet.BetPerLine == 0 || session.Best.BestGameWin < 100 ||
      session.Best.BestFeatureWin < 100 ||
      !(session.Options.AutoplayCutoff > kLowestAutoplayCutoff) || session.Meters.CurrentWin < 0 ||
      session.Feature.FreeGamesRemaining < 0 || session.Feature.SuspendedFreeGames < 0) {
    std::abort();
  }
  ProfileRecord loaded;
  InitProfileRecord(loaded, rng);
  TransferGameToRecord(session, loaded);
  if (!ProfileFault(loaded).empty()) std::abort();

  // Saved and started again: sound copies, the same values, nothing to tell.
  profile.Save();
  const auto stored = store.Read(kProfileKey, kProfileValueNameText);
  if (!stored || stored->size() != kProfileSize) std::abort();
  GameSession again;
  again.GameFolder = kGameFolder;
  again.ProfileValueName = kProfileValueNameText;
  ApplyNewProfileDefaults(again);
  PlayerProfile reload(again, store, files);
  if (!reload.LoadPlayerProfile() || !reload.TakeNotices().empty() ||
      again.Meters.Credits != session.Meters.Credits ||
      again.Counters.GamesPlayed != session.Counters.GamesPlayed ||
      again.Meters.CurrentWin != session.Meters.CurrentWin) {
    std::abort();
  }
  return 0;
}
