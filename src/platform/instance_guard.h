#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace zolbrant {

// First argument of a program that restarted itself to apply the run-in-window option; such a
// start does not ask whether another instance runs, since the old one is still closing.
inline constexpr char kRestartArgument[] = "/runinwindow_change_setting";

inline bool SkipsInstanceGuard(int argc, const char* const* argv) {
  return argc > 1 && argv[1] != nullptr && std::string_view(argv[1]) == kRestartArgument;
}

// Full path of the running program file; empty when the system cannot tell.
std::string RunningProgramPath();

// Name of the block the instances of the program at program_path share: the path without its
// slashes, made unique per user and kept within the system's name length.
std::string InstanceBlockName(const std::string& program_path);

// What the guard stores so a later start can ask this instance to come forward: the process id.
std::int32_t ThisInstanceIdentity();

// Keeps the number of running instances of one program in a small shared block. The block
// holds the identity of the instance that started last (4 bytes) and the instance count (i32).
class InstanceGuard {
 public:
  explicit InstanceGuard(std::string block_name);
  ~InstanceGuard();  // leaves the count as it was before a start that was let through
  InstanceGuard(const InstanceGuard&) = delete;
  InstanceGuard& operator=(const InstanceGuard&) = delete;

  // True when this process must not start: max_instances already run (the one that started
  // last is then asked to come forward) or the block cannot be used. False when this start
  // has been counted. Call once; identity is ThisInstanceIdentity() outside tests.
  bool CheckPreviousInstance(std::int32_t identity, std::int32_t max_instances);

 private:
  void Release();

  std::string name_;
  int fd_ = -1;
  void* block_ = nullptr;
  bool counted_ = false;
};

// Lets a later start ask this instance to come forward. CheckPreviousInstance installs it
// before it counts this start; calling it again is harmless.
void WatchBringToFrontRequests();
// True once for every request that arrived since the last call.
bool TakeBringToFrontRequest();

}  // namespace zolbrant
