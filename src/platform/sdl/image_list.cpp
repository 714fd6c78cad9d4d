/*
 * Keeps the game's pictures as renderer textures, decoded by a background thread and by lookups.
 * The constructor lists every catalogue entry and starts a thread that decodes the always-drawn
 * and start-screen pictures into each entry's pending surface. Item and Find go through Ready,
 * which lets go of other screens' textures when a new screen's picture is wanted, then makes the
 * texture on the program's thread. The destructor sets closing_ and joins the thread before
 * freeing textures and leftover surfaces.
 */
#include "platform/sdl/image_list.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <utility>

#include "platform/sdl/freed_memory.h"

namespace zolbrant {
namespace {

// True when every pixel has all its alpha bits set; a format without alpha counts as opaque, and a
// surface that cannot be locked as not.
bool FullyOpaque(SDL_Surface* pixels) {
  if (!SDL_ISPIXELFORMAT_ALPHA(pixels->format->format)) return true;
  if (SDL_LockSurface(pixels) != 0) return false;
  bool opaque = true;
  const SDL_PixelFormat* format = pixels->format;
  const int bytes = format->BytesPerPixel;
  for (int y = 0; y < pixels->h && opaque; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch;
    for (int x = 0; x < pixels->w; ++x) {
      std::uint32_t value = 0;
      // Pixels are BytesPerPixel wide, so each is copied into a 32-bit value rather than read
      // through a wider pointer.
      std::memcpy(&value, row + x * bytes, static_cast<std::size_t>(std::min(bytes, 4)));
      // Alpha must be at its maximum: with Amask 0xFF000000, a pixel of alpha 0xFE makes the
      // picture not opaque.
      if ((value & format->Amask) != format->Amask) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(pixels);
  return opaque;
}

}  // namespace

// Returns an empty picture when there is no source, the source has no bytes, or SDL_image cannot
// decode them.
SdlImageList::DecodedPicture SdlImageList::DecodePicture(const PictureSource& source,
                                                         const std::string& name,
                                                         bool black_is_clear) {
  if (!source) return {};
  const std::span<const std::uint8_t> bytes = source(name);
  if (bytes.empty()) return {};
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr) return {};
  // With 1 as its second argument, IMG_Load_RW closes rw whether or not it succeeds.
  SDL_Surface* pixels = IMG_Load_RW(rw, 1);
  if (pixels == nullptr) return {};
  // A keyed picture is never reported opaque, since its black pixels show through.
  const bool keyed = black_is_clear && !SDL_ISPIXELFORMAT_ALPHA(pixels->format->format);
  if (keyed) SDL_SetColorKey(pixels, SDL_TRUE, SDL_MapRGB(pixels->format, 0, 0, 0));
  return {pixels, !keyed && FullyOpaque(pixels)};
}

SdlImageList::SdlImageList(SDL_Renderer* renderer, PictureSource source,
                           std::vector<PictureSpec> catalogue, std::string_view start_screen)
    : renderer_(renderer), source_(std::move(source)) {
  for (const PictureSpec& spec : catalogue) {
    auto entry = std::make_unique<Entry>();
    entry->item.Name = std::string(spec.Name);
    entry->item.FrameWidth = spec.FrameWidth;
    entry->item.FrameHeight = spec.FrameHeight;
    entry->index = spec.Index;
    entry->black_is_clear = spec.BlackIsClear;
    entry->screen = spec.Screen;
    entries_.push_back(std::move(entry));
  }
  // The thread sees only these entries: Add appends to the list while it runs.
  std::vector<Entry*> listed;
  for (const auto& entry : entries_) {
    // Other screens' pictures are left for their first lookup.
    if (entry->screen.empty() || entry->screen == start_screen) listed.push_back(entry.get());
  }
  decoder_ = std::thread([this, listed = std::move(listed)] {
    for (Entry* entry : listed) {
      // closing_ is checked only between pictures, so the destructor waits at most for the one
      // being decoded.
      if (closing_) return;
      Decode(*entry);
    }
    // What the decoder needed besides the pictures themselves.
    ReturnFreedMemory();
  });
}

SdlImageList::~SdlImageList() {
  closing_ = true;
  if (decoder_.joinable()) decoder_.join();
  for (auto& entry : entries_) {
    if (entry->item.Texture != nullptr)
      SDL_DestroyTexture(static_cast<SDL_Texture*>(entry->item.Texture));
    if (entry->pending.pixels != nullptr) SDL_FreeSurface(entry->pending.pixels);
  }
}

void SdlImageList::Decode(Entry& entry) const {
  // call_once lets the thread and a lookup share the decode; a lookup that arrives during the
  // thread's decode blocks until it ends, then finds the result in pending.
  std::call_once(entry.decoded, [this, &entry] {
    entry.pending = DecodePicture(source_, entry.item.Name, entry.black_is_clear);
  });
}

void SdlImageList::MakeTexture(Entry& entry, DecodedPicture decoded) const {
  // Replacing a texture destroys the old one first.
  if (entry.item.Texture != nullptr) {
    SDL_DestroyTexture(static_cast<SDL_Texture*>(entry.item.Texture));
    entry.item.Texture = nullptr;
  }
  // Set even when decoding failed, so an undecodable picture is not tried again on every lookup.
  entry.made = true;
  if (decoded.pixels == nullptr) return;
  entry.item.Opaque = decoded.opaque;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, decoded.pixels);
  entry.item.Texture = texture;
  entry.item.Width = decoded.pixels->w;
  entry.item.Height = decoded.pixels->h;
  // The surface is freed whether or not the texture was made.
  SDL_FreeSurface(decoded.pixels);
  if (texture == nullptr) return;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Zoomed pictures (the sun disk, stretched screens) look better filtered.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

const ImageItem* SdlImageList::Ready(Entry& entry) const {
  // Every made screen-bound texture is let go before this screen's picture is made.
  if (!entry.screen.empty() && entry.screen != shown_screen_) {
    ReleaseScreenPictures();
    shown_screen_ = entry.screen;
  }
  if (!entry.made) {
    // The entry's once_flag is already spent, so a released picture is decoded again here on the
    // program's thread.
    if (entry.released) {
      entry.released = false;
      MakeTexture(entry, DecodePicture(source_, entry.item.Name, entry.black_is_clear));
    } else {
      Decode(entry);
      // exchange empties pending, so the surface is owned by MakeTexture alone.
      MakeTexture(entry, std::exchange(entry.pending, DecodedPicture{}));
    }
  }
  return entry.item.Texture != nullptr ? &entry.item : nullptr;
}

// Called when another screen's picture is wanted: the screen shown before has gone, and its
// pictures with it until it comes back.
void SdlImageList::ReleaseScreenPictures() const {
  for (const auto& entry : entries_) {
    Entry& other = *entry;
    // Entries not yet made keep any pending pixels the thread decoded for them.
    if (other.screen.empty() || !other.made) continue;
    if (other.item.Texture != nullptr)
      SDL_DestroyTexture(static_cast<SDL_Texture*>(other.item.Texture));
    other.item.Texture = nullptr;
    other.made = false;
    other.released = true;
  }
  ReturnFreedMemory();
}

// Decodes and makes the texture at once, on the calling thread.
bool SdlImageList::Load(Entry& entry) {
  // Bypasses the once_flag and pending.
  MakeTexture(entry, DecodePicture(source_, entry.item.Name, entry.black_is_clear));
  return entry.item.Texture != nullptr;
}

// Linear search; the first entry with this index wins.
const ImageItem* SdlImageList::Item(int index) const {
  for (const auto& entry : entries_) {
    if (entry->index == index) return Ready(*entry);
  }
  return nullptr;
}

const ImageItem* SdlImageList::Find(std::string_view name) const {
  for (const auto& entry : entries_) {
    if (SamePictureName(entry->item.Name, name)) return Ready(*entry);
  }
  return nullptr;
}

ImageItem* SdlImageList::FindMutable(std::string_view name) {
  for (auto& entry : entries_) {
    if (SamePictureName(entry->item.Name, name)) return &entry->item;
  }
  return nullptr;
}

const ImageItem* SdlImageList::Add(std::string_view name, int frame_width, int frame_height) {
  // A name already listed returns that entry, made ready, so Add never lists a name twice; a
  // picture that cannot be loaded is not listed and yields null.
  if (const ImageItem* existing = Find(name)) return existing;
  auto entry = std::make_unique<Entry>();
  entry->item.Name = std::string(name);
  entry->item.FrameWidth = frame_width;
  entry->item.FrameHeight = frame_height;
  if (!Load(*entry)) return nullptr;
  entries_.push_back(std::move(entry));
  return &entries_.back()->item;
}

void SdlImageList::SetFrameWidth(std::string_view name, int width) {
  if (ImageItem* item = FindMutable(name)) item->FrameWidth = width;
}

void SdlImageList::Reload() {
  // Pictures not yet made into textures are made from their decoded pixels when looked up.
  for (auto& entry : entries_) {
    // Released entries have made unset and are decoded again at their next lookup.
    if (entry->made) Load(*entry);
  }
}

}  // namespace zolbrant
