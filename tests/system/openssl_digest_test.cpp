/*
 * Checks OpenSslDigest's MD5 output against known digests of several inputs, including one with an
 * embedded zero byte.
 */
#include "platform/system/openssl_digest.h"

#include <gtest/gtest.h>

#include <string>

namespace zolbrant {
namespace {

TEST(OpenSslDigest, MatchesTheMd5ReferenceVectors) {
  // Each case pairs an input with its expected digest as 32 lower-case hex characters.
  const struct {
    std::string text;
    std::string hex;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890"
       "123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  OpenSslDigest digest;
  for (const auto& c : cases) EXPECT_EQ(digest.Md5Hex(c.text), c.hex) << '"' << c.text << '"';
}

TEST(OpenSslDigest, HashesEmbeddedZeroBytes) {
  OpenSslDigest digest;
  // Building the string with an explicit length keeps the zero byte, so the digest shows that
  // Md5Hex hashes the whole length and does not stop at the first zero.
  EXPECT_EQ(digest.Md5Hex(std::string("a\0b", 3)), "70350f6027bce3713f6b76473084309b");
}

}  // namespace
}  // namespace zolbrant
