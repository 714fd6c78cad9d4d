#pragma once
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/image_list.h"
#include "platform/pictures.h"

namespace zolbrant {

// The picture list on SDL: each picture a texture of the window's renderer.
//
// Decoding every picture takes far longer than showing the first screen, so the pictures are
// decoded on a thread of their own from the start, and each becomes a texture when it is first
// looked up; a lookup that comes before the thread has got to its picture decodes it itself.
//
// The pictures of the screens shown now and then (the paytable, the top ten, the roulette
// table, the feature's curtain, the menu screen) take a third of the memory of all pictures
// together: they are decoded when their screen is first drawn, and only one such screen keeps
// its pictures; looking up another's lets them go until they are looked up again. So an item
// looked up earlier may have lost its texture since: look pictures up when drawing them.
class SdlImageList final : public ImageList {
 public:
  // The pictures of `catalogue`, from `source`. The start screen's pictures are decoded ahead
  // with those drawn all the time.
  SdlImageList(SDL_Renderer* renderer, PictureSource source, std::vector<PictureSpec> catalogue,
               std::string_view start_screen);
  ~SdlImageList() override;
  SdlImageList(const SdlImageList&) = delete;
  SdlImageList& operator=(const SdlImageList&) = delete;

  const ImageItem* Item(int index) const override;
  const ImageItem* Find(std::string_view name) const override;
  const ImageItem* Add(std::string_view name, int frame_width = 0, int frame_height = 0) override;
  void SetFrameWidth(std::string_view name, int width) override;
  // Decodes every picture again.
  void Reload() override;

 private:
  // A picture decoded but not yet a texture (null pixels: none, or not decodable).
  struct DecodedPicture {
    SDL_Surface* pixels = nullptr;
    bool opaque = false;
  };
  struct Entry {
    ImageItem item;
    int index = -1;               // symbol id, or -1 for pictures found by name
    bool black_is_clear = false;  // pictures without an alpha channel see through black
    // Decoded once, by the decoding thread or by the first lookup, whichever comes first.
    std::once_flag decoded;
    DecodedPicture pending;
    bool made = false;  // the texture was made (or could not be); the program's thread only
    // The screen that alone draws it (empty: kept all the time); let go while another shows.
    std::string_view screen;
    bool released = false;  // made once, let go since: decoded again when looked up
  };
  static DecodedPicture DecodePicture(const PictureSource& source, const std::string& name,
                                      bool black_is_clear);
  ImageItem* FindMutable(std::string_view name);
  void Decode(Entry& entry) const;
  // Makes the entry's texture from the decoded picture, which it frees.
  void MakeTexture(Entry& entry, DecodedPicture decoded) const;
  // The entry for a lookup, its texture made first if need be. Lookups are const to callers;
  // the entries are owned through pointers and change only as they get their textures.
  const ImageItem* Ready(Entry& entry) const;
  void ReleaseScreenPictures() const;
  bool Load(Entry& entry);

  SDL_Renderer* renderer_;
  PictureSource source_;
  std::vector<std::unique_ptr<Entry>> entries_;
  mutable std::string_view shown_screen_;  // whose pictures are kept now
  std::atomic<bool> closing_{false};
  std::thread decoder_;
};

}  // namespace zolbrant
