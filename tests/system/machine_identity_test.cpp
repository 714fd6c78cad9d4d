/*
 * Checks how the machine id and computer name are derived from text, and that the live values are
 * stable and well formed.
 */
#include "platform/system/machine_identity.h"

#include <gtest/gtest.h>

namespace zolbrant {
namespace {

TEST(MachineIdentity, TheMachineIdIsAStableShortNumber) {
  // 0x1a2b3c4d = 439041101
  EXPECT_EQ(MachineIdFromText("1a2b3c4d5e6f708192a3b4c5d6e7f809\n"), "439041");
  // Upper-case hex gives the same id as lower-case hex.
  EXPECT_EQ(MachineIdFromText("1A2B3C4D"), "439041");
  // Only the first eight hex digits count, so the leading zeros give 7.
  EXPECT_EQ(MachineIdFromText("00000007ffff"), "7");
  // Text that is not hex, and empty text, both give "0".
  EXPECT_EQ(MachineIdFromText("ghost-xyz"), "0");
  EXPECT_EQ(MachineIdFromText(""), "0");
  const std::string id = MachineId();
  EXPECT_EQ(id, MachineId());
  EXPECT_FALSE(id.empty());
  EXPECT_LE(id.size(), 6u);
}

TEST(MachineIdentity, TheComputerNameHasNoSpaces) {
  EXPECT_EQ(ComputerNameFromText("my box 2"), "mybox2");
  // A name that is only spaces becomes "(Unknown)" rather than an empty string.
  EXPECT_EQ(ComputerNameFromText("   "), "(Unknown)");
  EXPECT_EQ(ComputerName().find(' '), std::string::npos);
}

}  // namespace
}  // namespace zolbrant
