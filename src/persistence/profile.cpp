#include "persistence/profile.h"

#include <algorithm>
#include <string>
#include <utility>

#include "persistence/play_in_progress.h"
#include "persistence/profile_checks.h"
#include "persistence/profile_layout.h"
#include "persistence/record_codec.h"

namespace zolbrant {
namespace {

using namespace profile_layout;

constexpr std::int32_t kBlankFeatureTimerSeconds = 20;
constexpr std::uint8_t kBlankReserved7197 = 1;
// Best wins start here, so a first small win is no new best score.
constexpr double kLowestBestWin = 100;

std::int32_t Flag(bool on) {
  return on ? 1 : 0;
}

// The cutoff a record holds and a load takes: a level at or below 5000 (or no number at all)
// means the raised one.
double UsableCutoff(double cutoff) {
  return cutoff > kLowestAutoplayCutoff ? cutoff : kRaisedAutoplayCutoff;
}

std::string InFolder(const std::string& folder, const char* name) {
  return folder.empty() ? std::string(name) : folder + "/" + name;
}

}  // namespace

std::string ProfileMarkerName(std::string_view name) {
  std::string marker = "{";
  if (name.size() > 2) marker.append(name.rbegin() + 1, name.rend() - 1);
  return marker + "}";
}

void InitProfileRecord(ProfileRecord& record, Random& rng) {
  record.fill(0);
  RecordWriter w(record);
  // The first character of the number's decimal text.
  const auto digit = [&rng] {
    std::int32_t n = rng.RandInt(255);
    while (n >= 10) n /= 10;
    return static_cast<std::uint8_t>('0' + n);
  };
  for (std::size_t i = kFillerA; i < kFillerAEnd; ++i) w.U8(i, digit());
  for (std::size_t i = kStars; i < kStarsEnd; ++i) w.U8(i, '*');
  for (std::size_t i = kFillerB; i < kFillerBEnd; ++i) w.U8(i, digit());
  w.U8(kReserved7197, kBlankReserved7197);
  w.I32(kFeatureTimerSeconds, kBlankFeatureTimerSeconds);
}

void TransferRecordToGame(const ProfileRecord& record, GameSession& s) {
  const RecordReader r(record);
  s.Profile.ProfileVersion = r.I32(kVersion);
  s.Profile.GambleHistory = r.ShortString(kGambleHistory, kGambleHistoryMax);
  s.Meters.BankBalance = r.F64(kBankBalance);
  s.Profile.DoubleUpsWon = r.I32(kDoubleUpsWon);
  s.Profile.DoubleUpsLost = r.I32(kDoubleUpsLost);
  s.Profile.CarriedProfile.Reserved2095 = r.I32(kReserved2095);
  s.Counters.FeaturesAwarded = r.I32(kFeaturesAwarded);
  s.Counters.GamesPlayed = r.I32(kGamesPlayed);
  s.Profile.PlayerName = r.ShortString(kPlayerName, kPlayerNameMax);
  s.Meters.Credits = r.F64(kCredits);
  s.Bet.BetPerLine = r.I32(kBetPerLine);
  s.Options.ReelSpeed = r.I32(kReelSpeed);
  s.Options.WinCounterOn = r.I32(kWinCounterOn) != 0;
  s.Options.MusicOn = r.I32(kMusicOn) != 0;
  s.Options.FeatureMusicOn = r.I32(kFeatureMusicOn) != 0;
  s.Options.GreetingsOn = r.I32(kGreetingsOn) != 0;
  s.Options.SoundsOn = r.I32(kSoundsOn) != 0;
  s.Options.SpinBeepOn = r.I32(kSpinBeepOn) != 0;
  s.Options.ScatterSoundOn = r.I32(kScatterSoundOn) != 0;
  s.Options.RunInWindow = r.I32(kRunInWindow) != 0;
  s.Options.UltrafastMode = r.I32(kUltrafastMode) != 0;
  s.Profile.CarriedProfile.Reserved7177 = r.I32(kReserved7177);
  s.Profile.CarriedProfile.Reserved7181 = r.I32(kReserved7181);
  s.Best.BestGameWinBet = r.I32(kBestGameWinBet);
  s.Best.BestFeatureWinBet = r.I32(kBestFeatureWinBet);
  s.Counters.GamesAtLastFeature = r.I32(kGamesAtLastFeature);
  s.Profile.CarriedProfile.Reserved7197 = r.U8(kReserved7197);
  s.Counters.HistoryTurnover = r.F64(kHistoryTurnover);
  s.Counters.HistoryWinLoss = r.F64(kHistoryWinLoss);
  s.Profile.CarriedProfile.Reserved7214 = r.F64(kReserved7214);
  s.Best.BestGameWin = r.F64(kBestGameWin);
  s.Best.BestFeatureWin = r.F64(kBestFeatureWin);
  s.Best.BestGameWinCheck = r.ShortString(kBestGameWinCheck, kScoreTextMax);
  s.Best.BestFeatureWinCheck = r.ShortString(kBestFeatureWinCheck, kScoreTextMax);
  s.Best.BestGameWinToken = r.I32(kBestGameWinToken);
  s.Best.BestFeatureWinToken = r.I32(kBestFeatureWinToken);
  s.Best.BestGameWinTokenText = r.ShortString(kBestGameWinTokenText, kScoreTextMax);
  s.Best.BestFeatureWinTokenText = r.ShortString(kBestFeatureWinTokenText, kScoreTextMax);
  s.Best.BestGameWinNote = r.ShortString(kBestGameWinNote, kScoreTextMax);
  s.Best.BestFeatureWinNote = r.ShortString(kBestFeatureWinNote, kScoreTextMax);
  s.Options.AutoplayCutoff = UsableCutoff(r.F64(kAutoplayCutoff));
  s.Profile.CarriedProfile.Reserved8062 = r.I32(kReserved8062);
  s.Options.AutoCutoffOn = r.I32(kAutoCutoffOn);
  s.Profile.CarriedProfile.Reserved8070 = r.I32(kReserved8070);
  s.Options.FeatureTimerSeconds = r.I32(kFeatureTimerSeconds);
  s.Options.PlentoraSoundOn = r.I32(kPlentoraSoundOn) != 0;
  s.Profile.FeatureLevel = r.I32(kFeatureLevel);
}

void TransferGameToRecord(const GameSession& s, ProfileRecord& record) {
  RecordWriter w(record);
  w.I32(kLeadingZero, 0);
  w.ShortString(kVersionText, kVersionTextMax, kProgramVersionText);
  w.I32(kZeroAt2024, 0);
  w.I32(kZeroAt2048, 0);
  w.I32(kVersion, kProfileFormatVersion);
  w.ShortString(kGambleHistory, kGambleHistoryMax, s.Profile.GambleHistory);
  w.F64(kBankBalance, s.Meters.BankBalance);
  w.I32(kDoubleUpsWon, s.Profile.DoubleUpsWon);
  w.I32(kDoubleUpsLost, s.Profile.DoubleUpsLost);
  w.I32(kReserved2095, s.Profile.CarriedProfile.Reserved2095);
  w.I32(kFeaturesAwarded, s.Counters.FeaturesAwarded);
  w.I32(kGamesPlayed, s.Counters.GamesPlayed);
  w.ShortString(kPlayerName, kPlayerNameMax, s.Profile.PlayerName);
  w.F64(kCredits, s.Meters.Credits);
  w.I32(kBetPerLine, s.Bet.BetPerLine);
  w.I32(kReelSpeed, s.Options.ReelSpeed);
  w.I32(kWinCounterOn, Flag(s.Options.WinCounterOn));
  w.I32(kMusicOn, Flag(s.Options.MusicOn));
  w.I32(kFeatureMusicOn, Flag(s.Options.FeatureMusicOn));
  w.I32(kGreetingsOn, Flag(s.Options.GreetingsOn));
  w.I32(kSoundsOn, Flag(s.Options.SoundsOn));
  w.I32(kSpinBeepOn, Flag(s.Options.SpinBeepOn));
  w.I32(kScatterSoundOn, Flag(s.Options.ScatterSoundOn));
  w.I32(kRunInWindow, Flag(s.Options.RunInWindow));
  w.I32(kUltrafastMode, Flag(s.Options.UltrafastMode));
  w.I32(kReserved7177, s.Profile.CarriedProfile.Reserved7177);
  w.I32(kReserved7181, s.Profile.CarriedProfile.Reserved7181);
  w.I32(kBestGameWinBet, s.Best.BestGameWinBet);
  w.I32(kBestFeatureWinBet, s.Best.BestFeatureWinBet);
  w.I32(kGamesAtLastFeature, s.Counters.GamesAtLastFeature);
  w.U8(kReserved7197, s.Profile.CarriedProfile.Reserved7197);
  w.F64(kHistoryTurnover, s.Counters.HistoryTurnover);
  w.F64(kHistoryWinLoss, s.Counters.HistoryWinLoss);
  w.F64(kReserved7214, s.Profile.CarriedProfile.Reserved7214);
  w.F64(kBestGameWin, s.Best.BestGameWin);
  w.F64(kBestFeatureWin, s.Best.BestFeatureWin);
  w.ShortString(kBestGameWinCheck, kScoreTextMax, s.Best.BestGameWinCheck);
  w.ShortString(kBestFeatureWinCheck, kScoreTextMax, s.Best.BestFeatureWinCheck);
  w.I32(kBestGameWinToken, s.Best.BestGameWinToken);
  w.I32(kBestFeatureWinToken, s.Best.BestFeatureWinToken);
  w.ShortString(kBestGameWinTokenText, kScoreTextMax, s.Best.BestGameWinTokenText);
  w.ShortString(kBestFeatureWinTokenText, kScoreTextMax, s.Best.BestFeatureWinTokenText);
  w.ShortString(kBestGameWinNote, kScoreTextMax, s.Best.BestGameWinNote);
  w.ShortString(kBestFeatureWinNote, kScoreTextMax, s.Best.BestFeatureWinNote);
  w.F64(kAutoplayCutoff, UsableCutoff(s.Options.AutoplayCutoff));
  w.ShortString(kProgramPath, kProgramPathMax, s.Profile.ProgramPath);
  w.I32(kReserved8062, s.Profile.CarriedProfile.Reserved8062);
  w.I32(kAutoCutoffOn, s.Options.AutoCutoffOn);
  w.I32(kReserved8070, s.Profile.CarriedProfile.Reserved8070);
  w.I32(kFeatureTimerSeconds, s.Options.FeatureTimerSeconds);
  w.I32(kZeroAt8078, 0);
  w.I32(kPlentoraSoundOn, Flag(s.Options.PlentoraSoundOn));
  w.I32(kFeatureLevel, s.Profile.FeatureLevel);
  w.U8(kLastByte, 0);
}

ProfileRecord OverlayProfileRecord(ProfileRecord base, std::span<const std::uint8_t> bytes) {
  std::copy_n(bytes.begin(), std::min(bytes.size(), base.size()), base.begin());
  return base;
}

std::int32_t GamesPlayedIn(const ProfileRecord& record) {
  return RecordReader(record).I32(kGamesPlayed);
}

void ApplyNewProfileDefaults(GameSession& s) {
  const GameSession fresh;
  s.Meters.Credits = 0;
  s.Meters.BankBalance = 0;
  s.Bet.BetPerLine = 10;
  s.Counters.GamesPlayed = 0;
  s.Counters.GamesAtLastFeature = 0;
  s.Counters.FeaturesAwarded = 0;
  s.Counters.HistoryTurnover = 0;
  s.Counters.HistoryWinLoss = 0;
  s.Options.ReelSpeed = 2;
  s.Options.WinCounterOn = true;
  s.Options.MusicOn = true;
  s.Options.FeatureMusicOn = true;
  s.Options.GreetingsOn = true;
  s.Options.SoundsOn = true;
  s.Options.SpinBeepOn = true;
  s.Options.ScatterSoundOn = true;
  s.Options.PlentoraSoundOn = false;
  s.Options.RunInWindow = false;
  s.Options.UltrafastMode = false;
  s.Options.FeatureTimerSeconds = 10;
  s.Options.AutoplayCutoff = 999999999;
  s.Options.AutoCutoffOn = 0;
  s.Profile.GambleHistory = "11111111111111";
  s.Profile.PlayerName.clear();
  s.Profile.DoubleUpsWon = 0;
  s.Profile.DoubleUpsLost = 0;
  s.Profile.FeatureLevel = 0;
  s.Profile.ProfileVersion = 0;
  s.Profile.CarriedProfile = fresh.Profile.CarriedProfile;
  s.Best.BestGameWin = 0;
  s.Best.BestFeatureWin = 0;
  s.Best.BestGameWinBet = 0;
  s.Best.BestFeatureWinBet = 0;
  s.Best.BestGameWinCheck.clear();
  s.Best.BestFeatureWinCheck.clear();
  s.Best.BestGameWinToken = 0;
  s.Best.BestFeatureWinToken = 0;
  s.Best.BestGameWinTokenText.clear();
  s.Best.BestFeatureWinTokenText.clear();
  s.Best.BestGameWinNote.clear();
  s.Best.BestFeatureWinNote.clear();
}

PlayerProfile::PlayerProfile(GameSession& session, KeyedStore& store, FileSystem& files)
    : session_(session), store_(store), files_(files) {}

std::string PlayerProfile::FilePath() const {
  return InFolder(session_.GameFolder, kProfileFileName);
}

std::string PlayerProfile::FirstCopyPath() const {
  return InFolder(session_.GameFolder + "Z", kProfileFileName);
}

std::vector<std::string> PlayerProfile::TakeNotices() {
  return std::exchange(notices_, {});
}

void PlayerProfile::Tell(const std::string& topic, const std::string& text) {
  if (std::find(told_.begin(), told_.end(), topic) != told_.end()) return;
  told_.push_back(topic);
  notices_.push_back(text);
}

Random& PlayerProfile::FillerRng() {
  // Seeded from a copy of the game's generator, so a save takes nothing from the game's own
  // stream: what happens next is the same whether or not the profile was saved in between.
  if (!filler_seeded_) {
    Random copy = session_.Rng;
    filler_seeded_ = true;
    filler_rng_.Seed(copy.Next() ^ 0x5a6f6c6272616e74u);
  }
  return filler_rng_;
}

void PlayerProfile::Save() {
  ProfileRecord fields{};
  TransferGameToRecord(session_, fields);
  if (!saved_once_ || fields != saved_fields_) {
    saved_once_ = true;
    saved_fields_ = fields;
    InitProfileRecord(last_saved_, FillerRng());
    TransferGameToRecord(session_, last_saved_);
    SealProfile(last_saved_, ++generation_);
    file_behind_ = true;
    store_behind_ = true;
  }
  session_.Profile.ProfileVersion = kProfileFormatVersion;
  const Bytes record(last_saved_.begin(), last_saved_.end());
  const std::string& name = session_.ProfileValueName;
  // Without a game definition there is no value name to store under: the file is all there is.
  if (name.empty()) store_behind_ = false;

  // The store first: its copy and the play in progress land together, so a crash before the
  // file leaves the store newest and whole, and the load takes it.
  const Bytes play = EncodePlayInProgress(
      {generation_, session_.Meters.CurrentWin, session_.Feature.FreeGamesRemaining,
       session_.Bet.WinMultiplier, session_.Activity.FlowerGamesRunning,
       session_.Feature.SuspendedFreeGames});
  bool store_failed = false;
  if (!name.empty() && (store_behind_ || play != saved_play_)) {
    std::vector<KeyedStore::Value> values;
    if (store_behind_) {
      values.push_back({kProfileKey, name, record});
      values.push_back({kProfileMarkerKey, ProfileMarkerName(name), record});
    }
    values.push_back({kProfileKey, PlayInProgressName(name), play});
    store_failed = !store_.WriteTogether(values);
    if (!store_failed) {
      store_behind_ = false;
      saved_play_ = play;
    }
  }

  // Replacing the file atomically: a crash mid-save leaves the old record or the new one. While
  // the store holds this record durably the file needs no sync of its own: a file a power cut
  // cut short fails its checks at the next start and is made again from the copy.
  bool file_failed = false;
  if (file_behind_) {
    const FileSync sync = store_behind_ || name.empty() ? FileSync::Durable : FileSync::CrashSafe;
    file_failed = !files_.WriteFileAtomic(FilePath(), record, sync);
    if (!file_failed) {
      file_behind_ = false;
      const std::string copy = FirstCopyPath();
      if (files_.PathExists(session_.GameFolder + "Z") && !files_.PathExists(copy)) {
        files_.WriteFileAtomic(copy, record);
      }
    }
  }
  SaveFailed(file_failed, store_failed);
}

bool PlayerProfile::SavingWorksAfterRetry() {
  if (!saving_works_) Save();
  return saving_works_;
}

void PlayerProfile::SaveFailed(bool file_failed, bool store_failed) {
  const auto forget = [this](const char* topic) {
    told_.erase(std::remove(told_.begin(), told_.end(), topic), told_.end());
  };
  const bool stored = !session_.ProfileValueName.empty() && !store_behind_;
  saving_works_ = !file_behind_ || stored;
  if (!saving_works_) {
    Tell("save", "Your game cannot be saved: neither the profile file " + FilePath() +
                     " nor the settings store " + store_.Location() +
                     " can be written. The disk may be full or the folder read-only. Free "
                     "some space or make the folder writable. No bets are taken until the game "
                     "can save again; it tries again at every spin.");
    return;
  }
  forget("save");
  if (file_failed) {
    Tell("file", "The profile file " + FilePath() +
                     " cannot be written: the disk may be full or the folder read-only. Your "
                     "credits are kept in the settings store for now; free some space or make "
                     "the folder writable.");
  } else if (!file_behind_) {
    forget("file");
  }
  if (store_failed) {
    Tell("store", "The settings store " + store_.Location() +
                      " cannot be written: the disk may be full or the file read-only. Your "
                      "credits are kept in the profile file for now; free some space or make the "
                      "store writable.");
  } else if (!store_behind_) {
    forget("store");
  }
}

bool PlayerProfile::LoadPlayerProfile() {
  // A new profile is saved and loaded once more; the second pass finds it. The limit only
  // guards against a store that loses what was just written.
  bool again = true;
  for (int pass = 0; again && pass < 3; ++pass) {
    again = false;
    LoadOnce(again);
  }
  return startup_error_.empty();
}

void PlayerProfile::TakeRecord(const ProfileRecord& record) {
  TransferRecordToGame(record, session_);
  session_.Activity.InFeature = false;
  session_.Activity.SpinInProgress = false;
}

void PlayerProfile::RestorePlay(std::int64_t generation) {
  const std::string& name = session_.ProfileValueName;
  if (generation == 0 || name.empty()) return;
  const auto bytes = store_.Read(kProfileKey, PlayInProgressName(name));
  if (!bytes) return;
  const auto play = DecodePlayInProgress(*bytes);
  // A play of another generation belongs to other credits: taking it could pay a win twice.
  if (!play || play->ProfileGeneration != generation) return;
  session_.Meters.CurrentWin = play->Win;
  session_.Meters.DisplayedWin = play->Win;
  session_.Feature.FreeGamesRemaining = play->FreeGamesRemaining;
  session_.Bet.WinMultiplier = play->WinMultiplier;
  session_.Feature.SuspendedFreeGames = play->SuspendedFreeGames;
  saved_play_ = *bytes;
}

bool PlayerProfile::StoreIsUsable(bool file_ok) {
  if (store_.Usable()) return true;
  // This message covers the saves that fail on it too.
  told_.push_back("store");
  const std::string source =
      file_ok ? " Your credits were taken from the profile file " + FilePath() + "." : "";
  std::string kept;
  if (store_.SetAsideAndRecreate(kept)) {
    Tell("store unusable", "The settings store " + store_.Location() +
                               " was damaged. It was kept as " + kept + " and a new one was made." +
                               source);
  } else {
    Tell("store unusable", "The settings store " + store_.Location() +
                               " cannot be opened; check that its folder can be written." + source);
  }
  return false;
}

void PlayerProfile::SetAsideDamagedFile() {
  // A new profile will be saved over it; what it held is kept for a closer look.
  files_.MovePath(FilePath(), FilePath() + ".damaged");
}

void PlayerProfile::LoadOnce(bool& again) {
  GameSession& s = session_;
  const std::string path = FilePath();
  ProfileRecord file;
  InitProfileRecord(file, FillerRng());
  const bool file_exists = files_.PathExists(path);
  std::string file_fault;
  if (!file_exists) {
    startup_error_ = kProfileFileMissing;
  } else if (const auto bytes = files_.ReadWholeFile(path)) {
    file = OverlayProfileRecord(file, *bytes);
    file_fault = bytes->size() != kProfileSize ? "it is cut short" : ProfileFault(file);
  } else {
    file_fault = "it cannot be read";
  }
  const bool file_ok = file_exists && file_fault.empty();

  // A store that cannot be used says nothing about what was saved: the file is trusted then.
  const bool store_usable = StoreIsUsable(file_ok);
  ProfileRecord stored;
  InitProfileRecord(stored, FillerRng());
  bool has_copy = false;
  std::string copy_fault;
  if (store_usable && !s.ProfileValueName.empty()) {
    store_.OpenKey(kProfileKey);
    const auto names = store_.ValueNames(kProfileKey);
    has_copy = std::find(names.begin(), names.end(), s.ProfileValueName) != names.end();
    const auto bytes = has_copy ? store_.Read(kProfileKey, s.ProfileValueName) : std::nullopt;
    if (bytes) {
      stored = OverlayProfileRecord(stored, *bytes);
      copy_fault = bytes->size() != kProfileSize ? "it is cut short" : ProfileFault(stored);
      // Kept beside it for a closer look before a save replaces it.
      if (!copy_fault.empty()) store_.Write(kProfileKey, s.ProfileValueName + " damaged", *bytes);
    } else if (has_copy) {
      copy_fault = "it cannot be read";
    }
  }
  const bool copy_ok = has_copy && copy_fault.empty();
  if (has_copy && !copy_ok) {
    Tell("copy damaged", "The copy of your profile in the settings store " + store_.Location() +
                             " is damaged (" + copy_fault + ") and was not used." +
                             (file_ok ? " Your credits were taken from the profile file." : ""));
  }
  if (file_exists && !file_ok) {
    Tell("file damaged",
         "The profile file " + path + " is damaged (" + file_fault + ") and was not used." +
             (copy_ok ? " It was made again from the copy in the settings store." : ""));
  }

  s.Counters.SessionWinLoss = 0;
  const std::int64_t file_generation = file_ok ? ProfileGeneration(file) : 0;
  const std::int64_t copy_generation = copy_ok ? ProfileGeneration(stored) : 0;
  generation_ = std::max({generation_, file_generation, copy_generation});
  if (copy_ok && file_ok) {
    if (file_generation > copy_generation) {
      // The store missed the newest save: the file is taken whole, never mixed with the copy.
      TakeRecord(file);
      Save();
    } else if (copy_generation > 0) {
      TakeRecord(stored);
      RestorePlay(copy_generation);
    } else {
      // Two copies from before saves were numbered, both sound. An older copy's layout is not
      // trusted, and games played only grow: the file is taken whole when either says it is
      // newer.
      TakeRecord(stored);
      if (s.Profile.ProfileVersion < kProfileFormatVersion ||
          GamesPlayedIn(file) > GamesPlayedIn(stored)) {
        TakeRecord(file);
        s.Profile.ProfileVersion = kProfileFormatVersion;
        Save();
      }
    }
  } else if (copy_ok) {
    // The file is gone or damaged: rebuild it from the trusted copy.
    TakeRecord(stored);
    RestorePlay(copy_generation);
    s.Profile.ProfileVersion = kProfileFormatVersion;
    if (file_exists) SetAsideDamagedFile();
    Save();
  } else if (file_ok && (!store_usable || has_copy)) {
    // The store let the profile down, not the file: the file is taken and stored again.
    TakeRecord(file);
    s.Profile.ProfileVersion = kProfileFormatVersion;
    Save();
  } else if (file_ok) {
    // Without a copy in a working store the profile goes on from the defaults; only the games
    // played survive, with the bets and wins they count, so the counters still agree. The first
    // start on a new machine takes this way too.
    if (GamesPlayedIn(file) > 0) {
      GameSession from_file;
      TransferRecordToGame(file, from_file);
      s.Counters.GamesPlayed = from_file.Counters.GamesPlayed;
      s.Counters.HistoryTurnover = from_file.Counters.HistoryTurnover;
      s.Counters.HistoryWinLoss = from_file.Counters.HistoryWinLoss;
    }
  } else if (file_exists) {
    // Nothing sound to load: a new profile, the damaged file kept aside.
    SetAsideDamagedFile();
  }
  startup_error_.clear();
  if (s.Bet.BetPerLine == 0) s.Bet.BetPerLine = 1;

  if (s.Counters.GamesPlayed == 0 && startup_error_.empty()) {
    s.Counters.GamesPlayed = 1;
    Save();
    again = true;
    return;
  }

  if (s.Best.BestFeatureWin < kLowestBestWin) s.Best.BestFeatureWin = kLowestBestWin;
  if (s.Best.BestGameWin < kLowestBestWin) s.Best.BestGameWin = kLowestBestWin;
}

}  // namespace zolbrant
