/*
 * Tests the machine-wide settings kept as one 38-byte value in a key-value store: byte 0 wins in
 * dollars, byte 1 the name length with up to 30 name bytes from byte 2, then bytes 32 to 37 for
 * fastbars, a reserved byte, the autoplay rule, menu screen, sun disk and full screen. TCommonData
 * reads or creates the value when built, and SyncRegistry's first flag writes the fields while its
 * second reads them. Short values fill only the bytes they hold, longer ones are left alone, and a
 * broken or read-only store leaves the fields in memory.
 */
#include "persistence/common_data.h"

#include <gtest/gtest.h>

#include "engine/session.h"
#include "platform/headless/memory_store.h"
#include "platform/headless/recording_dialogs.h"
#include "platform/headless/virtual_host.h"

namespace zolbrant {
namespace {

const std::string kKey = "SOFTWARE\\MICROSOFT\\DIRECTX\\";
const std::string kValue = "658168E3-CD48-593F-F322-74804128EEE4";

// Builds a full 38-byte value of zeros with the listed offsets set; for example Block({{35, 1}})
// is all zeros but the menu-screen byte.
Bytes Block(std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes) {
  Bytes block(38, 0);
  for (const auto& [offset, value] : bytes) block[offset] = value;
  return block;
}

TEST(CommonData, FirstStartCreatesTheValueFromTheDefaults) {
  MemoryStore store;
  TCommonData common(store);
  // With no value in the store the constructor writes the defaults: wins in dollars, fastbars,
  // menu screen and full screen on, everything else zero.
  EXPECT_EQ(store.Read(kKey, kValue), Block({{0, 1}, {32, 1}, {35, 1}, {37, 1}}));
  EXPECT_TRUE(common.ShowWinsInDollars);
  EXPECT_TRUE(common.ShowFastbars);
  EXPECT_TRUE(common.ShowMenuScreen);
  EXPECT_FALSE(common.AnimateSunDisk);
  EXPECT_TRUE(common.ForceFullScreen);
  EXPECT_FALSE(common.AutoplayOffAfterFeature);
  EXPECT_EQ(common.PlayerNameLong, "");
}

TEST(CommonData, EveryFieldAtItsByte) {
  MemoryStore store;
  // Each field set against its default, plus a 3-byte name and a nonzero reserved byte 33.
  Bytes stored = Block({{0, 0},
                        {1, 3},
                        {2, 'B'},
                        {3, 'o'},
                        {4, 'b'},
                        {32, 0},
                        {33, 9},
                        {34, 1},
                        {35, 0},
                        {36, 1},
                        {37, 0}});
  store.Write(kKey, kValue, stored);
  TCommonData common(store);
  EXPECT_FALSE(common.ShowWinsInDollars);
  EXPECT_EQ(common.PlayerNameLong, "Bob");
  EXPECT_FALSE(common.ShowFastbars);
  EXPECT_TRUE(common.AutoplayOffAfterFeature);
  EXPECT_FALSE(common.ShowMenuScreen);
  EXPECT_TRUE(common.AnimateSunDisk);
  EXPECT_FALSE(common.ForceFullScreen);

  common.PlayerNameLong = std::string(40, 'x');  // cut to its 30 characters
  // Write only: the second flag is false, so nothing is read back.
  common.SyncRegistry(true, false);
  stored[33] = 0;  // the reserved byte is always written as 0
  stored[1] = 30;
  // The name bytes span offsets 2 to 31, all filled by the cut name.
  std::fill(stored.begin() + 2, stored.begin() + 32, 'x');
  EXPECT_EQ(store.Read(kKey, kValue), stored);
}

TEST(CommonData, ShortValueReplacesOnlyItsOwnBytes) {
  MemoryStore store;
  // Only four bytes: wins in dollars, the name length and two letters; the fields at 32 to 37 find
  // no bytes.
  store.Write(kKey, kValue, Bytes{0, 2, 'A', 'l'});
  TCommonData common(store);
  EXPECT_FALSE(common.ShowWinsInDollars);
  EXPECT_EQ(common.PlayerNameLong, "Al");
  EXPECT_FALSE(common.ShowMenuScreen);  // preset before the read
  EXPECT_TRUE(common.ShowFastbars);
  EXPECT_FALSE(common.ForceFullScreen);  // the value in force before the first read

  common.ForceFullScreen = true;
  common.ShowMenuScreen = true;
  // Read only: the menu screen falls back to its preset false, while full screen, having no
  // preset, keeps the true set just above.
  common.SyncRegistry(false, true);
  EXPECT_TRUE(common.ForceFullScreen);
  EXPECT_FALSE(common.ShowMenuScreen);
  EXPECT_EQ(store.Read(kKey, kValue), (Bytes{0, 2, 'A', 'l'}));  // read only
}

TEST(CommonData, OverlongValueIsNeitherReadNorReplaced) {
  MemoryStore store;
  // One byte longer than the record.
  const Bytes foreign(39, 0);
  store.Write(kKey, kValue, foreign);
  TCommonData common(store);
  EXPECT_TRUE(common.ShowWinsInDollars);  // the presets stand
  EXPECT_TRUE(common.ShowFastbars);
  EXPECT_FALSE(common.ShowMenuScreen);
  // The write is skipped for an overlong value as well, so its bytes survive.
  common.SyncRegistry(true, true);
  EXPECT_EQ(store.Read(kKey, kValue), foreign);
}

TEST(CommonData, ResetDefaultsKeepsTheNameAndTheAutoplayRule) {
  MemoryStore store;
  TCommonData common(store);
  common.PlayerNameLong = "Eve";
  common.AutoplayOffAfterFeature = true;
  common.ShowWinsInDollars = false;
  common.ForceFullScreen = false;
  common.AnimateSunDisk = true;
  common.ResetDefaults();
  // Eve and the autoplay byte 34 survive; byte 0 and full screen return to 1 and the sun disk to
  // 0.
  EXPECT_EQ(
      store.Read(kKey, kValue),
      Block({{0, 1}, {1, 3}, {2, 'E'}, {3, 'v'}, {4, 'e'}, {32, 1}, {34, 1}, {35, 1}, {37, 1}}));
}

TEST(CommonData, RepairDeletesTheValueOnceAndTheNextStartRecreatesIt) {
  MemoryStore store;
  // A value of zeros, so there is something to delete.
  store.Write(kKey, kValue, Block({}));
  TCommonData common(store);
  RecordingDialogs dialogs;
  EXPECT_TRUE(common.RepairSettings(dialogs));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text,
            "Repair complete. Please restart this game for repairs to take effect.");
  EXPECT_FALSE(store.ValueExists(kKey, kValue));
  // With the value already gone a second repair reports false and shows no box.
  EXPECT_FALSE(common.RepairSettings(dialogs));
  EXPECT_EQ(dialogs.shown.size(), 1u);

