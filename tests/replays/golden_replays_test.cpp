// Golden replays: each script in this folder is played on the whole game, and what it leaves
// (the files the game wrote, the keyed store and the replay's summary) must match, byte for
// byte, the folder of the same name beside it. scripts/update-replays.sh writes those folders
// again when a change of behaviour is intended, so that the review shows the difference.
//
// A script may start with header comments:
//   # replay: --seed N --date YYYY-MM-DD   options of the run (defaults: seed 1, 2026-01-01)
//   # after: NAME                          NAME's script plays first on the same folder (a
//                                          quit and a restart)
#include <SDL.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gamble/gamble_record.h"
#include "persistence/profile.h"
#include "persistence/profile_layout.h"
#include "replay/replay_options.h"
#include "replay/replay_summary.h"
#include "replay_driver/replay_run.h"
#include "scores/high_scores.h"
#include "stats/game_wh.h"

namespace zolbrant {
namespace {

namespace fs = std::filesystem;

// Each "NAME.replay" here is compared with the folder "NAME" beside it, which holds the expected
// outcome.
const fs::path kReplays = fs::path(ZOLBRANT_SOURCE_DIR) / "tests" / "replays";
// Passed to RunReplay as the game's files; Outcome also drops any written file whose bytes equal
// the file at the same relative path here.
const fs::path kShipped = fs::path(ZOLBRANT_SOURCE_DIR) / "game";
// Outcome skips every file whose relative path starts with this name, so other files sharing the
// prefix are left out too.
constexpr char kStoreFile[] = "keyed-store.sqlite";
constexpr char kStoreDump[] = "keyed-store.txt";
constexpr char kSummaryFile[] = "summary.txt";

// Reads the whole file as bytes; a file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Splits on '\n'; a final newline adds no empty last line, and any '\r' stays in its line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The header comments of a script.
struct ScriptHeader {
  // The words of every "# replay:" line, in order, so several such lines add up.
  std::vector<std::string> Options;  // extra command-line words
  // The first word of the last "# after:" line; empty when there is none.
  std::string After;
};

ScriptHeader ReadHeader(const fs::path& script) {
  ScriptHeader header;
  for (const std::string& line : Lines(ReadFile(script))) {
    // rfind from position 0 is a prefix test, and every line is scanned, so header lines may
    // appear anywhere in the script.
    if (line.rfind("# replay:", 0) == 0) {
      // 9 is the length of "# replay:"; the rest is split on whitespace.
      std::istringstream words(line.substr(9));
      for (std::string word; words >> word;) header.Options.push_back(word);
    } else if (line.rfind("# after:", 0) == 0) {
      // 8 is the length of "# after:"; only one word is taken.
      std::istringstream words(line.substr(8));
      words >> header.After;
    }
  }
  return header;
}

// The run's options as the tool's command line would give them.
ReplayOptions OptionsFor(const fs::path& script, const fs::path& folder) {
  // Built with a program name first, as a real argv has, and the header options follow --script
  // and --data.
  std::vector<std::string> words = {"zolbrant-replay", "--script", script.string(), "--data",
                                    folder.string()};
  for (const std::string& word : ReadHeader(script).Options) words.push_back(word);
  std::vector<const char*> argv;
  // The pointers stay valid while words lives, which covers the parse below.
  for (const std::string& word : words) argv.push_back(word.c_str());
  ReplayOptions options;
  std::string message;
  // A parse failure counts as a test failure, but the options are still returned and used.
  EXPECT_TRUE(ParseReplayOptions(static_cast<int>(argv.size()), argv.data(), options, message))
      << script << ": " << message;
  return options;
}

// Every value of the keyed store, one line each, sorted: "path | name | hex bytes".
std::string DumpStore(const fs::path& database) {
  sqlite3* db = nullptr;
  std::string out;
  // A store that cannot be opened read-only gives an empty dump; sqlite3_close below also runs
  // after a failed open, releasing any handle sqlite3_open_v2 returned.
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* rows = nullptr;
    // ORDER BY makes the dump independent of how the rows are stored, so it can be compared byte
    // for byte.
    if (sqlite3_prepare_v2(db, "SELECT path, name, data FROM vals ORDER BY path, name", -1, &rows,
                           nullptr) == SQLITE_OK) {
      while (sqlite3_step(rows) == SQLITE_ROW) {
        out += reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        out += " | ";
        out += reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
        out += " |";
        // Each value byte is written as a space and two lowercase hex digits, so bytes 0x07 0xff
        // give " | 07 ff"; an empty value leaves the line ending in " |".
        const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(rows, 2));
        const int size = sqlite3_column_bytes(rows, 2);
        // Room for a space, two digits and the terminator.
        char hex[4];
        for (int i = 0; i < size; ++i) {
          std::snprintf(hex, sizeof hex, " %02x", data[i]);
          out += hex;
        }
        out += "\n";
      }
    }
    sqlite3_finalize(rows);
  }
  sqlite3_close(db);
  return out;
}

