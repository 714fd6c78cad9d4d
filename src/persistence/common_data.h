#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/activity_flags.h"
#include "platform/dialogs.h"
#include "platform/host.h"
#include "platform/keyed_store.h"

namespace zolbrant {

// Machine-wide settings: one 38-byte value in the keyed store, kept when a new profile starts.
inline constexpr char kSettingsKey[] = "SOFTWARE\\MICROSOFT\\DIRECTX\\";
inline constexpr char kSettingsValue[] = "658168E3-CD48-593F-F322-74804128EEE4";
inline constexpr std::size_t kCommonDataSize = 38;
inline constexpr std::size_t kPlayerNameLongMax = 30;
inline constexpr int kAttentionFlashMs = 500;

inline constexpr char kRepairCompleteMessage[] =
    "Repair complete. Please restart this game for repairs to take effect.";

using CommonDataBlock = std::array<std::uint8_t, kCommonDataSize>;

// The main window as the attention flash after a feature sees it.
struct TaskbarAttention {
  std::function<bool()> WindowMinimised;
  std::function<void()> Flash;  // flash the window's taskbar entry once
};

class TCommonData {
 public:
  // Reads the settings; a missing value is created from the defaults.
  explicit TCommonData(KeyedStore& store);

  // The block, in its byte order. The initial values are the ones in force before the first
  // read, which a short stored value leaves standing for the bytes it does not cover.
  bool ShowWinsInDollars = false;  // money amounts instead of credits
  std::string PlayerNameLong;      // up to 30 characters
  bool ShowFastbars = true;        // options panel visible
  bool AutoplayOffAfterFeature = false;
  bool ShowMenuScreen = false;   // start on the menu screen
  bool AnimateSunDisk = false;   // shown and stored only
  bool ForceFullScreen = false;  // switch the display to 800 x 600 at start-up

  CommonDataBlock Encode() const;
  // Stored bytes over the block: a shorter value replaces only the bytes it has.
  void Overlay(std::span<const std::uint8_t> bytes);

  // Reads the stored value over the fields (read) and stores them (write). A missing value is
  // recreated from the defaults. A value longer than the block is neither read nor replaced.
  // Store failures end the call quietly; the fields keep what they hold.
  void SyncRegistry(bool write, bool read);
  // Defaults for everything but the player name and the autoplay rule, then stores them.
  void ResetDefaults();
  // Deletes the stored value so the next start recreates it from the defaults; tells the player
  // when something was deleted. True in that case.
  bool RepairSettings(Dialogs& dialogs);
  // Called when a feature has ended: with the autoplay rule set, stops a running autoplay
  // (toggle_autoplay) and flashes the minimised window's taskbar entry every 500 ms until the
  // window is restored. True when autoplay was stopped.
  bool ResumeAfterFeature(const ActivityFlags& activity, Host& host, TaskbarAttention window,
                          const std::function<void()>& toggle_autoplay) const;

 private:
  void ApplyDefaults();
  void Store();

  KeyedStore& store_;
};

}  // namespace zolbrant
