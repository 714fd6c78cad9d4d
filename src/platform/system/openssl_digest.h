#pragma once
#include "platform/digest.h"

namespace zolbrant {

// Digests through OpenSSL's EVP interface.
class OpenSslDigest final : public Digest {
 public:
  std::string Md5Hex(std::string_view text) override;
};

}  // namespace zolbrant
