#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace zolbrant {

// Field-by-field access to packed little-endian records. Offsets are absolute within the
// record; the caller checks the record's size once, and every access is bounded again so a
// wrong offset is a zero or a dropped write, never a stray read or write.
class RecordReader {
 public:
  explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t U8(std::size_t offset) const { return offset < bytes_.size() ? bytes_[offset] : 0; }
  std::int32_t I32(std::size_t offset) const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Unsigned(offset, 4)));
  }
  std::int64_t I64(std::size_t offset) const {
    return static_cast<std::int64_t>(Unsigned(offset, 8));
  }
  double F64(std::size_t offset) const { return std::bit_cast<double>(Unsigned(offset, 8)); }
  // A length byte then up to max_length characters; a length byte above max_length is taken
  // as max_length.
  std::string ShortString(std::size_t offset, std::size_t max_length) const {
    const std::size_t length = std::min<std::size_t>(U8(offset), max_length);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<char>(U8(offset + 1 + i)));
    return text;
  }

 private:
  std::uint64_t Unsigned(std::size_t offset, std::size_t width) const {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value |= std::uint64_t{U8(offset + i)} << (8 * i);
    return value;
  }
  std::span<const std::uint8_t> bytes_;
};

class RecordWriter {
 public:
  explicit RecordWriter(std::span<std::uint8_t> bytes) : bytes_(bytes) {}

  void U8(std::size_t offset, std::uint8_t value) {
    if (offset < bytes_.size()) bytes_[offset] = value;
  }
  void I32(std::size_t offset, std::int32_t value) {
    Unsigned(offset, 4, static_cast<std::uint32_t>(value));
  }
  void I64(std::size_t offset, std::int64_t value) {
    Unsigned(offset, 8, static_cast<std::uint64_t>(value));
  }
  void F64(std::size_t offset, double value) {
    Unsigned(offset, 8, std::bit_cast<std::uint64_t>(value));
  }
  // Writes the length byte and the characters; text longer than max_length is cut. Bytes after
  // the text inside the field are left as they are.
  void ShortString(std::size_t offset, std::size_t max_length, std::string_view text) {
    const std::size_t length = std::min({text.size(), max_length, std::size_t{255}});
    U8(offset, static_cast<std::uint8_t>(length));
    for (std::size_t i = 0; i < length; ++i) U8(offset + 1 + i, static_cast<std::uint8_t>(text[i]));
  }

 private:
  void Unsigned(std::size_t offset, std::size_t width, std::uint64_t value) {
    for (std::size_t i = 0; i < width; ++i)
      U8(offset + i, static_cast<std::uint8_t>(value >> (8 * i)));
  }
  std::span<std::uint8_t> bytes_;
};

}  // namespace zolbrant
