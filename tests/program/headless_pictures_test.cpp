// The headless picture list knows each picture's size from its PNG header alone, and takes any
// bytes without crashing.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/headless_image_list.h"

namespace zolbrant {
namespace {

// The start of a PNG of the given size: signature and the header chunk's length and type.
std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height) {
  // The 8-byte PNG signature, then IHDR's length 13 and its type. The width and height follow
  // big-endian, 24 bytes in all.
  std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                     0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  for (std::uint32_t value : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8)
      bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  return bytes;
}

TEST(HeadlessImageList, SizesComeFromTheHeaderAndDamagedPicturesAreAbsent) {
  std::vector<std::uint8_t> cut_short = PngHeader(5, 5);
  // Cut at 20 bytes, the width is incomplete, so the picture must be absent.
  cut_short.resize(20);
  std::map<std::string, std::vector<std::uint8_t>> files = {
      {"Reels", PngHeader(140, 256)},
      {"Short", cut_short},
      {"Text", std::vector<std::uint8_t>(30, 'x')},
      {"Huge", PngHeader(0x80000000U, 4)},
      {"Wide", PngHeader(300, 50)},
  };
  const PictureSource source = [&files](std::string_view name) -> std::span<const std::uint8_t> {
    const auto it = files.find(std::string(name));
    if (it == files.end()) return {};
    return it->second;
  };
  HeadlessImageList images(source,
                           {PictureSpec{"Reels", 140, 128, false, {}, 3}, PictureSpec{"Short"},
                            PictureSpec{"Text"}, PictureSpec{"Huge"}, PictureSpec{"Missing"}});

  const ImageItem* reels = images.Item(3);
  ASSERT_NE(reels, nullptr);
  // Name lookup ignores case, here and in SetFrameWidth("wide").
  EXPECT_EQ(images.Find("REELS"), reels);
  EXPECT_EQ(reels->Width, 140);
  EXPECT_EQ(reels->FrameCount(), 2);
  for (const char* absent : {"Short", "Text", "Huge", "Missing"}) {
    EXPECT_EQ(images.Find(absent), nullptr) << absent;
  }
  // No spec asked for index 0.
  EXPECT_EQ(images.Item(0), nullptr);

  const ImageItem* wide = images.Add("Wide", 60);
  ASSERT_NE(wide, nullptr);
  // 300 pixels in frames of 60 makes 5. After SetFrameWidth(100) the same image counts 3.
  EXPECT_EQ(wide->FrameCount(), 5);
  images.SetFrameWidth("wide", 100);
  EXPECT_EQ(wide->FrameCount(), 3);
  // Add gives null when the source has no bytes for the name.
  EXPECT_EQ(images.Add("Missing"), nullptr);
}

}  // namespace
}  // namespace zolbrant
