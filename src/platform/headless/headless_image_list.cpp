/*
 * Builds a picture list from PNG headers alone. The constructor loads each catalogue entry through
 * the source and keeps its catalogue index, while Add appends pictures by name later. Lookups are
 * linear scans, by index in Item and by name in FindEntry.
 */
#include "platform/headless/headless_image_list.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <span>

namespace zolbrant {
namespace {

int BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  const std::uint32_t value = (std::uint32_t{bytes[at]} << 24) |
                              (std::uint32_t{bytes[at + 1]} << 16) |
                              (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
  // Values above the int range become 0, which PngSize rejects as not positive.
  return value > 0x7FFFFFFFU ? 0 : static_cast<int>(value);
}

// Width and height from a PNG's header chunk; false for anything else.
bool PngSize(std::span<const std::uint8_t> bytes, int* width, int* height) {
  constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  constexpr std::array<std::uint8_t, 4> kHeader = {'I', 'H', 'D', 'R'};
  // The 24 bytes are the 8-byte signature, the 4-byte chunk length, the chunk type at offset 12,
  // the width at 16 and the height at 20.
  if (bytes.size() < 24 || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()) ||
      !std::equal(kHeader.begin(), kHeader.end(), bytes.begin() + 12)) {
    return false;
  }
  *width = BigEndian32(bytes, 16);
  *height = BigEndian32(bytes, 20);
  return *width > 0 && *height > 0;
}

}  // namespace

HeadlessImageList::HeadlessImageList(PictureSource source,
                                     const std::vector<PictureSpec>& catalogue)
    : source_(std::move(source)) {
  for (const PictureSpec& spec : catalogue) {
    std::unique_ptr<Entry> entry = Load(spec.Name, spec.FrameWidth, spec.FrameHeight);
    // A picture the source lacks is skipped, so Item with its index later returns null.
    if (!entry) continue;
    // Only catalogue entries get an index; ones made by Add keep -1, which Item never matches
    // because it rejects indexes up to 0.
    entry->index = spec.Index;
    entries_.push_back(std::move(entry));
  }
}

std::unique_ptr<HeadlessImageList::Entry> HeadlessImageList::Load(std::string_view name,
                                                                  int frame_width,
                                                                  int frame_height) const {
  // An empty source function loads nothing.
  if (!source_) return nullptr;
  int width = 0;
  int height = 0;
  if (!PngSize(source_(name), &width, &height)) return nullptr;
  auto entry = std::make_unique<Entry>();
  entry->item.Name = std::string(name);
  entry->item.Width = width;
  entry->item.Height = height;
  entry->item.FrameWidth = frame_width;
  entry->item.FrameHeight = frame_height;
  // Not a device picture, only a mark that the picture is there.
  entry->item.Texture = entry.get();
  return entry;
}

HeadlessImageList::Entry* HeadlessImageList::FindEntry(std::string_view name) const {
  for (const auto& entry : entries_) {
    if (SamePictureName(entry->item.Name, name)) return entry.get();
  }
  return nullptr;
}

const ImageItem* HeadlessImageList::Item(int index) const {
  if (index <= 0) return nullptr;
  for (const auto& entry : entries_) {
    if (entry->index == index) return &entry->item;
  }
  return nullptr;
}

const ImageItem* HeadlessImageList::Find(std::string_view name) const {
  const Entry* entry = FindEntry(name);
  return entry != nullptr ? &entry->item : nullptr;
}

const ImageItem* HeadlessImageList::Add(std::string_view name, int frame_width, int frame_height) {
  // Adding a known name returns the existing item, and this call's frame sizes are ignored.
  if (Entry* known = FindEntry(name)) return &known->item;
  std::unique_ptr<Entry> entry = Load(name, frame_width, frame_height);
  if (!entry) return nullptr;
  entries_.push_back(std::move(entry));
  return &entries_.back()->item;
}

void HeadlessImageList::SetFrameWidth(std::string_view name, int width) {
  // Unknown names are ignored.
  if (Entry* entry = FindEntry(name)) entry->item.FrameWidth = width;
}

}  // namespace zolbrant
