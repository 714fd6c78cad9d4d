// The season block, the top-ten file, the ranking configuration and the ranking server's reply
// all take any bytes; whatever they decode must survive a write and a read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "platform/headless/memory_file_system.h"
#include "platform/headless/memory_store.h"
#include "platform/headless/recording_dialogs.h"
#include "scores/high_scores.h"
#include "scores/ranking_config.h"
#include "scores/score_records.h"

namespace {

using namespace zolbrant;

// Returns at most the first 32 characters of its input as the hex digest, so any digest comparison
// during reply processing depends only on the text handed to it.
class EchoDigest final : public Digest {
 public:
  std::string Md5Hex(std::string_view text) override { return std::string(text.substr(0, 32)); }
};

// Only whole records count: with two and a half records' worth of bytes the count must be 2, and
// it never exceeds kTopTenCount. The decoded table must then come back unchanged after an encode
// and a decode.
void CheckTopTen(std::span<const std::uint8_t> bytes) {
  TopTenTable table{};
  const std::size_t count = DecodeTopTen(bytes, table);
  if (count > kTopTenCount || count != std::min(bytes.size() / kTopTenRecordSize, kTopTenCount))
    std::abort();
  TopTenTable again{};
  DecodeTopTen(EncodeTopTen(table), again);
  if (!(again == table)) std::abort();
}

// The decoded token text must stay within kTokenTextMax. An encoded block is always exactly
// kSeasonBlockSize long. Decoding that block with the different fallback {9, "other"} must still
// give the same season, so a written block never falls back.
void CheckSeason(std::span<const std::uint8_t> bytes) {
  const ScoreSeason season = DecodeSeasonBlock(bytes, ScoreSeason{});
  if (season.TokenText.size() > kTokenTextMax) std::abort();
  const Bytes block = EncodeSeasonBlock(season);
  if (block.size() != kSeasonBlockSize) std::abort();
  if (!(DecodeSeasonBlock(block, {9, "other"}) == season)) std::abort();
}

// Whatever the text, each of the five fields must come out non-empty and hold only printable ASCII
// (0x20 to 0x7E).
void CheckRankingConfig(std::string_view text) {
  const RankingConfig config = ParseRankingConfig(text);
  for (const std::string* value :
       {&config.Host, &config.UserId, &config.Password, &config.Salt1, &config.Salt2}) {
    if (value->empty()) std::abort();
    for (char c : *value)
      if (c < 0x20 || c > 0x7E) std::abort();
  }
}

void CheckReply(std::string_view text) {
  // Every object here is static, so one THighScores carries its state from input to input. The
  // checks must therefore hold after any sequence of replies, not just after a single one.
  static GameSession session = [] {
    GameSession s;
    s.GameFolder = "/games/zolbrant";
    return s;
  }();
  static MemoryStore store;
  static MemoryFileSystem files;  // no game folder: the top ten stays in memory
  static RecordingDialogs dialogs;
  static EchoDigest digest;
  // The services are the in-memory store and files, the recording dialogs, the digest above, a
  // function returning 0.0 and one that does nothing.
  static THighScores scores(
      session, HighScoresServices{store, files, dialogs, digest, [] { return 0.0; }, [] {}},
      DefaultRankingConfig());
  scores.ProcessReply(text);
  // A single reply may show at most one dialog. Clearing the list afterwards keeps that count per
  // reply.
  if (dialogs.shown.size() > 1 || scores.TokenText.size() > kTokenTextMax) std::abort();
  dialogs.shown.clear();
}

}  // namespace

// Every check gets the same input, read as bytes and as text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckTopTen(bytes);
  CheckSeason(bytes);
  CheckRankingConfig(text);
  CheckReply(text);
  return 0;
}
