#pragma once
#include <string>
#include <string_view>

namespace zolbrant {

// Message digests for the check texts of best wins and score submissions; the ranking server
// recomputes them, so the algorithm is fixed.
class Digest {
 public:
  virtual ~Digest() = default;

  // MD5 of the bytes of text, as 32 lowercase hexadecimal digits.
  virtual std::string Md5Hex(std::string_view text) = 0;
};

}  // namespace zolbrant
