/*
 * Builds the ranking configuration from built-in defaults, overridden line by line by a key=value
 * file in the game folder. The file is read with a 64 KiB limit. A file that cannot be read gives
 * the defaults unchanged.
 */
#include "scores/ranking_config.h"

#include <algorithm>

namespace zolbrant {
namespace {

// Generous for five short values; a bigger file is not a configuration file.
constexpr std::size_t kMaxConfigSize = 64 * 1024;

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsPrintableAscii(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

}  // namespace

RankingConfig DefaultRankingConfig() {
  RankingConfig config;
  // The ranking server that ships with the game, started on this machine
  // (scripts/rankings.sh); a deployment names its own server in the file.
  config.Host = std::string(kDefaultRankingHost);
  config.UserId = "bufd";
  config.Password = "xmxupvpmerkxtjugixwficujf";
  config.Salt1 =
      "ZkIpIiC4nTnhTN.e5|'{u0F]3)VUBhzkV+kU(}[3MV|L6w2n8hh)9jxYoR}H5_$z.e4xY=9$J`k]mZrA:#0j&["
      "mvh2b'~`Z]U[g";
  config.Salt2 =
      "VLt:#Zs:7#7Q_|9E.,2o^$mX-B!p2p|_)|SL.=*`A[)]^tF>I5Vcg.!~-xS&qwhX*Kw@{]NEmp!apLc{$p$bm5<n_"
      "yXfAlXGy<";
  return config;
}

RankingConfig ParseRankingConfig(std::string_view text) {
  RankingConfig config = DefaultRankingConfig();
  while (!text.empty()) {
    // Splits on '\n' and strips one trailing '\r', so CRLF files work; the last line needs no
    // newline.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    const std::size_t equals = line.find('=');
    // Lines whose first non-blank character is '#' or that have no '=' are skipped; splitting at
    // the first '=' lets a value contain '='.
    if (Trim(line).starts_with('#') || equals == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, equals));
    const std::string_view value = Trim(line.substr(equals + 1));
    // An empty value or one with a control or non-ASCII byte keeps the previous value. A key given
    // twice takes its last valid value, and unknown keys are ignored.
    if (!IsPrintableAscii(value)) continue;
    if (key == "host") {
      config.Host = value;
    } else if (key == "user") {
      config.UserId = value;
    } else if (key == "password") {
      config.Password = value;
    } else if (key == "salt1") {
      config.Salt1 = value;
    } else if (key == "salt2") {
      config.Salt2 = value;
    }
  }
  return config;
}

RankingConfig LoadRankingConfig(const FileSystem& files, const std::string& game_folder) {
  const auto bytes =
      files.ReadWholeFile(game_folder + "/" + std::string(kRankingConfigFileName), kMaxConfigSize);
  if (!bytes) return DefaultRankingConfig();
  return ParseRankingConfig(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace zolbrant
