// Any bytes as a profile record, in the file or in the store copy, must load without a crash,
// and whatever loads must save and load again to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "persistence/game_definition.h"
#include "persistence/profile.h"
#include "platform/headless/memory_store.h"

namespace {

zolbrant::TTeleDyne Resaved(const zolbrant::GameSession& session) {
  zolbrant::TTeleDyne record{};
  zolbrant::TransferGameToDyne(session, record);
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zolbrant;
  const std::span<const std::uint8_t> bytes(data, size);

  Random rng(size);
  TTeleDyne blank;
  InitTeleDyne(blank, rng);
  GameSession first;
  TransferDyneToGame(OverlayTeleDyne(blank, bytes), first);
  GameSession second;
  TransferDyneToGame(Resaved(first), second);
  if (Resaved(first) != Resaved(second)) std::abort();

  // The whole start-up load with these bytes as the trusted copy; the folder does not exist,
  // so the load also takes its missing-file repair path.
  MemoryStore store;
  store.Write(kProfileKey, kProfileValueNameText, Bytes(bytes.begin(), bytes.end()));
  GameSession session;
  session.GameFolder = "/nonexistent/zolbrant-profile-fuzz";
  session.ProfileValueName = kProfileValueNameText;
  ApplyNewProfileDefaults(session);
  PlayerProfile profile(session, store);
  if (!profile.LoadPlayerProfile()) std::abort();
  if (session.BetPerLine == 0 || session.BestGameWin < 100 || session.BestFeatureWin < 100 ||
      !(session.AutoplayCutoff > kLowestAutoplayCutoff)) {
    std::abort();
  }
  const auto stored = store.Read(kProfileKey, kProfileValueNameText);
  if (!stored || stored->size() != kProfileSize) std::abort();
  return 0;
}
