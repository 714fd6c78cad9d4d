#pragma once
// A program run by a test, its standard output read line by line through a pipe.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace zolbrant::test_data {

class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fdopen(fds[0], "r");
    if (rc != 0) pid_ = -1;
  }
  ~ChildProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ != nullptr) fclose(out_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line of its output; empty once it has closed it.
  std::string ReadLine() {
    char line[512] = {};
    return fgets(line, sizeof line, out_) != nullptr ? line : "";
  }
  // Sends signal (none when 0) and waits for the end: the exit status, or 128 + the signal
  // that ended it.
  int Stop(int signal) {
    if (pid_ <= 0) return -1;
    if (signal != 0) kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
};

// Starts the ranking server on a free loopback port; the port it took is in port.
inline std::unique_ptr<ChildProcess> StartRankingServer(const std::string& program,
                                                        const std::string& db, int& port) {
  auto server =
      std::make_unique<ChildProcess>(std::vector<std::string>{program, "--port", "0", "--db", db});
  const std::string line = server->ReadLine();
  const std::size_t colon = line.rfind(':', line.find(" (database"));
  port = colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
  return server;
}

}  // namespace zolbrant::test_data