std::string SummaryLines(const ReplaySummary& summary) {
  // Only the text of the summary is compared, split at whitespace into one word a line.
  std::string line = FormatReplaySummary(summary, false);
  // One field a line, so that a difference names its field.
  std::string out;
  std::istringstream fields(line);
  for (std::string field; fields >> field;) out += field + "\n";
  return out;
}

// What a replay leaves: every file the game wrote or changed (not the untouched copies of the
// shipped game), the keyed store as text and the summary.
std::map<std::string, std::string> Outcome(const fs::path& folder, const ReplaySummary& summary) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // generic_string gives '/' separators, so the names match those read by Expected on any
    // platform.
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    if (name.rfind(kStoreFile, 0) == 0) continue;
    const std::string content = ReadFile(entry.path());
    const fs::path shipped = kShipped / name;
    // A file counts as untouched only if the shipped copy exists with identical bytes; new files
    // and changed copies both stay.
    if (fs::is_regular_file(shipped) && ReadFile(shipped) == content) continue;
    files[name] = content;
  }
  // The raw database gives way to its text dump, so every outcome holds the dump and the summary.
  files[kStoreDump] = DumpStore(folder / kStoreFile);
  files[kSummaryFile] = SummaryLines(summary);
  return files;
}

std::map<std::string, std::string> Expected(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // A missing folder gives no files, which the test reports as having no expected files.
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), folder).generic_string()] = ReadFile(entry.path());
    }
  }
  return files;
}

