#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/money.h"
#include "engine/session.h"
#include "platform/files.h"

namespace zolbrant {

// The small file every game of the series ships in its folder: title, game and feature type
// codes and the money value of one credit.
inline constexpr char kGameDefFileName[] = "465E42A5-F183-83F5-FC6E-7BF1F4BE7355-gres.txt";
inline constexpr std::size_t kGameDefSize = 904;

// Shown when the definition cannot be read at start-up; the program then ends.
inline constexpr char kGameDefDamagedMessage[] =
    "A critical game file is damaged. Please reinstall this game.";

// The profile's value name in the keyed store; known once the definition has been read.
inline constexpr char kProfileValueNameText[] = "{A4412086-E56D-22F6-4E9B-AC9AB6DA9842C2462390EF}";

// Longest text of each short-string field, in bytes.
inline constexpr std::size_t kGameDefReservedText1Max = 100;
inline constexpr std::size_t kGameDefReservedText2Max = 190;
inline constexpr std::size_t kGameDefTextMax = 100;

// Texts hold the stored bytes unchanged.
struct GameDefRecord {
  std::string ReservedText1;     // kept for the editor, unused by the game
  std::string ReservedText2;     // kept for the editor, unused by the game
  std::int32_t FeatureType = 0;  // -1 = none
  std::int32_t Reserved1 = 0;    // read, unused
  std::int32_t Reserved2 = 0;    // read, unused
  std::string GameName;
  std::string PaytableText1;  // edited, unused by the game
  std::string PaytableText2;  // edited, unused by the game
  std::int32_t GameType = 0;
  Currency Denomination;
  friend bool operator==(const GameDefRecord&, const GameDefRecord&) = default;
};

// Clears the fields the editor fills on every save; the reserved texts and the game type stay.
void Init_GameDef(GameDefRecord& record);

// Any bytes: nothing when fewer than kGameDefSize are given; bytes after the record are ignored.
std::optional<GameDefRecord> DecodeGameDef(std::span<const std::uint8_t> bytes);
// Exactly kGameDefSize bytes; texts longer than their field are cut, unused bytes are zero.
Bytes EncodeGameDef(const GameDefRecord& record);

// The definition file's path in folder (the current directory when folder is empty).
std::string GameDefPath(const std::string& folder);

// The start-up message for a game folder that is not there.
std::string GameFolderMissingMessage(const std::string& folder);

enum class GameDefLoad { Loaded, FolderMissing, Damaged };
// Start-up read from session.GameFolder in files. On success copies GameName, GameType, FeatureType
// and Denomination into the session and sets ProfileValueName. FolderMissing when the game folder
// does not exist; Damaged when the file is missing, shorter than a record, unreadable, or holds
// a game type, feature type or denomination no definition has. The session is untouched unless
// Loaded; the caller shows the message and ends the program.
GameDefLoad LoadGameDef(const FileSystem& files, GameSession& session);
// True when LoadGameDef loaded the definition.
bool Read_GameDef(const FileSystem& files, GameSession& session);

// The game manager's view of a folder.
enum class GameFileStatus { Found, NotFound, Unreadable };
struct GameFileRead {
  GameFileStatus Status = GameFileStatus::NotFound;
  GameDefRecord Record;  // meaningful only when Found
};
GameFileRead ReadGameFile(const FileSystem& files, const std::string& folder);
bool GameFileExists(const FileSystem& files, const std::string& folder);

// What the game manager's controls hold when the owner saves.
struct GameDefEditorInput {
  std::int32_t FeatureIndex = -1;   // -1 when nothing is selected
  std::int32_t GameTypeIndex = -1;  // -1 when nothing is selected
  std::string GameName;
  std::string PaytableText1;
  std::string PaytableText2;
  std::string DenominationText;  // e.g. "0.02"
};

enum class GameFileWrite { Written, BadDenomination, WriteFailed };

// Fills record from the controls (the reserved texts stay as last read) and replaces the file in
// folder with it. A denomination that is not a number aborts before anything is written.
GameFileWrite FinalWriteGameFile(FileSystem& files, const std::string& folder,
                                 const GameDefEditorInput& input, GameDefRecord& record);

// The denomination text as fixed-point money: a decimal number (optional sign, fraction and
// exponent, surrounding blanks allowed), rounded to the nearest 1/10000 with ties to even.
// Nothing when the text is not a number or does not fit.
std::optional<Currency> ParseDenomination(std::string_view text);
// Two decimals, halves rounded away from zero: raw 250 gives "0.03".
std::string FormatDenomination(Currency denomination);

}  // namespace zolbrant
