/*
 * Derives a short machine number from the id file's hex digits and a space-free host name, each
 * with a fixed fallback when nothing usable can be read.
 */
#include "platform/system/machine_identity.h"

#include <unistd.h>

#include <cstdint>

#include "platform/system/posix_file_system.h"

namespace zolbrant {

std::string MachineIdFromText(std::string_view text) {
  std::uint32_t value = 0;
  int digits = 0;
  for (const char c : text) {
    int nibble = -1;
    if (c >= '0' && c <= '9') nibble = c - '0';
    if (c >= 'a' && c <= 'f') nibble = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') nibble = c - 'A' + 10;
    if (nibble < 0) continue;
    value = value << 4 | static_cast<std::uint32_t>(nibble);
    if (++digits == 8) break;
  }
  // Text "00ff" gives value 255 and so "255"; the largest value, 4294967295, is cut to "429496".
  return std::to_string(value).substr(0, 6);
}

std::string MachineId() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    if (const auto bytes = PosixFileSystem().ReadWholeFile(path, 4096)) {
      return MachineIdFromText(
          std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    }
  }
  return "0";
}

std::string ComputerNameFromText(std::string_view host_name) {
  std::string name;
  for (const char c : host_name) {
    if (c != ' ') name += c;
  }
  return name.empty() ? "(Unknown)" : name;
}

std::string ComputerName() {
  char buffer[256] = {};
  // One byte is kept back and the buffer starts zeroed, so even a truncated name ends in a
  // terminator.
  if (gethostname(buffer, sizeof buffer - 1) != 0) return "(Unknown)";
  return ComputerNameFromText(buffer);
}

}  // namespace zolbrant