  TCommonData next_start(store);
  // The next start finds no value and recreates the defaults, so these are on again.
  EXPECT_TRUE(next_start.ShowMenuScreen);
  EXPECT_TRUE(next_start.ForceFullScreen);
}

TEST(CommonData, BrokenStoreLeavesTheValuesInMemory) {
  MemoryStore unusable;
  unusable.SetUnusable(true);
  // Reads, writes and resets against an unusable store must not lose the field held in memory.
  TCommonData common(unusable);
  common.ShowWinsInDollars = true;
  common.SyncRegistry(true, true);
  common.ResetDefaults();
  EXPECT_TRUE(common.ShowWinsInDollars);

  MemoryStore read_only;
  read_only.Write(kKey, kValue, Block({{35, 1}}));
  read_only.SetReadOnly(true);
  TCommonData from_read_only(read_only);
  EXPECT_TRUE(from_read_only.ShowMenuScreen);
  from_read_only.ShowMenuScreen = false;
  // The read-only store drops the write, while the field keeps its false.
  from_read_only.SyncRegistry(true, false);
  EXPECT_FALSE(from_read_only.ShowMenuScreen);
  EXPECT_EQ(read_only.Read(kKey, kValue), Block({{35, 1}}));
}

TEST(CommonData, FeatureEndStopsAutoplayAndFlashesUntilTheWindowIsBack) {
  MemoryStore store;
  TCommonData common(store);
  GameSession session;
  VirtualHost host;
  bool minimised = false;
  int flashes = 0;
  const TaskbarAttention window{.WindowMinimised = [&] { return minimised; },
                                .Flash = [&] { ++flashes; }};
  int toggles = 0;
  const auto toggle = [&] {
    ++toggles;
    session.Activity.AutoplayActive = !session.Activity.AutoplayActive;
  };

  // Autoplay stops only when the rule is on, autoplay is running and the feature is over; turning
  // any one of those off leaves it running.
  const struct {
    bool rule, autoplay, in_feature, stops;
  } cases[] = {{true, true, false, true},
               {false, true, false, false},
               {true, false, false, false},
               {true, true, true, false}};
  for (const auto& c : cases) {
    common.AutoplayOffAfterFeature = c.rule;
    session.Activity.AutoplayActive = c.autoplay;
    session.Activity.InFeature = c.in_feature;
    toggles = 0;
    EXPECT_EQ(common.ResumeAfterFeature(session.Activity, host, window, toggle), c.stops);
    // Stopping goes through the toggle callback exactly once and starts the Auto timer.
    EXPECT_EQ(toggles, c.stops ? 1 : 0);
    EXPECT_EQ(host.TimerEnabled(GameTimer::Auto), c.stops);
    // Stops the timer so the next case starts with it off.
    host.EnableTimer(GameTimer::Auto, false);
  }

  session.Activity.InFeature = false;
  session.Activity.AutoplayActive = true;
  common.AutoplayOffAfterFeature = true;
  minimised = true;
  ASSERT_TRUE(common.ResumeAfterFeature(session.Activity, host, window, toggle));
  EXPECT_FALSE(session.Activity.AutoplayActive);
  // The window comes back at 1600 ms, between the third and fourth tick.
  host.PostAt(host.NowMs() + 1600, [&] { minimised = false; });
  while (host.TimerEnabled(GameTimer::Auto)) host.PumpMessages(true);
  EXPECT_EQ(flashes, 3);  // at 500, 1000 and 1500 ms; the tick at 2000 stops it
}

}  // namespace
}  // namespace zolbrant
