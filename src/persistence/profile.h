#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"
#include "engine/session.h"
#include "platform/files.h"
#include "platform/keyed_store.h"

namespace zolbrant {

// The player profile record, kept three times: a file in the game folder, a copy in the keyed
// store (the one trusted on load) and a marker value whose existence says a profile was made.
inline constexpr std::size_t kProfileSize = 8139;
using ProfileRecord = std::array<std::uint8_t, kProfileSize>;

inline constexpr std::int32_t kProfileFormatVersion = 901013;
inline constexpr char kProgramVersionText[] = "18.020708";
inline constexpr char kProfileFileName[] = "465E42A5-F183-83F5-FC6E-7BF1F4BE7355-g.txt";
inline constexpr char kProfileKey[] = "SOFTWARE\\MICROSOFT\\DIRECTX\\";
inline constexpr char kProfileMarkerKey[] = "SOFTWARE\\MICROSOFT\\WINDOWS\\";
// Set while loading when the profile file is missing; always cleared before the load ends.
inline constexpr char kProfileFileMissing[] = " Error AF7C";

// An autoplay cutoff at or below this is no cutoff a player meant; it is taken as the raised one.
inline constexpr double kLowestAutoplayCutoff = 5000;
inline constexpr double kRaisedAutoplayCutoff = 10000000;

// The marker's value name: the profile value name's inner characters reversed, in braces.
std::string ProfileMarkerName(std::string_view profile_value_name);

// A blank record: numbers zero, texts empty, the fixed filler and fresh random digit filler
// (each digit the first character of a draw from 0..254, so '1' is the most common).
void InitProfileRecord(ProfileRecord& record, Random& rng);
// Copies the record's fields into the session: the version goes to ProfileVersion, carried
// fields to CarriedProfile; an autoplay cutoff not above 5000 becomes 10,000,000.
void TransferRecordToGame(const ProfileRecord& record, GameSession& session);
// Copies the session into the fields of a blank record, with the current version and version
// text; the record holds 10,000,000 for an autoplay cutoff not above 5000.
void TransferGameToRecord(const GameSession& session, ProfileRecord& record);
// Any bytes as a record: what is there overwrites the start of base, the rest stays as in base.
ProfileRecord OverlayProfileRecord(ProfileRecord base, std::span<const std::uint8_t> bytes);
// The games-played field, which the load compares between copies.
std::int32_t GamesPlayedIn(const ProfileRecord& record);

// The session values a profile starts from before any profile is read.
void ApplyNewProfileDefaults(GameSession& session);

// The four profile operations on the session, its game folder (through files) and the keyed
// store.
class PlayerProfile {
 public:
  PlayerProfile(GameSession& session, KeyedStore& store, FileSystem& files);

  // Saves the session as the profile when it changed since the last save: the store copy, the
  // marker and the play in progress in one transaction, then the file (replaced atomically) and
  // the first copy in GameFolder + "Z" when that folder exists and holds none yet. Every save
  // that changes the record has the next generation number. A play in progress that changed
  // alone (a win during free games) is stored without a new record. A part that cannot be
  // written is retried by the next call; the player is told once.
  void Save();
  // False after a save that reached neither the file nor the store copy, until one does.
  bool SavingWorks() const { return saving_works_; }
  // Whether a bet may be taken: true while saving works; otherwise saves once more first (the
  // player may have freed space) and answers for that try.
  bool SavingWorksAfterRetry();
  // Messages for the player not handed out yet: each problem is told once.
  std::vector<std::string> TakeNotices();

  // Loads the profile into the session at start-up, repairing a missing file or store copy.
  // Of the copies that pass their checks the newest is taken whole; a damaged one gives nothing
  // and is told. A store that cannot be used is set aside and made again, and the file trusted.
  // The play in progress of the same generation comes back: the WIN meter, the free games left
  // and their multiplier. True when StartupError is empty afterwards.
  bool LoadPlayerProfile();
  const std::string& StartupError() const { return startup_error_; }

  std::string FilePath() const;
  std::string FirstCopyPath() const;
  // The record the last Save built.
  const ProfileRecord& LastSaved() const { return last_saved_; }

 private:
  // The generator of the record's filler digits.
  Random& FillerRng();
  void LoadOnce(bool& again);
  // Takes a record whole; the store copy's play in progress comes back when it belongs to it.
  void TakeRecord(const ProfileRecord& record);
  void RestorePlay(std::int64_t generation);
  bool StoreIsUsable(bool file_ok);
  void SetAsideDamagedFile();
  void Tell(const std::string& topic, const std::string& text);
  void SaveFailed(bool file_failed, bool store_failed);

  GameSession& session_;
  KeyedStore& store_;
  FileSystem& files_;
  std::string startup_error_;
  Random filler_rng_;  // see FillerRng
  bool filler_seeded_ = false;
  ProfileRecord last_saved_{};
  // The newest generation seen or written, and what the last save held, filler and seal left
  // out (the record) and whole (the play in progress).
  std::int64_t generation_ = 0;
  ProfileRecord saved_fields_{};
  Bytes saved_play_;
  bool saved_once_ = false;
  // Parts that do not hold the newest record yet.
  bool file_behind_ = false;
  bool store_behind_ = false;
  bool saving_works_ = true;
  std::vector<std::string> told_;
  std::vector<std::string> notices_;
};

}  // namespace zolbrant
