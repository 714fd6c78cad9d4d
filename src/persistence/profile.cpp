#include "persistence/profile.h"

#include <algorithm>
#include <string>

#include "persistence/record_codec.h"
#include "platform/files.h"

namespace zolbrant {
namespace {

// Offsets of the fields in the record. Ranges not named here are unused and stay zero.
constexpr std::size_t kLeadingZero = 0;                 // i32, always 0
constexpr std::size_t kFillerA = 4;                     // 1805 random digit characters, to 1808
constexpr std::size_t kFillerAEnd = 1809;               //
constexpr std::size_t kVersionText = 2003;              // shortstring[20]
constexpr std::size_t kZeroAt2024 = 2024;               // i32, always 0
constexpr std::size_t kStars = 2028;                    // twenty '*', to 2047
constexpr std::size_t kStarsEnd = 2048;                 //
constexpr std::size_t kZeroAt2048 = 2048;               // i32, always 0
constexpr std::size_t kVersion = 2060;                  // i32
constexpr std::size_t kGambleHistory = 2064;            // shortstring[14]
constexpr std::size_t kBankBalance = 2079;              // f64
constexpr std::size_t kDoubleUpsWon = 2087;             // i32
constexpr std::size_t kDoubleUpsLost = 2091;            // i32
constexpr std::size_t kReserved2095 = 2095;             // i32, carried
constexpr std::size_t kFeaturesAwarded = 2099;          // i32
constexpr std::size_t kGamesPlayed = 2103;              // i32
constexpr std::size_t kPlayerName = 2107;               // shortstring[20]
constexpr std::size_t kCredits = 2128;                  // f64
constexpr std::size_t kBetPerLine = 2136;               // i32
constexpr std::size_t kReelSpeed = 2140;                // i32
constexpr std::size_t kWinCounterOn = 2144;             // i32 bool
constexpr std::size_t kMusicOn = 2148;                  // i32 bool
constexpr std::size_t kFeatureMusicOn = 2152;           // i32 bool
constexpr std::size_t kGreetingsOn = 2156;              // i32 bool
constexpr std::size_t kFillerB = 2160;                  // 2244 random digit characters, to 4403
constexpr std::size_t kFillerBEnd = 4404;               //
constexpr std::size_t kSoundsOn = 7145;                 // i32 bool
constexpr std::size_t kSpinBeepOn = 7149;               // i32 bool
constexpr std::size_t kScatterSoundOn = 7153;           // i32 bool
constexpr std::size_t kRunInWindow = 7169;              // i32 bool
constexpr std::size_t kUltrafastMode = 7173;            // i32 bool
constexpr std::size_t kReserved7177 = 7177;             // i32, carried
constexpr std::size_t kReserved7181 = 7181;             // i32, carried
constexpr std::size_t kBestGameWinBet = 7185;           // i32
constexpr std::size_t kBestFeatureWinBet = 7189;        // i32
constexpr std::size_t kGamesAtLastFeature = 7193;       // i32
constexpr std::size_t kReserved7197 = 7197;             // u8, carried, blank 1
constexpr std::size_t kHistoryTurnover = 7198;          // f64
constexpr std::size_t kHistoryWinLoss = 7206;           // f64
constexpr std::size_t kReserved7214 = 7214;             // f64, carried
constexpr std::size_t kBestGameWin = 7222;              // f64
constexpr std::size_t kBestFeatureWin = 7230;           // f64
constexpr std::size_t kBestGameWinCheck = 7238;         // shortstring[50]
constexpr std::size_t kBestFeatureWinCheck = 7289;      // shortstring[50]
constexpr std::size_t kBestGameWinToken = 7340;         // i32
constexpr std::size_t kBestFeatureWinToken = 7344;      // i32
constexpr std::size_t kBestGameWinTokenText = 7348;     // shortstring[50]
constexpr std::size_t kBestFeatureWinTokenText = 7399;  // shortstring[50]
constexpr std::size_t kBestGameWinNote = 7450;          // shortstring[50]
constexpr std::size_t kBestFeatureWinNote = 7501;       // shortstring[50]
constexpr std::size_t kAutoplayCutoff = 7552;           // f64
constexpr std::size_t kProgramPath = 7560;              // shortstring[250], never read
constexpr std::size_t kReserved8062 = 8062;             // i32, carried
constexpr std::size_t kAutoCutoffOn = 8066;             // i32
constexpr std::size_t kReserved8070 = 8070;             // i32, carried
constexpr std::size_t kFeatureTimerSeconds = 8074;      // i32, blank 20
constexpr std::size_t kZeroAt8078 = 8078;               // i32, always 0
constexpr std::size_t kPlentoraSoundOn = 8082;          // i32 bool
constexpr std::size_t kFeatureLevel = 8086;             // i32
constexpr std::size_t kLastByte = 8138;                 // u8, always 0

constexpr std::size_t kVersionTextMax = 20;
constexpr std::size_t kGambleHistoryMax = 14;
constexpr std::size_t kPlayerNameMax = 20;
constexpr std::size_t kScoreTextMax = 50;
constexpr std::size_t kProgramPathMax = 250;

static_assert(kVersionText + 1 + kVersionTextMax == kZeroAt2024);
static_assert(kGambleHistory + 1 + kGambleHistoryMax == kBankBalance);
static_assert(kPlayerName + 1 + kPlayerNameMax == kCredits);
static_assert(kBestFeatureWinNote + 1 + kScoreTextMax == kAutoplayCutoff);
static_assert(kProgramPath + 1 + kProgramPathMax + 251 == kReserved8062);
static_assert(kFeatureLevel + 4 + 48 == kLastByte);
static_assert(kLastByte + 1 == kProfileSize);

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

void InitTeleDyne(TTeleDyne& record, Random& rng) {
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

void TransferDyneToGame(const TTeleDyne& record, GameSession& s) {
  const RecordReader r(record);
  s.ProfileVersion = r.I32(kVersion);
  s.GambleHistory = r.ShortString(kGambleHistory, kGambleHistoryMax);
  s.BankBalance = r.F64(kBankBalance);
  s.DoubleUpsWon = r.I32(kDoubleUpsWon);
  s.DoubleUpsLost = r.I32(kDoubleUpsLost);
  s.CarriedProfile.Reserved2095 = r.I32(kReserved2095);
  s.FeaturesAwarded = r.I32(kFeaturesAwarded);
  s.GamesPlayed = r.I32(kGamesPlayed);
  s.PlayerName = r.ShortString(kPlayerName, kPlayerNameMax);
  s.Credits = r.F64(kCredits);
  s.BetPerLine = r.I32(kBetPerLine);
  s.ReelSpeed = r.I32(kReelSpeed);
  s.WinCounterOn = r.I32(kWinCounterOn) != 0;
  s.MusicOn = r.I32(kMusicOn) != 0;
  s.FeatureMusicOn = r.I32(kFeatureMusicOn) != 0;
  s.GreetingsOn = r.I32(kGreetingsOn) != 0;
  s.SoundsOn = r.I32(kSoundsOn) != 0;
  s.SpinBeepOn = r.I32(kSpinBeepOn) != 0;
  s.ScatterSoundOn = r.I32(kScatterSoundOn) != 0;
  s.RunInWindow = r.I32(kRunInWindow) != 0;
  s.UltrafastMode = r.I32(kUltrafastMode) != 0;
  s.CarriedProfile.Reserved7177 = r.I32(kReserved7177);
  s.CarriedProfile.Reserved7181 = r.I32(kReserved7181);
  s.BestGameWinBet = r.I32(kBestGameWinBet);
  s.BestFeatureWinBet = r.I32(kBestFeatureWinBet);
  s.GamesAtLastFeature = r.I32(kGamesAtLastFeature);
  s.CarriedProfile.Reserved7197 = r.U8(kReserved7197);
  s.HistoryTurnover = r.F64(kHistoryTurnover);
  s.HistoryWinLoss = r.F64(kHistoryWinLoss);
  s.CarriedProfile.Reserved7214 = r.F64(kReserved7214);
  s.BestGameWin = r.F64(kBestGameWin);
  s.BestFeatureWin = r.F64(kBestFeatureWin);
  s.BestGameWinCheck = r.ShortString(kBestGameWinCheck, kScoreTextMax);
  s.BestFeatureWinCheck = r.ShortString(kBestFeatureWinCheck, kScoreTextMax);
  s.BestGameWinToken = r.I32(kBestGameWinToken);
  s.BestFeatureWinToken = r.I32(kBestFeatureWinToken);
  s.BestGameWinTokenText = r.ShortString(kBestGameWinTokenText, kScoreTextMax);
  s.BestFeatureWinTokenText = r.ShortString(kBestFeatureWinTokenText, kScoreTextMax);
  s.BestGameWinNote = r.ShortString(kBestGameWinNote, kScoreTextMax);
  s.BestFeatureWinNote = r.ShortString(kBestFeatureWinNote, kScoreTextMax);
  s.AutoplayCutoff = UsableCutoff(r.F64(kAutoplayCutoff));
  s.CarriedProfile.Reserved8062 = r.I32(kReserved8062);
  s.AutoCutoffOn = r.I32(kAutoCutoffOn);
  s.CarriedProfile.Reserved8070 = r.I32(kReserved8070);
  s.FeatureTimerSeconds = r.I32(kFeatureTimerSeconds);
  s.PlentoraSoundOn = r.I32(kPlentoraSoundOn) != 0;
  s.FeatureLevel = r.I32(kFeatureLevel);
}

void TransferGameToDyne(const GameSession& s, TTeleDyne& record) {
  RecordWriter w(record);
  w.I32(kLeadingZero, 0);
  w.ShortString(kVersionText, kVersionTextMax, kProgramVersionText);
  w.I32(kZeroAt2024, 0);
  w.I32(kZeroAt2048, 0);
  w.I32(kVersion, kProfileFormatVersion);
  w.ShortString(kGambleHistory, kGambleHistoryMax, s.GambleHistory);
  w.F64(kBankBalance, s.BankBalance);
  w.I32(kDoubleUpsWon, s.DoubleUpsWon);
  w.I32(kDoubleUpsLost, s.DoubleUpsLost);
  w.I32(kReserved2095, s.CarriedProfile.Reserved2095);
  w.I32(kFeaturesAwarded, s.FeaturesAwarded);
  w.I32(kGamesPlayed, s.GamesPlayed);
  w.ShortString(kPlayerName, kPlayerNameMax, s.PlayerName);
  w.F64(kCredits, s.Credits);
  w.I32(kBetPerLine, s.BetPerLine);
  w.I32(kReelSpeed, s.ReelSpeed);
  w.I32(kWinCounterOn, Flag(s.WinCounterOn));
  w.I32(kMusicOn, Flag(s.MusicOn));
  w.I32(kFeatureMusicOn, Flag(s.FeatureMusicOn));
  w.I32(kGreetingsOn, Flag(s.GreetingsOn));
  w.I32(kSoundsOn, Flag(s.SoundsOn));
  w.I32(kSpinBeepOn, Flag(s.SpinBeepOn));
  w.I32(kScatterSoundOn, Flag(s.ScatterSoundOn));
  w.I32(kRunInWindow, Flag(s.RunInWindow));
  w.I32(kUltrafastMode, Flag(s.UltrafastMode));
  w.I32(kReserved7177, s.CarriedProfile.Reserved7177);
  w.I32(kReserved7181, s.CarriedProfile.Reserved7181);
  w.I32(kBestGameWinBet, s.BestGameWinBet);
  w.I32(kBestFeatureWinBet, s.BestFeatureWinBet);
  w.I32(kGamesAtLastFeature, s.GamesAtLastFeature);
  w.U8(kReserved7197, s.CarriedProfile.Reserved7197);
  w.F64(kHistoryTurnover, s.HistoryTurnover);
  w.F64(kHistoryWinLoss, s.HistoryWinLoss);
  w.F64(kReserved7214, s.CarriedProfile.Reserved7214);
  w.F64(kBestGameWin, s.BestGameWin);
  w.F64(kBestFeatureWin, s.BestFeatureWin);
  w.ShortString(kBestGameWinCheck, kScoreTextMax, s.BestGameWinCheck);
  w.ShortString(kBestFeatureWinCheck, kScoreTextMax, s.BestFeatureWinCheck);
  w.I32(kBestGameWinToken, s.BestGameWinToken);
  w.I32(kBestFeatureWinToken, s.BestFeatureWinToken);
  w.ShortString(kBestGameWinTokenText, kScoreTextMax, s.BestGameWinTokenText);
  w.ShortString(kBestFeatureWinTokenText, kScoreTextMax, s.BestFeatureWinTokenText);
  w.ShortString(kBestGameWinNote, kScoreTextMax, s.BestGameWinNote);
  w.ShortString(kBestFeatureWinNote, kScoreTextMax, s.BestFeatureWinNote);
  w.F64(kAutoplayCutoff, UsableCutoff(s.AutoplayCutoff));
  w.ShortString(kProgramPath, kProgramPathMax, s.ProgramPath);
  w.I32(kReserved8062, s.CarriedProfile.Reserved8062);
  w.I32(kAutoCutoffOn, s.AutoCutoffOn);
  w.I32(kReserved8070, s.CarriedProfile.Reserved8070);
  w.I32(kFeatureTimerSeconds, s.FeatureTimerSeconds);
  w.I32(kZeroAt8078, 0);
  w.I32(kPlentoraSoundOn, Flag(s.PlentoraSoundOn));
  w.I32(kFeatureLevel, s.FeatureLevel);
  w.U8(kLastByte, 0);
}

TTeleDyne OverlayTeleDyne(TTeleDyne base, std::span<const std::uint8_t> bytes) {
  std::copy_n(bytes.begin(), std::min(bytes.size(), base.size()), base.begin());
  return base;
}

std::int32_t GamesPlayedIn(const TTeleDyne& record) {
  return RecordReader(record).I32(kGamesPlayed);
}

void ApplyNewProfileDefaults(GameSession& s) {
  const GameSession fresh;
  s.Credits = 0;
  s.BankBalance = 0;
  s.BetPerLine = 10;
  s.GamesPlayed = 0;
  s.GamesAtLastFeature = 0;
  s.FeaturesAwarded = 0;
  s.HistoryTurnover = 0;
  s.HistoryWinLoss = 0;
  s.ReelSpeed = 2;
  s.WinCounterOn = true;
  s.MusicOn = true;
  s.FeatureMusicOn = true;
  s.GreetingsOn = true;
  s.SoundsOn = true;
  s.SpinBeepOn = true;
  s.ScatterSoundOn = true;
  s.PlentoraSoundOn = false;
  s.RunInWindow = false;
  s.UltrafastMode = false;
  s.FeatureTimerSeconds = 10;
  s.AutoplayCutoff = 999999999;
  s.AutoCutoffOn = 0;
  s.GambleHistory = "11111111111111";
  s.PlayerName.clear();
  s.DoubleUpsWon = 0;
  s.DoubleUpsLost = 0;
  s.FeatureLevel = 0;
  s.ProfileVersion = 0;
  s.CarriedProfile = fresh.CarriedProfile;
  s.BestGameWin = 0;
  s.BestFeatureWin = 0;
  s.BestGameWinBet = 0;
  s.BestFeatureWinBet = 0;
  s.BestGameWinCheck.clear();
  s.BestFeatureWinCheck.clear();
  s.BestGameWinToken = 0;
  s.BestFeatureWinToken = 0;
  s.BestGameWinTokenText.clear();
  s.BestFeatureWinTokenText.clear();
  s.BestGameWinNote.clear();
  s.BestFeatureWinNote.clear();
}

PlayerProfile::PlayerProfile(GameSession& session, KeyedStore& store)
    : session_(session), store_(store) {}

std::string PlayerProfile::FilePath() const {
  return InFolder(session_.GameFolder, kProfileFileName);
}

std::string PlayerProfile::FirstCopyPath() const {
  return InFolder(session_.GameFolder + "Z", kProfileFileName);
}

void PlayerProfile::SPP() {
  InitTeleDyne(last_saved_, session_.Rng);
  TransferGameToDyne(session_, last_saved_);
  const Bytes bytes(last_saved_.begin(), last_saved_.end());

  // Replacing the file atomically: a crash mid-save leaves the old record or the new one.
  if (WriteFileAtomic(FilePath(), bytes)) {
    const std::string copy = FirstCopyPath();
    if (PathExists(session_.GameFolder + "Z") && !PathExists(copy)) WriteFileAtomic(copy, bytes);
  }

  session_.ProfileVersion = kProfileFormatVersion;
  const std::string& name = session_.ProfileValueName;
  if (name.empty()) return;  // no game definition read: there is no value name to write under
  if (!store_.OpenKey(kProfileKey) || !store_.Write(kProfileKey, name, bytes)) return;
  if (store_.OpenKey(kProfileMarkerKey)) {
    store_.Write(kProfileMarkerKey, ProfileMarkerName(name), bytes);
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

void PlayerProfile::LoadOnce(bool& again) {
  GameSession& s = session_;
  TTeleDyne file;
  InitTeleDyne(file, s.Rng);
  const std::string path = FilePath();
  if (!PathExists(path)) {
    startup_error_ = kProfileFileMissing;
  } else if (const auto bytes = ReadWholeFile(path)) {
    file = OverlayTeleDyne(file, *bytes);
  }

  store_.OpenKey(kProfileKey);
  const auto names = store_.ValueNames(kProfileKey);
  const bool has_copy = !s.ProfileValueName.empty() &&
                        std::find(names.begin(), names.end(), s.ProfileValueName) != names.end();

  if (!has_copy) {
    // Without a trusted copy the profile goes on from the defaults; only the games played
    // survive. The first start on a new machine takes this way too.
    startup_error_.clear();
    if (GamesPlayedIn(file) > 0) s.GamesPlayed = GamesPlayedIn(file);
  } else {
    TTeleDyne stored;
    InitTeleDyne(stored, s.Rng);
    if (const auto bytes = store_.Read(kProfileKey, s.ProfileValueName)) {
      stored = OverlayTeleDyne(stored, *bytes);
    }
    if (!startup_error_.empty()) {
      // The file is gone: rebuild it from the trusted copy.
      TransferDyneToGame(stored, s);
      s.InFeature = false;
      s.SpinInProgress = false;
      SPP();
      startup_error_.clear();
      // The file now holds the copy's values; an older copy below must find them there, not
      // the blank record the missing file gave.
      file = last_saved_;
    }
    TransferDyneToGame(stored, s);
    s.InFeature = false;
    s.SpinInProgress = false;
    s.SessionWinLoss = 0;
    if (s.ProfileVersion < kProfileFormatVersion) {
      // An older copy's layout is not trusted; the file's fields are taken instead.
      TransferDyneToGame(file, s);
      s.ProfileVersion = kProfileFormatVersion;
      SPP();
    }
    if (GamesPlayedIn(stored) != GamesPlayedIn(file)) {
      s.GamesPlayed = std::max(GamesPlayedIn(stored), GamesPlayedIn(file));
    }
  }

  if (s.BetPerLine == 0) s.BetPerLine = 1;
  if (refresh_credits_) refresh_credits_();

  if (s.GamesPlayed == 0 && startup_error_.empty()) {
    s.GamesPlayed = 1;
    SPP();
    again = true;
    return;
  }

  if (s.BestFeatureWin < kLowestBestWin) s.BestFeatureWin = kLowestBestWin;
  if (s.BestGameWin < kLowestBestWin) s.BestGameWin = kLowestBestWin;
}

}  // namespace zolbrant