// The named fields of the records whose layout is known, by offset.
std::string FieldAt(const std::string& file, std::size_t offset) {
  std::vector<std::pair<std::size_t, const char*>> fields;
  if (file == kProfileFileName) {
    using namespace profile_layout;
// Stringizing pairs each offset constant with its own name.
#define ZOLBRANT_FIELD(name) {name, #name}
    fields = {ZOLBRANT_FIELD(kFillerA),
              ZOLBRANT_FIELD(kFillerAEnd),
              ZOLBRANT_FIELD(kVersionText),
              ZOLBRANT_FIELD(kGambleHistory),
              ZOLBRANT_FIELD(kBankBalance),
              ZOLBRANT_FIELD(kDoubleUpsWon),
              ZOLBRANT_FIELD(kDoubleUpsLost),
              ZOLBRANT_FIELD(kFeaturesAwarded),
              ZOLBRANT_FIELD(kGamesPlayed),
              ZOLBRANT_FIELD(kPlayerName),
              ZOLBRANT_FIELD(kCredits),
              ZOLBRANT_FIELD(kBetPerLine),
              ZOLBRANT_FIELD(kReelSpeed),
              ZOLBRANT_FIELD(kWinCounterOn),
              ZOLBRANT_FIELD(kMusicOn),
              ZOLBRANT_FIELD(kFillerB),
              ZOLBRANT_FIELD(kFillerBEnd),
              ZOLBRANT_FIELD(kSoundsOn),
              ZOLBRANT_FIELD(kRunInWindow),
              ZOLBRANT_FIELD(kUltrafastMode),
              ZOLBRANT_FIELD(kBestGameWinBet),
              ZOLBRANT_FIELD(kBestFeatureWinBet),
              ZOLBRANT_FIELD(kGamesAtLastFeature),
              ZOLBRANT_FIELD(kHistoryTurnover),
              ZOLBRANT_FIELD(kHistoryWinLoss),
              ZOLBRANT_FIELD(kBestGameWin),
              ZOLBRANT_FIELD(kBestFeatureWin),
              ZOLBRANT_FIELD(kBestGameWinCheck),
              ZOLBRANT_FIELD(kBestFeatureWinCheck),
              ZOLBRANT_FIELD(kBestGameWinNote),
              ZOLBRANT_FIELD(kBestFeatureWinNote),
              ZOLBRANT_FIELD(kAutoplayCutoff),
              ZOLBRANT_FIELD(kProgramPath),
              ZOLBRANT_FIELD(kAutoCutoffOn),
              ZOLBRANT_FIELD(kFeatureTimerSeconds),
              ZOLBRANT_FIELD(kFeatureLevel),
              ZOLBRANT_FIELD(kLastByte)};
  } else if (file == kGambleRecordFileName) {
    using namespace gamble_layout;
    fields = {ZOLBRANT_FIELD(kRecentDraws),
              ZOLBRANT_FIELD(kRecentBets),
              ZOLBRANT_FIELD(kDoubleUpAutoPick),
              ZOLBRANT_FIELD(kAutoRouletteOn),
              ZOLBRANT_FIELD(kAutoRouletteChoice),
              ZOLBRANT_FIELD(kRouletteStyle),
              ZOLBRANT_FIELD(kEntryStake),
              ZOLBRANT_FIELD(kEntryResult),
              ZOLBRANT_FIELD(kEntryBet),
              ZOLBRANT_FIELD(kEntryDrawn),
              ZOLBRANT_FIELD(kEntryTime),
              ZOLBRANT_FIELD(kCounters),
              ZOLBRANT_FIELD(kReserved)};
#undef ZOLBRANT_FIELD
  }
  std::string name = "byte " + std::to_string(offset);
  for (const auto& [at, field] : fields) {
    if (at <= offset) name = std::string(field) + " (byte " + std::to_string(offset) + ")";
  }
  return name;
}

// Which part of a file differs: the field of a known record, the line of a text file.
std::string Difference(const std::string& file, const std::string& expected,
                       const std::string& actual) {
  // A ".txt" file is read as lines only if the expected bytes hold no zero byte, and the two
  // record files are always compared by field, whatever their names end in.
  const bool text = file.ends_with(".txt") && expected.find('\0') == std::string::npos &&
                    file != kProfileFileName && file != kGambleRecordFileName;
  if (text || file == kStoreDump || file == kSummaryFile) {
    const std::vector<std::string> a = Lines(expected);
    const std::vector<std::string> b = Lines(actual);
    // Runs to the longer side, so a line present on only one side shows "(nothing)" on the other.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
      const std::string was = i < a.size() ? a[i] : "(nothing)";
      const std::string now = i < b.size() ? b[i] : "(nothing)";
      if (was != now) {
        // Each line is cut to 200 characters to keep the message short.
        return "line " + std::to_string(i + 1) + ": expected\n    " + was.substr(0, 200) +
               "\n  got\n    " + now.substr(0, 200);
      }
    }
  }
  // Reached by binary files and by text whose lines all match, for example when one side lacks the
  // final newline.
  if (expected.size() != actual.size()) {
    return "size " + std::to_string(actual.size()) + ", expected " +
           std::to_string(expected.size());
  }
  // The sizes are equal here and the contents differ, so the first differing byte lies inside both
  // strings; FieldAt names it.
  const auto [at, ignored] = std::mismatch(expected.begin(), expected.end(), actual.begin());
  return FieldAt(file, static_cast<std::size_t>(at - expected.begin()));
}

