#pragma once
#include <cstddef>

#include "persistence/profile.h"

// Where each field of the player profile record sits.
namespace zolbrant::profile_layout {

// Offsets of the fields in the record. Ranges not named here are unused and stay zero.
inline constexpr std::size_t kLeadingZero = 0;              // i32, always 0
inline constexpr std::size_t kFillerA = 4;                  // 1805 random digit characters, to 1808
inline constexpr std::size_t kFillerAEnd = 1809;            //
inline constexpr std::size_t kVersionText = 2003;           // shortstring[20]
inline constexpr std::size_t kZeroAt2024 = 2024;            // i32, always 0
inline constexpr std::size_t kStars = 2028;                 // twenty '*', to 2047
inline constexpr std::size_t kStarsEnd = 2048;              //
inline constexpr std::size_t kZeroAt2048 = 2048;            // i32, always 0
inline constexpr std::size_t kVersion = 2060;               // i32
inline constexpr std::size_t kGambleHistory = 2064;         // shortstring[14]
inline constexpr std::size_t kBankBalance = 2079;           // f64
inline constexpr std::size_t kDoubleUpsWon = 2087;          // i32
inline constexpr std::size_t kDoubleUpsLost = 2091;         // i32
inline constexpr std::size_t kReserved2095 = 2095;          // i32, carried
inline constexpr std::size_t kFeaturesAwarded = 2099;       // i32
inline constexpr std::size_t kGamesPlayed = 2103;           // i32
inline constexpr std::size_t kPlayerName = 2107;            // shortstring[20]
inline constexpr std::size_t kCredits = 2128;               // f64
inline constexpr std::size_t kBetPerLine = 2136;            // i32
inline constexpr std::size_t kReelSpeed = 2140;             // i32
inline constexpr std::size_t kWinCounterOn = 2144;          // i32 bool
inline constexpr std::size_t kMusicOn = 2148;               // i32 bool
inline constexpr std::size_t kFeatureMusicOn = 2152;        // i32 bool
inline constexpr std::size_t kGreetingsOn = 2156;           // i32 bool
inline constexpr std::size_t kFillerB = 2160;               // 2244 random digit characters, to 4403
inline constexpr std::size_t kFillerBEnd = 4404;            //
inline constexpr std::size_t kSoundsOn = 7145;              // i32 bool
inline constexpr std::size_t kSpinBeepOn = 7149;            // i32 bool
inline constexpr std::size_t kScatterSoundOn = 7153;        // i32 bool
inline constexpr std::size_t kRunInWindow = 7169;           // i32 bool
inline constexpr std::size_t kUltrafastMode = 7173;         // i32 bool
inline constexpr std::size_t kReserved7177 = 7177;          // i32, carried
inline constexpr std::size_t kReserved7181 = 7181;          // i32, carried
inline constexpr std::size_t kBestGameWinBet = 7185;        // i32
inline constexpr std::size_t kBestFeatureWinBet = 7189;     // i32
inline constexpr std::size_t kGamesAtLastFeature = 7193;    // i32
inline constexpr std::size_t kReserved7197 = 7197;          // u8, carried, blank 1
inline constexpr std::size_t kHistoryTurnover = 7198;       // f64
inline constexpr std::size_t kHistoryWinLoss = 7206;        // f64
inline constexpr std::size_t kReserved7214 = 7214;          // f64, carried
inline constexpr std::size_t kBestGameWin = 7222;           // f64
inline constexpr std::size_t kBestFeatureWin = 7230;        // f64
inline constexpr std::size_t kBestGameWinCheck = 7238;      // shortstring[50]
inline constexpr std::size_t kBestFeatureWinCheck = 7289;   // shortstring[50]
inline constexpr std::size_t kBestGameWinToken = 7340;      // i32
inline constexpr std::size_t kBestFeatureWinToken = 7344;   // i32
inline constexpr std::size_t kBestGameWinTokenText = 7348;  // shortstring[50]
inline constexpr std::size_t kBestFeatureWinTokenText = 7399;  // shortstring[50]
inline constexpr std::size_t kBestGameWinNote = 7450;          // shortstring[50]
inline constexpr std::size_t kBestFeatureWinNote = 7501;       // shortstring[50]
inline constexpr std::size_t kAutoplayCutoff = 7552;           // f64
inline constexpr std::size_t kProgramPath = 7560;              // shortstring[250], never read
inline constexpr std::size_t kReserved8062 = 8062;             // i32, carried
inline constexpr std::size_t kAutoCutoffOn = 8066;             // i32
inline constexpr std::size_t kReserved8070 = 8070;             // i32, carried
inline constexpr std::size_t kFeatureTimerSeconds = 8074;      // i32, blank 20
inline constexpr std::size_t kZeroAt8078 = 8078;               // i32, always 0
inline constexpr std::size_t kPlentoraSoundOn = 8082;          // i32 bool
inline constexpr std::size_t kFeatureLevel = 8086;             // i32
inline constexpr std::size_t kLastByte = 8138;                 // u8, always 0

inline constexpr std::size_t kVersionTextMax = 20;
inline constexpr std::size_t kGambleHistoryMax = 14;
inline constexpr std::size_t kPlayerNameMax = 20;
inline constexpr std::size_t kScoreTextMax = 50;
inline constexpr std::size_t kProgramPathMax = 250;

static_assert(kVersionText + 1 + kVersionTextMax == kZeroAt2024);
static_assert(kGambleHistory + 1 + kGambleHistoryMax == kBankBalance);
static_assert(kPlayerName + 1 + kPlayerNameMax == kCredits);
static_assert(kBestFeatureWinNote + 1 + kScoreTextMax == kAutoplayCutoff);
static_assert(kProgramPath + 1 + kProgramPathMax + 251 == kReserved8062);
static_assert(kFeatureLevel + 4 + 48 == kLastByte);
static_assert(kLastByte + 1 == kProfileSize);

// The last unused bytes carry the save's seal: a mark, the generation and a checksum. Records
// written before the seal existed hold zeros there.
inline constexpr std::size_t kSealMark = 8090;        // four bytes "ZGEN"
inline constexpr std::size_t kSealGeneration = 8094;  // i64
inline constexpr std::size_t kSealChecksum = 8102;    // i64, over bytes 0 .. 8101
inline constexpr std::size_t kSealEnd = 8110;
static_assert(kSealMark == kFeatureLevel + 4 && kSealEnd <= kLastByte);

}  // namespace zolbrant::profile_layout
