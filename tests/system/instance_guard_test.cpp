/*
 * Checks InstanceGuard, which counts running copies of the game in a named shared memory block and
 * turns away starts beyond a limit. Most tests run the separate probe tool as real processes so
 * that they share the block. One test drives InstanceGuard in this process to watch the count and
 * the bring-to-front request. ReadBlock reads the block's identity and count from outside at any
 * point.
 */
#include "platform/instance_guard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace zolbrant {
namespace {

// ZOLBRANT_TOOLS_DIR comes from the build, and the probe must be built before these tests run.
const std::string kProbe = std::string(ZOLBRANT_TOOLS_DIR) + "/zolbrant-instance-probe";

// A block of its own for every test, so parallel runs never meet.
std::string FreshBlockName(const char* test) {
  // The process id keeps names apart between runs, and unlinking first removes a block that an
  // earlier killed run may have left.
  const std::string name =
      "/zolbrant-guard-test-" + std::string(test) + "-" + std::to_string(::getpid());
  ::shm_unlink(name.c_str());
  return name;
}

struct BlockContent {
  // -1 in either field means the block could not be opened or held fewer than two values.
  std::int32_t identity = -1;
  std::int32_t count = -1;
};

BlockContent ReadBlock(const std::string& name) {
  BlockContent content;
  const int fd = ::shm_open(name.c_str(), O_RDONLY, 0);
  if (fd < 0) return content;
  std::int32_t raw[2];
  // The block starts with two int32 values, identity then count.
  if (::pread(fd, raw, sizeof raw, 0) == static_cast<ssize_t>(sizeof raw)) {
    content.identity = raw[0];
    content.count = raw[1];
  }
  ::close(fd);
  return content;
}

// One run of the probe: its output is read line by line; its input stays open (the probe
// keeps running) or is /dev/null (a probe that starts ends at once with 0).
class Probe {
 public:
  Probe(const std::string& first_argument, const std::string& block, bool keep_running) {
    int out[2];
    int in[2] = {-1, -1};
    // O_CLOEXEC keeps the pipe ends out of the probe except where dup2 places them on its standard
    // streams, so the probe's output ends when it exits.
    EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (keep_running) {
      EXPECT_EQ(::pipe2(in, O_CLOEXEC), 0);
      posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<std::string> args{kProbe, first_argument, block};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned =
        ::posix_spawn(&pid_, kProbe.c_str(), &actions, nullptr, argv.data(), environ);
    EXPECT_EQ(spawned, 0) << kProbe << " could not be started (build zolbrant-instance-probe)";
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    out_ = ::fdopen(out[0], "r");
    // The test keeps only the write end of the input pipe, and closing that end is what lets a
    // kept-running probe finish.
    if (in[0] >= 0) ::close(in[0]);
    in_ = in[1];
  }
  ~Probe() {
    // The input is closed first so a kept-running probe can end by itself; a probe not yet waited
    // for is then killed and reaped so no zombie is left.
    CloseInput();
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_ != nullptr) std::fclose(out_);
  }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  std::string ReadLine() {
    char line[64];
    // "<end>" stands for end of output or a missing stream, which is what a turned-away start
    // gives.
    if (out_ == nullptr || std::fgets(line, sizeof line, out_) == nullptr) return "<end>";
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }
  void CloseInput() {
    if (in_ >= 0) ::close(in_);
    in_ = -1;
  }
  // Exit code, or -signal when it was killed.
  int Wait() {
    int status = 0;
    // -1000 cannot be a real result, since exit codes are 0 to 255 and signals come back negative.
    if (::waitpid(pid_, &status, 0) != pid_) return -1000;
    reaped_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  void Kill() { ::kill(pid_, SIGKILL); }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
  int in_ = -1;
  bool reaped_ = false;
};

// Exit code of a start that finds the game already running.
constexpr int kTurnedAway = 3;

TEST(InstanceGuard, SecondStartIsTurnedAwayAndBringsTheFirstForward) {
  const std::string block = FreshBlockName("second");
  Probe first("-", block, true);
  ASSERT_EQ(first.ReadLine(), "running");
  EXPECT_EQ(ReadBlock(block).count, 1);
  // The block records the process id of the running copy as its identity.
  EXPECT_EQ(ReadBlock(block).identity, first.pid());

  Probe second("-", block, false);
  EXPECT_EQ(second.Wait(), kTurnedAway);
  EXPECT_EQ(second.ReadLine(), "<end>") << "a turned-away start shows nothing";
  // The turned-away start asked the first copy to come to the front, and the first copy printed
  // it.
  EXPECT_EQ(first.ReadLine(), "front");
  EXPECT_EQ(ReadBlock(block).count, 1) << "a turned-away start does not count itself out";

  // The restart after a change of the run-in-window option starts beside the running one.
  Probe restarted(kRestartArgument, block, false);
  // The restart runs beside the first copy without adding to the count, which stays 1.
  EXPECT_EQ(restarted.ReadLine(), "running");
  EXPECT_EQ(restarted.Wait(), 0);
  EXPECT_EQ(ReadBlock(block).count, 1);

  first.CloseInput();
  EXPECT_EQ(first.Wait(), 0);
  // A normal end counts itself out.
  EXPECT_EQ(ReadBlock(block).count, 0);

  Probe later("-", block, false);
  EXPECT_EQ(later.ReadLine(), "running");
  EXPECT_EQ(later.Wait(), 0);
  // A start with nothing running counts in and out again, back to 0.
  EXPECT_EQ(ReadBlock(block).count, 0);
  ::shm_unlink(block.c_str());
}

TEST(InstanceGuard, StartsAtTheSameMomentLetExactlyOneThrough) {
  const std::string block = FreshBlockName("race");
  std::vector<std::unique_ptr<Probe>> starts;
  // All eight start together and stay alive on open input, so the count reflects only those that
  // got through.
  for (int i = 0; i < 8; ++i) starts.push_back(std::make_unique<Probe>("-", block, true));
  int running = 0;
  // ReadLine blocks until each probe prints or exits, so each of the seven turned away gives
  // "<end>".
  for (auto& p : starts) running += p->ReadLine() == "running" ? 1 : 0;
  EXPECT_EQ(running, 1);
  EXPECT_EQ(ReadBlock(block).count, 1);
  int turned_away = 0;
  for (auto& p : starts) {
    p->CloseInput();
    turned_away += p->Wait() == kTurnedAway ? 1 : 0;
  }
  EXPECT_EQ(turned_away, 7);
  // The one running copy ends when its input closes, leaving 0.
  EXPECT_EQ(ReadBlock(block).count, 0);
  ::shm_unlink(block.c_str());
}

TEST(InstanceGuard, ACrashedInstanceDoesNotKeepTheGameFromStarting) {
  const std::string block = FreshBlockName("crash");
  Probe crashed("-", block, true);
  ASSERT_EQ(crashed.ReadLine(), "running");
  crashed.Kill();
  EXPECT_EQ(crashed.Wait(), -SIGKILL);
  // SIGKILL skips the count-out, so the stale 1 stays in the block.
  EXPECT_EQ(ReadBlock(block).count, 1) << "the crash left its count behind";

  Probe next("-", block, false);
  EXPECT_EQ(next.ReadLine(), "running");
  EXPECT_EQ(next.Wait(), 0);
  // The stale count does not turn the next start away, and that start leaves the block at 0 when
  // it ends.
  EXPECT_EQ(ReadBlock(block).count, 0);
  ::shm_unlink(block.c_str());
}

TEST(InstanceGuard, CountsUpToTheLimitAndBackDown) {
  const std::string block = FreshBlockName("limit");
  const std::int32_t me = ThisInstanceIdentity();
  // Clears any request already pending, so the checks below see only this test's.
  TakeBringToFrontRequest();
  {
    InstanceGuard one(block);
    // false means the start is let through; with a limit of 2 the first two are.
    ASSERT_FALSE(one.CheckPreviousInstance(me, 2));
    {
      InstanceGuard two(block);
      ASSERT_FALSE(two.CheckPreviousInstance(me, 2));
      EXPECT_EQ(ReadBlock(block).count, 2);
      EXPECT_FALSE(TakeBringToFrontRequest());
      {
        InstanceGuard three(block);
        // The third is over the limit, and since me is this process the bring-to-front signal
        // comes back here.
        EXPECT_TRUE(three.CheckPreviousInstance(me, 2));
        // A signal a process sends itself arrives before kill() returns.
        EXPECT_TRUE(TakeBringToFrontRequest());
        EXPECT_FALSE(TakeBringToFrontRequest());
      }
      // The turned-away guard never counted itself in, so destroying it leaves 2; each admitted
      // guard counts out as its scope ends.
      EXPECT_EQ(ReadBlock(block).count, 2);
    }
    EXPECT_EQ(ReadBlock(block).count, 1);
  }
  EXPECT_EQ(ReadBlock(block).count, 0);
  ::shm_unlink(block.c_str());

  // A block that cannot exist turns the start away and leaves nothing to count out.
  InstanceGuard unusable("/" + std::string(300, 'x'));
  // A 301-character name cannot exist as a block, so the check turns the start away.
  EXPECT_TRUE(unusable.CheckPreviousInstance(me, 1));
}

TEST(InstanceGuard, BlockNameIsTheProgramPathWithoutSlashesPerUser) {
  const std::string user = ".u" + std::to_string(::getuid());
  // Slashes are dropped and ".u" with the user id is added, so each user gets a block of their own
  // for each program path.
  EXPECT_EQ(InstanceBlockName("/usr/games/zolbrant"), "/usrgameszolbrant" + user);

  const std::string deep = "/" + std::string(300, 'a') + "/games/zolbrant";
  const std::string other = "/" + std::string(300, 'b') + "/games/zolbrant";
  const std::string name = InstanceBlockName(deep);
  // A long path is cut to at most 255 characters, keeps its last part, and still differs between
  // paths that differ only at the front.
  EXPECT_LE(name.size(), 255u);
  EXPECT_EQ(name.find('/', 1), std::string::npos);
  EXPECT_NE(name.find("gameszolbrant"), std::string::npos);
  EXPECT_NE(name, InstanceBlockName(other));

  const std::string self = RunningProgramPath();
  ASSERT_FALSE(self.empty());
  EXPECT_EQ(self.front(), '/');
  // The path is this test binary's own, and it is absolute.
  EXPECT_NE(self.find("zolbrant_system_tests"), std::string::npos);
}

TEST(InstanceGuard, OnlyTheExactRestartArgumentAsFirstArgumentSkipsTheGuard) {
  const struct {
    std::vector<const char*> argv;
    bool skips;
  } cases[] = {
      {{"zolbrant"}, false},
      {{"zolbrant", "/runinwindow_change_setting"}, true},
      {{"zolbrant", "/runinwindow_change_setting", "/32"}, true},
      {{"zolbrant", "/runinwindow_change_settings"}, false},
      {{"zolbrant", "/RUNINWINDOW_CHANGE_SETTING"}, false},
      {{"zolbrant", "/32", "/runinwindow_change_setting"}, false},
  };
  // Only the exact argument, matched case-sensitively, skips the guard, and only in first
  // position; later arguments do not matter.
  for (const auto& c : cases)
    EXPECT_EQ(SkipsInstanceGuard(static_cast<int>(c.argv.size()), c.argv.data()), c.skips)
        << (c.argv.size() > 1 ? c.argv[1] : "(none)");
}

}  // namespace
}  // namespace zolbrant
