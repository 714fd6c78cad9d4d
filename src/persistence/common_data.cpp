/*
 * Keeps the machine-wide settings as one 38-byte value in the keyed store and maps it to and from
 * the public fields. Encode writes the fields at fixed offsets, and Overlay starts from that
 * encoding, so a stored value shorter than the block replaces only the bytes it covers.
 * SyncRegistry reads the store and recreates a missing value from the defaults; Store,
 * ResetDefaults and a write sync put the current fields back. ResumeAfterFeature reads the
 * autoplay rule and arms the host's Auto timer to flash the taskbar entry.
 */
#include "persistence/common_data.h"

#include <algorithm>

#include "persistence/record_codec.h"

namespace zolbrant {
namespace {

// Offsets in the block.
constexpr std::size_t kShowWinsInDollars = 0;         // u8 bool
constexpr std::size_t kPlayerNameLong = 1;            // shortstring[30]
constexpr std::size_t kShowFastbars = 32;             // u8 bool
constexpr std::size_t kReserved = 33;                 // u8, always written 0
constexpr std::size_t kAutoplayOffAfterFeature = 34;  // u8 bool
constexpr std::size_t kShowMenuScreen = 35;           // u8 bool
constexpr std::size_t kAnimateSunDisk = 36;           // u8 bool
constexpr std::size_t kForceFullScreen = 37;          // u8 bool
// The name takes a length byte plus its 30 characters, so the flags start right after it at 32.
static_assert(kPlayerNameLong + 1 + kPlayerNameLongMax == kShowFastbars);
// The last flag fills the block's final byte, so the offsets cover all 38 bytes with no gap.
static_assert(kForceFullScreen + 1 == kCommonDataSize);

std::uint8_t Flag(bool on) {
  return on ? 1 : 0;
}

}  // namespace

// The stored value is read at construction and only written back when it was missing, so the
// fields hold stored values before any other call.
TCommonData::TCommonData(KeyedStore& store) : store_(store) {
  SyncRegistry(false, true);
}

CommonDataBlock TCommonData::Encode() const {
  // Zero-initialised, so a byte no writer touches is 0.
  CommonDataBlock block{};
  RecordWriter w(block);
  w.U8(kShowWinsInDollars, Flag(ShowWinsInDollars));
  w.ShortString(kPlayerNameLong, kPlayerNameLongMax, PlayerNameLong);
  w.U8(kShowFastbars, Flag(ShowFastbars));
  w.U8(kReserved, 0);
  w.U8(kAutoplayOffAfterFeature, Flag(AutoplayOffAfterFeature));
  w.U8(kShowMenuScreen, Flag(ShowMenuScreen));
  w.U8(kAnimateSunDisk, Flag(AnimateSunDisk));
  w.U8(kForceFullScreen, Flag(ForceFullScreen));
  return block;
}

void TCommonData::Overlay(std::span<const std::uint8_t> bytes) {
  // Encoding the current fields first means bytes past a short value keep the fields' present
  // values: a 1-byte value changes only ShowWinsInDollars. The min ignores any bytes beyond 38.
  CommonDataBlock block = Encode();
  std::copy_n(bytes.begin(), std::min(bytes.size(), block.size()), block.begin());
  const RecordReader r(block);
  ShowWinsInDollars = r.U8(kShowWinsInDollars) != 0;
  PlayerNameLong = r.ShortString(kPlayerNameLong, kPlayerNameLongMax);
  ShowFastbars = r.U8(kShowFastbars) != 0;
  AutoplayOffAfterFeature = r.U8(kAutoplayOffAfterFeature) != 0;
  ShowMenuScreen = r.U8(kShowMenuScreen) != 0;
  AnimateSunDisk = r.U8(kAnimateSunDisk) != 0;
  ForceFullScreen = r.U8(kForceFullScreen) != 0;
}

void TCommonData::SyncRegistry(bool write, bool read) {
  // When the key cannot be opened nothing is read or written, and the fields stay as they are.
  if (!store_.OpenKey(kSettingsKey)) return;
  // A missing value is recreated from the defaults and stored even when write is false.
  if (!store_.ValueExists(kSettingsKey, kSettingsValue)) {
    ApplyDefaults();
    Store();
    return;
  }
  if (read) {
    // These four are reset before the read, so for bytes a short value lacks they, not the earlier
    // field values, are what Overlay keeps. A failed read or an oversized value also leaves them
    // reset.
    ShowMenuScreen = false;
    AnimateSunDisk = false;
    ShowWinsInDollars = true;
    ShowFastbars = true;
    const auto stored = store_.Read(kSettingsKey, kSettingsValue);
    // Not a value of ours: leave it for whoever wrote it.
    if (!stored || stored->size() > kCommonDataSize) return;
    Overlay(*stored);
  }
  // Writing after reading means that with both flags a short stored value is rewritten at full
  // length.
  if (write) Store();
}

void TCommonData::Store() {
  const CommonDataBlock block = Encode();
  store_.Write(kSettingsKey, kSettingsValue, Bytes(block.begin(), block.end()));
}

void TCommonData::ApplyDefaults() {
  // The player name and AutoplayOffAfterFeature are left as they are.
  ShowWinsInDollars = true;
  ShowFastbars = true;
  ShowMenuScreen = true;
  AnimateSunDisk = false;
  ForceFullScreen = true;
}

void TCommonData::ResetDefaults() {
  ApplyDefaults();
  // Write only: a read would put the old stored values back over the defaults.
  SyncRegistry(true, false);
}

bool TCommonData::RepairSettings(Dialogs& dialogs) {
  // When nothing could be deleted the player sees no message.
  if (!store_.Delete(kSettingsKey, kSettingsValue)) return false;
  dialogs.MessageBox(kRepairCompleteMessage, "Information", DialogKind::Information,
                     DialogButtons::Ok);
  return true;
}

bool TCommonData::ResumeAfterFeature(const ActivityFlags& activity, Host& host,
                                     TaskbarAttention window,
                                     const std::function<void()>& toggle_autoplay) const {
  // All three must hold: no feature running, the rule set and autoplay active.
  if (activity.InFeature || !AutoplayOffAfterFeature || !activity.AutoplayActive) return false;
  if (toggle_autoplay) toggle_autoplay();
  // The handler keeps references to activity and host, so both must outlive the timer while it
  // runs.
  host.SetTimerHandler(GameTimer::Auto, [&activity, &host, window = std::move(window)] {
    // The timer switches itself off once the program is closing, the window is no longer minimised
    // or there is no way to ask; a missing Flash only skips the flash.
    if (activity.AppClosing || !window.WindowMinimised || !window.WindowMinimised()) {
      host.EnableTimer(GameTimer::Auto, false);
      return;
    }
    if (window.Flash) window.Flash();
  });
  host.SetTimerInterval(GameTimer::Auto, kAttentionFlashMs);
  host.EnableTimer(GameTimer::Auto, true);
  return true;
}

}  // namespace zolbrant