void WriteExpected(const fs::path& folder, const std::map<std::string, std::string>& files) {
  // Removing the folder first drops expected files that the run no longer writes.
  fs::remove_all(folder);
  for (const auto& [name, content] : files) {
    const fs::path path = folder / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }
}

std::vector<std::string> Scripts() {
  std::vector<std::string> names;
  // Only ".replay" files at the top of the folder count; sorting the names keeps the test order
  // stable.
  for (const fs::directory_entry& entry : fs::directory_iterator(kReplays)) {
    if (entry.path().extension() == ".replay") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class GoldenReplay : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    // The process id and script name keep separate runs and separate scripts out of each other's
    // folders.
    folder_ = fs::temp_directory_path() /
              ("zolbrant-golden-" + std::to_string(::getpid()) + "-" + GetParam());
    // Clears anything left under the same name by an earlier run.
    fs::remove_all(folder_);
  }
  void TearDown() override {
    SDL_Quit();
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    fs::remove_all(folder_, ignored);
  }

  // Plays the script (and the ones it comes after) on the test's folder.
  ReplayResult Play(const std::string& name) {
    // The "after" chain plays first, earliest script first, on the same folder, so each script
    // starts from the files the one before it left; only this script's result is returned and
    // compared.
    const fs::path script = kReplays / (name + ".replay");
    const std::string after = ReadHeader(script).After;
    if (!after.empty()) {
      const ReplayResult before = Play(after);
      // A failing earlier script is reported, but the chain goes on.
      EXPECT_EQ(before.ExitCode, 0) << after << ": " << before.Error << before.Summary.Ledger;
    }
    return RunReplay(OptionsFor(script, folder_), kShipped.string());
  }

  fs::path folder_;
};

TEST_P(GoldenReplay, LeavesTheFilesAndSummaryCheckedIn) {
  const ReplayResult result = Play(GetParam());
  // Only exit code 2 ends the test here; any other code still goes on to the ledger check and the
  // comparison.
  ASSERT_NE(result.ExitCode, 2) << result.Error;
  EXPECT_EQ(result.Summary.Ledger, "ok");
  const std::map<std::string, std::string> actual = Outcome(folder_, result.Summary);
  const fs::path expected_folder = kReplays / GetParam();
  const char* update = std::getenv("ZOLBRANT_UPDATE_REPLAYS");
  // With ZOLBRANT_UPDATE_REPLAYS=1 the expected folder is rewritten from this run and nothing is
  // compared.
  if (update != nullptr && std::string(update) == "1") {
    WriteExpected(expected_folder, actual);
    return;
  }
  const std::map<std::string, std::string> expected = Expected(expected_folder);
  ASSERT_FALSE(expected.empty()) << "no expected files in " << expected_folder
                                 << "; scripts/update-replays.sh writes them";
  // Failures are added rather than fatal, so one run lists every missing, differing and unexpected
  // file.
  for (const auto& [name, content] : expected) {
    const auto found = actual.find(name);
    if (found == actual.end()) {
      ADD_FAILURE() << GetParam() << ": " << name << " was not written";
    } else if (found->second != content) {
      ADD_FAILURE() << GetParam() << ": " << name << " differs at "
                    << Difference(name, content, found->second);
    }
  }
  for (const auto& [name, content] : actual) {
    if (expected.find(name) == expected.end()) {
      ADD_FAILURE() << GetParam() << ": " << name << " was written but is not expected";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, GoldenReplay, ::testing::ValuesIn(Scripts()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           std::string name = param.param;
                           // gtest parameter names may hold only letters, digits and underscores,
                           // so '-' in script names becomes '_'.
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace zolbrant
