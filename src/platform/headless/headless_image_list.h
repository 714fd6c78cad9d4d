#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/image_list.h"
#include "platform/pictures.h"

namespace zolbrant {

// The picture list without a drawing device: each picture the source has is there with its
// size (read from its PNG header) and frames, so the screens lay out and hit-test as on the
// desktop, but nothing is decoded.
class HeadlessImageList final : public ImageList {
 public:
  HeadlessImageList(PictureSource source, const std::vector<PictureSpec>& catalogue);

  const ImageItem* Item(int index) const override;
  const ImageItem* Find(std::string_view name) const override;
  const ImageItem* Add(std::string_view name, int frame_width = 0, int frame_height = 0) override;
  void SetFrameWidth(std::string_view name, int width) override;
  void Reload() override {}

 private:
  struct Entry {
    ImageItem item;
    int index = -1;
  };
  // Null when the source has no such picture, or not a PNG one.
  std::unique_ptr<Entry> Load(std::string_view name, int frame_width, int frame_height) const;
  Entry* FindEntry(std::string_view name) const;

  PictureSource source_;
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace zolbrant
