/*
 * Hashes text with MD5 through a fresh EVP context, freed on every way out, and spells the digest
 * as lower-case hex.
 */
#include "platform/system/openssl_digest.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace zolbrant {

std::string OpenSslDigest::Md5Hex(std::string_view text) {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(),
                                                                    &EVP_MD_CTX_free);
  // Sized for the largest digest EVP offers; length reports how much of it MD5 filled.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), text.data(), text.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) {
    // Only an exhausted or broken crypto library gets here; a check text cannot be made up.
    throw std::runtime_error("MD5 digest failed");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * length);
  for (unsigned int i = 0; i < length; ++i) {
    // Each byte becomes two characters, high nibble first, so MD5's 16 bytes give 32; byte 0x3c
    // gives "3c".
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0x0F];
  }
  return hex;
}

}  // namespace zolbrant
