// zolbrant-sim: plays paid games headless through the game's own cycle and reports the odds.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/random.h"
#include "simulation/simulation.h"

namespace {

using zolbrant::SimulationConfig;
using zolbrant::SimulationTally;

// The simulation settings that each thread's share is copied from, plus the thread count (0 until
// Parse fills it in) and the output format.
struct Arguments {
  SimulationConfig config;
  int threads = 0;
  bool json = false;
};

constexpr const char* kUsage =
    "usage: zolbrant-sim [--games N] [--bet B] [--seed S] [--threads T] [--ultrafast]\n"
    "                    [--disallow-features] [--json]\n"
    "  --games N            paid games to play (default 1000000)\n"
    "  --bet B              bet per line, 1..1000 (default 10)\n"
    "  --seed S             seed of the random streams (default: from the clock)\n"
    "  --threads T          threads, each playing its own seeded stream (default: all cores)\n"
    "  --ultrafast          play with the ultrafast option on\n"
    "  --disallow-features  scatters pay, but no feature starts\n"
    "  --json               print the report as JSON\n";

// A seed that differs from one run to the next.
std::uint64_t RunSeed() {
  std::random_device device;
  // Two draws of the device, the first shifted 32 bits up, are combined into one 64-bit seed.
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// Yields a value only when the whole text is the number, so "12x", empty text and values out of
// range for Number give nullopt; range limits are left to the caller.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Returns nullopt with error set for a bad argument, or with error empty for --help, which main
// turns into usage on standard output and exit status 0.
std::optional<Arguments> Parse(int argc, char** argv, std::string& error) {
  Arguments args;
  // Seeded from the device first so a run without --seed differs each time; a later --seed
  // overwrites it.
  args.config.Seed = RunSeed();
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Calling value consumes the next argument by advancing i, so the loop does not read it again
    // as an option.
    const auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    if (arg == "--ultrafast") {
      args.config.Ultrafast = true;
    } else if (arg == "--disallow-features") {
      args.config.DisallowFeatures = true;
    } else if (arg == "--json") {
      args.json = true;
    } else if (arg == "--games" || arg == "--bet" || arg == "--seed" || arg == "--threads") {
      const auto text = value();
      if (!text) {
        error = std::string(arg) + " needs a value";
        return std::nullopt;
      }
      bool ok = false;
      if (arg == "--games") {
        const auto n = ParseNumber<std::int64_t>(*text);
        ok = n && *n > 0;
        if (ok) args.config.Games = *n;
      } else if (arg == "--bet") {
        const auto n = ParseNumber<std::int32_t>(*text);
        ok = n && *n >= 1 && *n <= 1000;
        if (ok) args.config.BetPerLine = *n;
      } else if (arg == "--seed") {
        const auto n = ParseNumber<std::uint64_t>(*text);
        ok = n.has_value();
        if (ok) args.config.Seed = *n;
      } else {
        const auto n = ParseNumber<int>(*text);
        ok = n && *n >= 1 && *n <= 1024;
        if (ok) args.threads = *n;
      }
      if (!ok) {
        error = "bad value for " + std::string(arg) + ": " + std::string(*text);
        return std::nullopt;
      }
    } else if (arg == "--help" || arg == "-h") {
      error.clear();
      return std::nullopt;
    } else {
      error = "unknown argument: " + std::string(arg);
      return std::nullopt;
    }
  }
  // hardware_concurrency may report 0, so the max keeps at least one thread.
  if (args.threads == 0) args.threads = std::max(1u, std::thread::hardware_concurrency());
  // Clamping to the game count gives every thread at least one game: --games 3 --threads 8 runs 3
  // threads.
  args.threads = static_cast<int>(std::min<std::int64_t>(args.threads, args.config.Games));
  return args;
}

// Redraws in place after a carriage return; 250 of 1000 fills 10 of the 40 cells and prints 25.0%,
// and a total of zero counts as complete.
void DrawProgress(std::int64_t done, std::int64_t total) {
  constexpr int kWidth = 40;
  const double part = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1;
  const int filled = static_cast<int>(part * kWidth);
  std::fprintf(stderr, "\r[%s%s] %5.1f%% %lld/%lld", std::string(filled, '#').c_str(),
               std::string(kWidth - filled, '.').c_str(), part * 100, static_cast<long long>(done),
               static_cast<long long>(total));
  std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<Arguments> parsed = Parse(argc, argv, error);
  if (!parsed) {
    if (!error.empty()) std::fprintf(stderr, "zolbrant-sim: %s\n", error.c_str());
    std::fputs(kUsage, error.empty() ? stdout : stderr);
    return error.empty() ? 0 : 2;
  }
  const Arguments& args = *parsed;

  // Each thread plays its own share from its own seed, all derived from the one seed, so the
  // same seed and thread count give the same report.
  zolbrant::Random seeds(args.config.Seed);
  // Each share starts as a copy of the whole config, options and bet included, and then gets its
  // own game count and seed.
  std::vector<SimulationConfig> shares(static_cast<std::size_t>(args.threads), args.config);
  for (int t = 0; t < args.threads; ++t) {
    SimulationConfig& share = shares[static_cast<std::size_t>(t)];
    // The remainder goes one game each to the first threads: 10 games on 3 threads give 4, 3 and
    // 3, which sum back to 10.
    share.Games = args.config.Games / args.threads + (t < args.config.Games % args.threads);
    // Seeds are drawn in thread order, so share t's seed depends only on the main seed and t.
    share.Seed = seeds.Next();
  }

  // RunSimulation is handed this counter to advance; main only reads it for the progress bar.
  std::atomic<std::int64_t> progress{0};
  std::vector<SimulationTally> tallies(shares.size());
  std::mutex mutex;
  std::condition_variable finished;
  int running = args.threads;
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  for (std::size_t t = 0; t < shares.size(); ++t) {
    // Each worker writes only its own slot of tallies, so the results need no lock; the mutex
    // guards only running.
    workers.emplace_back([&, t] {
      tallies[t] = zolbrant::RunSimulation(shares[t], &progress);
      std::lock_guard lock(mutex);
      --running;
      finished.notify_all();
    });
  }
  const bool show_progress = isatty(STDERR_FILENO) != 0;
  {
    std::unique_lock lock(mutex);
    // The 200 ms timeout lets the bar redraw while workers run; the loop ends only once the last
    // worker has decremented running.
    while (running > 0) {
      finished.wait_for(lock, std::chrono::milliseconds(200));
      if (show_progress) DrawProgress(progress.load(), args.config.Games);
    }
  }
  // A worker may still be returning after its decrement, so every thread is joined before the
  // tallies are read.
  for (std::thread& worker : workers) worker.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Ends the bar line that DrawProgress kept overwriting.
  if (show_progress) std::fputs("\n", stderr);

  SimulationTally total;
  // Tallies are merged in thread order and the report is made once from the total.
  for (const SimulationTally& tally : tallies) total.Merge(tally);
  const zolbrant::SimulationReport report = zolbrant::MakeReport(total);
  // Guards the rate against a zero elapsed time.
  const double per_second = seconds > 0 ? static_cast<double>(total.Games) / seconds : 0;
  const std::string text =
      args.json ? zolbrant::ReportJson(report, per_second, args.threads, args.config.Seed)
                : zolbrant::ReportText(report, per_second, args.threads, args.config.Seed);
  std::fputs(text.c_str(), stdout);
  return 0;
}
